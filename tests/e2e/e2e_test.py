#!/usr/bin/python3
"""End to end in a real X server: each program is started on its own Xvfb (no window
manager) with Qt's ordinary X11 platform, and driven with X events the way a user would.

    e2e_test.py path/to/tessel path/to/dravik

For each program: its window maps within a few seconds with the exact title; one press
(text typed into the boxes, the button clicked) puts the expected text into the box, read
back through the clipboard; one failing press brings up the error box with its title; a
close request ends the program with exit status 0. Every process the test starts is ended
by its own id, also when the test fails.
"""

import os
import signal
import subprocess
import sys
import tempfile
import time

from Xlib import X, display as xdisplay, protocol

TIMEOUT = 10  # seconds; generous, only to catch a hang


class Failure(Exception):
    pass


class Session:
    """A private X server and the processes started on it."""

    def __init__(self):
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
                        XDG_RUNTIME_DIR=self.runtime_dir.name)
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
        self.run("xdotool", "mousemove", "--sync", str(left + x), str(top + y), "click", "1")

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

    def request_close(self, window):
        protocols = self.x.intern_atom("WM_PROTOCOLS")
        delete = self.x.intern_atom("WM_DELETE_WINDOW")
        message = protocol.event.ClientMessage(window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(message, event_mask=X.NoEventMask)
        self.x.flush()


def centre(left, top, width, height):
    """The middle of a control given in twips, in pixels from the client area's corner."""
    return (left + width // 2) // 15, (top + height // 2) // 15


def check_program(program, title, inputs, button, result_box, expected, failing_inputs, failing_button, error_title):
    session = Session()
    try:
        app = session.start([program], env=session.env)
        window = session.wait_for_map(title)
        session.run("xdotool", "windowfocus", "--sync", str(window.id))

        for box, text in inputs:
            session.type_into(window, box, text)
        session.click(window, *button)
        got = session.box_text(window, result_box)
        if got != expected:
            raise Failure(f"{title}: the box reads {got!r}, not {expected!r}")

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
        print(f"PASS {title}: mapped, computed {expected!r}, showed the box {error_title!r}, closed with 0")
    finally:
        session.close()


def main():
    tessel, dravik = sys.argv[1:3]
    # Tessel's boxes and buttons (twips): r1, r2, rx at left 6720; Command1..3 at left 5040.
    r1, r2, rx = (centre(6720, top, 3255, 615) for top in (240, 1080, 1920))
    command3 = centre(5040, 1920, 1455, 615)
    check_program(tessel, "Calvorn", [(r1, "100"), (r2, "100")], command3, rx, "50",
                  [(r1, "0")], command3, "Tessel")

    # Dravik's: vin, vout, r1, r2 at left 6360; key1..4 at left 4680.
    vin, vout, dr1, dr2 = (centre(6360, top, 2415, 615) for top in (720, 1680, 2640, 3600))
    key2 = centre(4680, 1680, 1455, 615)
    check_program(dravik, "Dravik计算程序", [(vin, "12"), (dr1, "20"), (dr2, "10")], key2, vout, "4.000000",
                  [(vin, "abc")], key2, "错误")


if __name__ == "__main__":
    # Stopped from outside, it still ends every process it started, by the finally clauses.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    try:
        main()
    except Failure as failure:
        print(f"FAIL {failure}", file=sys.stderr)
        sys.exit(1)
