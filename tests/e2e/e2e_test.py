#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""End to end in a real X server: each program is started on its own Xvfb (no window
manager) with Qt's ordinary X11 platform, and driven with X events the way a user would.

    e2e_test.py path/to/tessel path/to/dravik

For each program, on a light desktop and under GTK's dark Adwaita theme (Qt's gtk3
platform theme): its window maps within a few seconds with the exact title; one press
(text typed into the boxes, the button clicked) puts the expected text into the box, read
back through the clipboard; a second press, by Return on the button reached with Tab, does
the same; one failing press brings up the error box with its title; the boxes are white and
the captions dark on either theme; a close request ends the program with exit status 0.
The window's WM_CLASS class is its launcher's StartupWMClass, so that a dock groups them,
and its _NET_WM_ICON holds the icon at 32 and at 64 pixels. A window destroyed by another
client (xdotool windowclose), also while a message box is open, ends the program with
status 0 and no X error. With no display, or one that is not there, each program says so
in one line and ends with status 1.
Dravik's icon pointer, as the X server shows it at Qt scale 1 and 2, is 16 pixels across
per unit of scale with its hot spot in the middle. Every process the test starts is ended by
its own id, also when the test fails.
"""

import os
import signal
import subprocess
import sys
import tempfile
import time

from Xlib import X, display as xdisplay, protocol

TIMEOUT = 10  # seconds; generous, only to catch a hang
PACKAGING = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging")


class Failure(Exception):
    pass


class Session:
    """A private X server and the processes started on it."""

    def __init__(self, extra_env=None):
        self.processes = []
        self.runtime_dir = tempfile.TemporaryDirectory()
        read_end, write_end = os.pipe()
        self.xvfb = self.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                                "-nolisten", "tcp"], pass_fds=(write_end,))
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + TIMEOUT
        while not number.endswith(b"\n"):
            if time.monotonic() > deadline:
                raise Failure("Xvfb did not start")
            chunk = os.read(read_end, 16)
            if not chunk:
                raise Failure("Xvfb exited at start")
            number += chunk
        os.close(read_end)
        self.name = ":" + number.decode().strip()
        self.env = dict(os.environ, DISPLAY=self.name, QT_QPA_PLATFORM="xcb",
                        XDG_RUNTIME_DIR=self.runtime_dir.name, **(extra_env or {}))
        self.env.pop("WAYLAND_DISPLAY", None)
        self.x = xdisplay.Display(self.name)
        self.root = self.x.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)

    def start(self, command, **options):
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, **options)
        self.processes.append(process)
        return process

    def run(self, *command):
        result = subprocess.run(command, env=self.env, capture_output=True, text=True, timeout=TIMEOUT)
        if result.returncode != 0:
            raise Failure(f"{' '.join(command)}: {result.stderr.strip()}")
        return result.stdout

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.kill()
            process.wait()
        self.runtime_dir.cleanup()

    def title(self, window):
        name = window.get_full_property(self.x.intern_atom("_NET_WM_NAME"), self.x.intern_atom("UTF8_STRING"))
        return name.value.decode() if name else ""

    def wait_for_map(self, title):
        """The top-level window with `title`, once it has been mapped."""
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            while self.x.pending_events():
                event = self.x.next_event()
                if event.type == X.MapNotify and self.title(event.window) == title:
                    return event.window
            for child in self.root.query_tree().children:  # mapped before we listened
                if child.get_attributes().map_state == X.IsViewable and self.title(child) == title:
                    return child
            time.sleep(0.02)
        raise Failure(f"no window titled {title!r} mapped within {TIMEOUT} s")

    def origin(self, window):
        position = window.translate_coords(self.root, 0, 0)
        return -position.x, -position.y

    def click(self, window, x, y):
        left, top = self.origin(window)
        self.move_to(left + x, top + y)
        self.run("xdotool", "click", "1")

    def move_to(self, x, y):
        # xdotool's --sync waits for the pointer to move, which it never does when it is there.
        position = self.root.query_pointer()
        if (position.root_x, position.root_y) != (x, y):
            self.run("xdotool", "mousemove", "--sync", str(x), str(y))

    def type_into(self, window, box, text):
        self.click(window, *box)
        self.run("xdotool", "key", "--clearmodifiers", "ctrl+a", "BackSpace")
        if text:
            self.run("xdotool", "type", "--delay", "5", text)

    def box_text(self, window, box):
        """The box's text as the user would copy it out."""
        self.click(window, *box)
        self.run("xdotool", "key", "--clearmodifiers", "ctrl+a", "ctrl+c")
        return self.run("xclip", "-o", "-selection", "clipboard")

    def pixels(self, window, left, top, width, height):
        """The (r, g, b) pixels of an area of the window, row by row."""
        image = window.get_image(left, top, width, height, X.ZPixmap, 0xFFFFFFFF)
        data = image.data
        return [(data[i + 2], data[i + 1], data[i]) for i in range(0, width * height * 4, 4)]

    def pointer(self):
        """The pointer image's width, height and hot spot, as the server shows it."""
        self.x.xfixes_query_version()
        image = self.x.xfixes_get_cursor_image(self.root)
        return image.width, image.height, image.xhot, image.yhot

    def request_close(self, window):
        protocols = self.x.intern_atom("WM_PROTOCOLS")
        delete = self.x.intern_atom("WM_DELETE_WINDOW")
        message = protocol.event.ClientMessage(window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(message, event_mask=X.NoEventMask)
        self.x.flush()


def centre(left, top, width, height):
    """The middle of a control given in twips, in pixels from the client area's corner."""
    return (left + width // 2) // 15, (top + height // 2) // 15


def area(left, top, width, height):
    """A control given in twips, as pixels from the client area's corner."""
    return left // 15, top // 15, width // 15, height // 15


def check_look(session, window, title, box, button, face):
    """The box is white and the button shows its face colour with a dark caption."""
    box_pixels = session.pixels(window, *box)
    white = sum(1 for p in box_pixels if p == (255, 255, 255))
    if white < len(box_pixels) // 2:
        raise Failure(f"{title}: the box is not white ({box_pixels[len(box_pixels) // 2]} in its middle)")
    button_pixels = session.pixels(window, *button)
    most = max(set(button_pixels), key=button_pixels.count)
    if most != face:
        raise Failure(f"{title}: the button's face is {most}, not {face}")
    darkest = min(sum(p) for p in button_pixels)
    if darkest > 3 * 80:
        raise Failure(f"{title}: the caption is not dark (darkest pixel sums to {darkest})")


def launcher_wm_class(launcher):
    with open(os.path.join(PACKAGING, launcher), encoding="utf-8") as entry:
        for line in entry:
            if line.startswith("StartupWMClass="):
                return line.strip().split("=", 1)[1]
    return None


def icon_sizes(session, window):
    """The sizes of the icons in the window's _NET_WM_ICON: width, height, pixels, ..."""
    prop = window.get_full_property(session.x.intern_atom("_NET_WM_ICON"), X.AnyPropertyType)
    values = list(prop.value) if prop else []
    sizes = []
    while len(values) >= 2:
        width, height = values[0], values[1]
        sizes.append((width, height))
        values = values[2 + width * height:]
    return sizes


def check_window_properties(session, window, title, launcher):
    wm_class = window.get_wm_class()
    wanted = launcher_wm_class(launcher)
    if not wm_class or wm_class[1] != wanted:
        raise Failure(f"{title}: WM_CLASS is {wm_class}, the launcher's StartupWMClass {wanted!r}")
    sizes = icon_sizes(session, window)
    if (32, 32) not in sizes or (64, 64) not in sizes:
        raise Failure(f"{title}: _NET_WM_ICON holds {sizes}, not 32 and 64 pixels")
    return wm_class[1], sizes


def check_program(program, title, launcher, inputs, button, result_box, expected, failing_inputs, failing_button,
                  error_title, tabs_to_button, look, theme):
    session = Session(theme)
    theme_name = "dark" if theme else "light"
    try:
        app = session.start([program], env=session.env)
        window = session.wait_for_map(title)
        session.run("xdotool", "windowfocus", "--sync", str(window.id))
        wm_class, icons = check_window_properties(session, window, title, launcher)

        for box, text in inputs:
            session.type_into(window, box, text)
        session.click(window, *button)
        got = session.box_text(window, result_box)
        if got != expected:
            raise Failure(f"{title}: the box reads {got!r}, not {expected!r}")
        check_look(session, window, title, *look)

        # Again by the keyboard: the result box emptied, Tab to the button, Return.
        session.type_into(window, result_box, "")
        session.run("xdotool", "key", "--clearmodifiers", *(["Tab"] * tabs_to_button), "Return")
        got = session.box_text(window, result_box)
        if got != expected:
            raise Failure(f"{title}: after Return on the button the box reads {got!r}, not {expected!r}")

        for box, text in failing_inputs:
            session.type_into(window, box, text)
        session.click(window, *failing_button)
        error_box = session.wait_for_map(error_title)
        session.run("xdotool", "windowfocus", "--sync", str(error_box.id), "key", "Return")

        session.request_close(window)
        try:
            status = app.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure(f"{title}: still running {TIMEOUT} s after the close request")
        if status != 0:
            raise Failure(f"{title}: ended with status {status}")
        print(f"PASS {title} ({theme_name}): mapped with WM_CLASS {wm_class!r} and icons {icons}, computed "
              f"{expected!r} by mouse and by Return, looked right, showed the box {error_title!r}, closed with 0")
    finally:
        session.close()


def check_pointer(program, title, scale, bare_spot):
    """The icon pointer over the bare background at Qt scale `scale`."""
    session = Session({"QT_SCALE_FACTOR": str(scale)})
    try:
        session.start([program], env=session.env)
        window = session.wait_for_map(title)
        sizes = icon_sizes(session, window)
        if (64, 64) not in sizes:
            raise Failure(f"{title} at scale {scale}: _NET_WM_ICON holds {sizes}, no 64 pixels")
        deadline = time.monotonic() + TIMEOUT
        wanted = (16 * scale, 16 * scale, 8 * scale, 8 * scale)
        got = None
        while time.monotonic() < deadline:
            session.move_to(*(a + b * scale for a, b in zip(session.origin(window), bare_spot)))
            got = session.pointer()
            if got == wanted:
                print(f"PASS {title} pointer at scale {scale}: {got[0]} x {got[1]}, hot spot {got[2]}, {got[3]}")
                return
            time.sleep(0.05)
        raise Failure(f"{title} at scale {scale}: the pointer is {got}, not {wanted} (width, height, hot spot)")
    finally:
        session.close()


def check_destroyed(program, title, failing_button, box_title):
    """Another client destroys the window, with no box open and with the error box open."""
    for with_box in (False, True):
        session = Session()
        try:
            app = session.start([program], env=session.env, stderr=subprocess.PIPE, text=True)
            window = session.wait_for_map(title)
            if with_box:
                session.click(window, *failing_button)
                session.wait_for_map(box_title)
            session.run("xdotool", "windowclose", str(window.id))
            try:
                status = app.wait(timeout=5)
            except subprocess.TimeoutExpired:
                raise Failure(f"{title}: still running 5 s after its window was destroyed (box open: {with_box})")
            errors = app.stderr.read()
            if status != 0 or "XCB error" in errors:
                raise Failure(f"{title}: ended with status {status} after its window was destroyed: {errors!r}")
            print(f"PASS {title}: its window destroyed {'with a box open ' if with_box else ''}ended it with 0")
        finally:
            session.close()


def check_no_display(program):
    """With no display at all, and with one that is not there: one line, status 1."""
    name = os.path.basename(program)
    free = next(n for n in range(4000, 5000) if not os.path.exists(f"/tmp/.X11-unix/X{n}"))
    environment = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    for display in (None, f":{free}"):
        env = dict(environment, **({"DISPLAY": display} if display else {}))
        result = subprocess.run([program], env=env, stdin=subprocess.DEVNULL, capture_output=True, text=True,
                                timeout=TIMEOUT)
        wanted = f"{name}: cannot open a window: no display (DISPLAY or WAYLAND_DISPLAY)\n"
        if result.returncode != 1 or result.stderr != wanted:
            raise Failure(f"{name} with DISPLAY={display}: status {result.returncode}, said {result.stderr!r}")
    print(f"PASS {name} without a display: status 1, {wanted.strip()!r}")


def main():
    tessel, dravik = sys.argv[1:3]
    # Tessel's boxes and buttons (twips): r1, r2, rx at left 6720; Command1..3 at left 5040.
    r1, r2, rx = (centre(6720, top, 3255, 615) for top in (240, 1080, 1920))
    command3 = centre(5040, 1920, 1455, 615)
    tessel_look = (area(6720, 240, 3255, 615), area(5040, 240, 1455, 615), (192, 192, 255))
    dark = {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"}
    for theme in (None, dark):
        # From rx, Tab passes Command1 and Command2 to Command3.
        check_program(tessel, "Calvorn", "org.tworesistor.Tessel.desktop", [(r1, "100"), (r2, "100")], command3, rx, "50",
                      [(r1, "0")], command3, "Tessel", 3, tessel_look, theme)

    # Dravik's: vin, vout, r1, r2 at left 6360; key1..4 at left 4680.
    vin, vout, dr1, dr2 = (centre(6360, top, 2415, 615) for top in (720, 1680, 2640, 3600))
    key2 = centre(4680, 1680, 1455, 615)
    dravik_look = (area(6360, 720, 2415, 615), area(4680, 1680, 1455, 615), (255, 224, 192))
    for theme in (None, dark):
        # From vout, Tab passes r1, r2, Picture1 and key1 to key2.
        check_program(dravik, "Dravik计算程序", "org.tworesistor.Dravik.desktop", [(vin, "12"), (dr1, "20"), (dr2, "10")],
                      key2, vout, "4.000000",
                      [(vin, "abc")], key2, "错误", 5, dravik_look, theme)
    for scale in (1, 2):
        check_pointer(dravik, "Dravik计算程序", scale, (5, 5))
    check_destroyed(tessel, "Calvorn", command3, "Tessel")
    check_destroyed(dravik, "Dravik计算程序", key2, "错误")
    for program in (tessel, dravik):
        check_no_display(program)


def run(main):
    """Runs an end-to-end test's main: a Failure is reported and ends it with status 1.
    Stopped from outside, it still ends every process it started, by the finally clauses."""
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    try:
        main()
    except Failure as failure:
        print(f"FAIL {failure}", file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    run(main)
