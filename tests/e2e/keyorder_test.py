#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""End to end with keys held up by the accessibility registry, as a busy screen reader
holds them: while a screen reader listens, Qt sends each key to the AT-SPI registry first,
and hands it to the window only when the registry answers, or after 100 ms without an
answer; clicks it lets through at once.

    keyorder_test.py BUILD_DIR

Each program runs on a private X server and session bus, where standin_registry.py serves
as the accessibility bus (org.a11y.Bus, always enabled) and as its registry, and answers
every key late: by 50 ms, within Qt's wait, and by 250 ms, after it. The press of each
calculator's e2e.json (see session.py) is made at typing speed: each box clicked and typed
into at 5 ms a key, the next clicked at once, then the button. Every key must reach the box
it was typed into before the click that followed it, so each box holds what was typed and
the result box the result, and no message box comes up. Every process the test starts is
ended however the test ends.
"""

import os
import subprocess
import sys
import time

from session import Failure, Session, expected, main_of, run, wait_for_line

HERE = os.path.dirname(os.path.abspath(__file__))
DELAYS_MS = (50, 250)


def box_brought_up(session, window):
    """The title of a message box the press brought up, looked for until the registry has
    answered every key; none if it brought up none."""
    deadline = time.monotonic() + 2 * max(DELAYS_MS) / 1000 + 0.5
    while time.monotonic() < deadline:
        for child in session.root.query_tree().children:
            if child.id != window.id and session.viewable(child) and session.title(child):
                return session.title(child)
        time.sleep(0.05)
    return None


def check_press(session, calculator, registry, delay):
    title, press = calculator.checks["title"], calculator.checks["press"]
    window = session.wait_for_map(title)
    session.run("xdotool", "windowfocus", "--sync", str(window.id))
    session.press(window, calculator, press)
    # Else Qt never held the keys, and the test would pass for any program.
    if not wait_for_line(registry.stdout.fileno(), "the registry's first key").startswith("key "):
        raise Failure(f"{title}: no key reached the stand-in registry")
    box = box_brought_up(session, window)
    if box is not None:
        raise Failure(f"{title}, keys answered {delay} ms late: the press brought up the box {box!r}")
    held = session.boxes_after(window, calculator, press)
    if held != expected(press):
        raise Failure(f"{title}, keys answered {delay} ms late: the boxes hold {held}, not {expected(press)}")


def check_press_with_late_keys(calculator, delay):
    title, press = calculator.checks["title"], calculator.checks["press"]
    with Session() as session:
        bus = session.start(["dbus-daemon", "--session", "--nofork", "--print-address",
                             f"--address=unix:dir={session.folder('bus')}"], env=session.env, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL)
        address = wait_for_line(bus.stdout.fileno(), "dbus-daemon")
        registry = session.start(["/usr/bin/python3", "-B", os.path.join(HERE, "standin_registry.py"), address,
                                  str(delay)], env=session.env, stdout=subprocess.PIPE)
        if wait_for_line(registry.stdout.fileno(), "the stand-in registry") != "ready":
            raise Failure("the stand-in registry did not own its name")
        env = dict(session.env, DBUS_SESSION_BUS_ADDRESS=address)
        # Kept for a failure; Qt says a line for each answer it did not wait for.
        output_path = os.path.join(session.folder("output"), "program.out")
        with open(output_path, "w") as output:
            session.start([calculator.program], env=env, stdout=output, stderr=subprocess.STDOUT)
        try:
            check_press(session, calculator, registry, delay)
        except Failure:
            with open(output_path, errors="replace") as output:
                lines = [line for line in output if "keyEventError" not in line]
            sys.stderr.write("".join(lines[-20:]))
            raise
        print(f"{title}, keys answered {delay} ms late: {press['box']} reads {press['reads']!r}")


def check(calculator):
    for delay in DELAYS_MS:
        check_press_with_late_keys(calculator, delay)


if __name__ == "__main__":
    run(main_of(check))
