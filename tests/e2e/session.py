# SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the end-to-end tests share: the calculators a build made, each with its checks;
a private X server and the processes started on it; and the runner that reports a failure.

A test takes the build's top folder, whose calculators.tsv lists the programs (see
write_calculator_list in cmake/Calculator.cmake), and reads what it checks of each program
from tests/<part>/e2e.json beside that program's other tests:

    title            the window's exact title
    controls         name: [left, top, width, height] in twips, as the form places them
    press            type: [[box, text], ...] typed in that order; button, clicked; box,
                     the box it writes, which then reads `reads`; tabs_from_box, the Tabs
                     from that box to the button, for the press by the keyboard
    failing_press    type, button, and box_title, the title of the message box it brings up
    look             box, which must be white; button, whose face is `face` (r, g, b)
    icon_pointer     optional: bare_spot, a point of the bare background in pixels, where
                     the pointer is the program's icon
    screen_reader    first_box, the box with the focus at start; results_spoken_whole,
                     results that must never be spoken without their last character; and
                     steps, each one of {"type": text}, {"key": key, "says": words},
                     {"says": words} (waits only), or {"dismiss": words} (closes the message
                     box being read by Return, then waits for the words), any of them with
                     "report": a name under which the test prints what was said
"""

import csv
import json
import os
import signal
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass

from Xlib import X, display as xdisplay, protocol

TIMEOUT = 10  # seconds; generous, only to catch a hang
TESTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
PACKAGING = os.path.join(TESTS, "..", "packaging")


class Failure(Exception):
    pass


@dataclass
class Calculator:
    name: str
    id: str
    part: str
    program: str  # the executable's path
    checks: dict  # its tests/<part>/e2e.json

    def launcher(self):
        return os.path.join(PACKAGING, f"{self.id}.desktop")


def calculators(build):
    """Every calculator `build` made, in the order declared."""
    found = []
    with open(os.path.join(build, "calculators.tsv"), encoding="utf-8", newline="") as listing:
        for name, app_id, part, path in csv.reader(listing, delimiter="\t"):
            with open(os.path.join(TESTS, part, "e2e.json"), encoding="utf-8") as checks:
                found.append(Calculator(name, app_id, part, os.path.join(build, path), json.load(checks)))
    if not found:
        raise Failure(f"{build}/calculators.tsv lists no calculator")
    return found


def main_of(check):
    """A test's main: runs `check` on every calculator of the build named on the command line."""
    def main():
        if len(sys.argv) != 2:
            raise Failure(f"usage: {os.path.basename(sys.argv[0])} BUILD_DIR")
        for calculator in calculators(sys.argv[1]):
            check(calculator)
    return main


def run(main):
    """Runs an end-to-end test's main: a Failure is reported and ends it with status 1.
    Stopped from outside, it still ends every process it started, by the finally clauses."""
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    try:
        main()
    except Failure as failure:
        print(f"FAIL {failure}", file=sys.stderr)
        sys.exit(1)


class Processes:
    """Processes a test starts, each ended by its own id when the test ends."""

    def __init__(self):
        self.processes = []

    def start(self, command, **options):
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, **options)
        self.processes.append(process)
        return process

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.kill()
            process.wait()


class Session(Processes):
    """A private X server and the processes started on it."""

    def __init__(self, extra_env=None):
        super().__init__()
        self.runtime_dir = tempfile.TemporaryDirectory()
        read_end, write_end = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                   pass_fds=(write_end,))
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

    def run(self, *command):
        result = subprocess.run(command, env=self.env, capture_output=True, text=True, timeout=TIMEOUT)
        if result.returncode != 0:
            raise Failure(f"{' '.join(command)}: {result.stderr.strip()}")
        return result.stdout

    def close(self):
        super().close()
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

    def request_close(self, window):
        protocols = self.x.intern_atom("WM_PROTOCOLS")
        delete = self.x.intern_atom("WM_DELETE_WINDOW")
        message = protocol.event.ClientMessage(window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(message, event_mask=X.NoEventMask)
        self.x.flush()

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
