#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""A stand-in for the AT-SPI registry, as slow as a busy screen reader makes it, so that
what a program does with its keys meanwhile can be tested without one:

    standin_registry.py BUS_ADDRESS DELAY_MS

On the bus at BUS_ADDRESS, which serves as both the session bus and the accessibility bus,
it answers as org.a11y.Bus (the accessibility bus is that same bus, and always enabled) and
as org.a11y.atspi.Registry: it embeds the application, reports one event listener, so that
the program sends it its keys, and answers each key (DeviceEventController.
NotifyListenersSync) DELAY_MS milliseconds after it came, in order, with "not consumed". It
prints "ready" once it owns both names, and each key as it answers it: its type (0 press, 1
release) and text.
"""

import sys

from gi.repository import Gio, GLib

INTERFACES = """
<node>
  <interface name="org.a11y.Bus">
    <method name="GetAddress"><arg direction="out" type="s"/></method>
  </interface>
  <interface name="org.a11y.Status">
    <property name="IsEnabled" type="b" access="read"/>
    <property name="ScreenReaderEnabled" type="b" access="read"/>
  </interface>
  <interface name="org.a11y.atspi.Registry">
    <method name="GetRegisteredEvents"><arg direction="out" type="a(ss)"/></method>
  </interface>
  <interface name="org.a11y.atspi.Socket">
    <method name="Embed">
      <arg direction="in" type="(so)"/><arg direction="out" type="(so)"/>
    </method>
  </interface>
  <interface name="org.a11y.atspi.DeviceEventController">
    <method name="NotifyListenersSync">
      <arg direction="in" type="(uiiiisb)"/><arg direction="out" type="b"/>
    </method>
  </interface>
</node>
"""


def main():
    address, delay = sys.argv[1], int(sys.argv[2])
    node = Gio.DBusNodeInfo.new_for_xml(INTERFACES)
    loop = GLib.MainLoop()
    connection = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)
    connection.connect("closed", lambda *_: loop.quit())

    def answer_key(invocation, event):
        print(f"key {event[0]} {event[5]!r}", flush=True)
        invocation.return_value(GLib.Variant("(b)", (False,)))
        return GLib.SOURCE_REMOVE

    def call(_connection, sender, _path, interface, method, parameters, invocation):
        if method == "GetAddress":
            invocation.return_value(GLib.Variant("(s)", (address,)))
        elif method == "GetRegisteredEvents":
            invocation.return_value(GLib.Variant("(a(ss))", ([(sender, "object:")],)))
        elif method == "Embed":
            invocation.return_value(GLib.Variant("((so))", ((connection.get_unique_name(),
                                                            "/org/a11y/atspi/accessible/root"),)))
        elif method == "NotifyListenersSync":
            # GLib's timeouts fire in the order they fall due, so keys are answered in order.
            GLib.timeout_add(delay, answer_key, invocation, parameters.unpack()[0])
        else:
            invocation.return_dbus_error("org.freedesktop.DBus.Error.UnknownMethod", f"{interface}.{method}")

    def get_property(*_):
        return GLib.Variant("b", True)

    for path, interface in (("/org/a11y/bus", "org.a11y.Bus"), ("/org/a11y/bus", "org.a11y.Status"),
                            ("/org/a11y/atspi/registry", "org.a11y.atspi.Registry"),
                            ("/org/a11y/atspi/accessible/root", "org.a11y.atspi.Socket"),
                            ("/org/a11y/atspi/registry/deviceeventcontroller", "org.a11y.atspi.DeviceEventController")):
        connection.register_object(path, node.lookup_interface(interface), call, get_property, None)

    names = ["org.a11y.Bus", "org.a11y.atspi.Registry"]

    def owned(_connection, name):
        names.remove(name)
        if not names:
            print("ready", flush=True)

    for name in list(names):
        Gio.bus_own_name_on_connection(connection, name, Gio.BusNameOwnerFlags.NONE, owned, lambda *_: loop.quit())
    loop.run()


if __name__ == "__main__":
    main()
