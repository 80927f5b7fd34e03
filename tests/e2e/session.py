# SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the end-to-end tests share: the calculators a build made, each with its checks;
a private X server and the processes started on it; and the runner that reports a failure.

A test takes the build's top folder, whose calculators.tsv lists the programs (see
write_calculator_list in cmake/Calculator.cmake). Where each program's controls are, to
click them and read their pixels, it asks the program that prints them from the program's
own description (add_control_places in tests/CMakeLists.txt), whose path ctest gives as
CONTROL_PLACES_<part> (or, run by hand, tests/<part>/control_places in the build). What it
checks of each program it reads from tests/<part>/e2e.json beside that program's other
tests:

    title            the window's exact title
    press            type: [[box, text], ...] typed in that order; button, clicked; box,
                     the box it writes, which then reads `reads`; tabs_from_box, the Tabs
                     from that box to the button, for the press by the keyboard
    failing_press    type, button, and box_title, the title of the message box it brings up;
                     it must fail both typed over what `press` left in the boxes and as
                     its button alone, pressed in a window just opened
    long_result      a press whose result is longer than its box (or negative): type,
                     button, box and reads as for press; before, the box before it in the
                     tab order, and before_says, what a screen reader says as Shift+Tab
                     reaches it; warning, optional, the title of a box that comes first
    look             box, which must be white; button, whose face is `face` (r, g, b)
    icon_pointer     optional: bare_spot, a point of the bare background in pixels, where
                     the pointer is the program's icon
    screen_reader    first_box, the box with the focus at start; results_spoken_whole,
                     results that must never be spoken without their last character; and
                     steps, each one of {"type": text}, {"key": key, "says": words},
                     {"says": words} (waits only), or {"key": key, "box": text} (the key
                     opens a message box, whose text is spoken exactly once before its OK
                     button), any of them with "report": a name under which the test
                     prints what was said; "button" stands for Orca 43's "push button"
"""

import csv
import json
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass

import Xlib.error
from Xlib import X, Xutil, display as xdisplay, protocol

TIMEOUT = 10  # seconds; generous, only to catch a hang
BOUND = 1 << 18  # the characters a box holds at most (QuantityBox::kMaxLength)
NO_BLINK = 1.2  # seconds: longer than a blink of the cursor (Qt's flash time is a second)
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
    places: dict  # name: [left, top, width, height] in twips, from its description

    def launcher(self):
        return os.path.join(PACKAGING, f"{self.id}.desktop")

    def centre(self, control):
        """The middle of a control, in pixels from the client area's corner."""
        left, top, width, height = self.places[control]
        return (left + width // 2) // 15, (top + height // 2) // 15


def control_places(build, part):
    """Where the controls of the calculator in tests/<part> are, as its description says."""
    program = os.environ.get(f"CONTROL_PLACES_{part}", os.path.join(build, "tests", part, "control_places"))
    return json.loads(subprocess.run([program], capture_output=True, text=True, check=True, timeout=TIMEOUT).stdout)


def calculators(build):
    """Every calculator `build` made, in the order declared."""
    found = []
    with open(os.path.join(build, "calculators.tsv"), encoding="utf-8", newline="") as listing:
        for name, app_id, part, path in csv.reader(listing, delimiter="\t"):
            with open(os.path.join(TESTS, part, "e2e.json"), encoding="utf-8") as checks:
                found.append(Calculator(name, app_id, part, os.path.join(build, path), json.load(checks),
                                        control_places(build, part)))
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


def run(main, within=240):
    """Runs an end-to-end test's main: a Failure is reported and ends it with status 1. The
    test has `within` seconds, well inside ctest's timeout, whose SIGKILL no cleanup would
    survive. Stopped by its deadline, SIGTERM or SIGINT, it still ends every process it
    started and removes its scratch folder, by the `with` blocks it is in."""
    def stop(signum, _frame):
        raise Failure(f"did not finish within {within} s" if signum == signal.SIGALRM else f"stopped by signal {signum}")
    for signum in (signal.SIGTERM, signal.SIGALRM):
        signal.signal(signum, stop)
    signal.alarm(within)
    try:
        main()
    except (Failure, KeyboardInterrupt) as failure:
        print(f"FAIL {failure or 'interrupted'}", file=sys.stderr)
        sys.exit(1)
    finally:
        signal.alarm(0)


def wait_for_line(stream, what, within=TIMEOUT):
    """The first line `stream` (a pipe's read end, as a file descriptor) gives within `within`
    seconds; os.read alone would wait for ever on a process that never writes."""
    data = b""
    deadline = time.monotonic() + within
    while not data.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([stream], [], [], left)[0]:
            raise Failure(f"{what} did not start within {within} s")
        chunk = os.read(stream, 256)
        if not chunk:
            raise Failure(f"{what} exited at start")
        data += chunk
    return data.decode().strip()


class Processes:
    """The processes a test starts, each in a session of its own, and a scratch folder for
    their sockets and files. Used as a context manager: on leaving it, by any path, every
    process is asked to end (SIGTERM, so that Xvfb and the buses remove their sockets and
    locks), then its whole session is killed, so that nothing it started in turn outlives it;
    then the folder goes. A process started with a `log` writes its output there, not into
    the test's own: a failure leaving the context carries the end of each log, so that what
    the programs said is read beside it, not before it in a flood of their warnings."""

    GRACE = 5  # seconds for the processes to end on SIGTERM
    TAIL = 25  # lines of each log that a failure carries

    def __init__(self):
        self.processes = []
        self.logs = {}  # name: (path, the pattern of the lines shown)
        self.scratch = tempfile.mkdtemp(prefix="e2e-")

    def __enter__(self):
        return self

    def __exit__(self, _type, failure, _traceback):
        if isinstance(failure, Failure):
            failure.args = (f"{failure}{self.log_ends()}",)
        self.close()

    def keep_log(self, name, path, shown=None):
        """Names a file a process writes as one of the logs a failure carries; with `shown`,
        a compiled pattern, only the lines it matches."""
        self.logs[name] = (path, shown)

    def log(self, name):
        """The lines of the log `name` so far."""
        with open(self.logs[name][0], encoding="utf-8", errors="replace") as log:
            return log.read().splitlines()

    def log_ends(self):
        """The last lines of each log, a run of the same line given once with its count."""
        ends = ""
        for name, (path, shown) in self.logs.items():
            try:
                with open(path, encoding="utf-8", errors="replace") as log:
                    lines = [line for line in log.read().splitlines() if not shown or shown.match(line)]
            except OSError:
                continue
            runs = []
            for line in lines:
                if runs and runs[-1][0] == line:
                    runs[-1][1] += 1
                else:
                    runs.append([line, 1])
            end = [line if count == 1 else f"{line}  [{count} times]" for line, count in runs[-self.TAIL:]]
            ends += f"\n--- {name}, its last {len(end)} lines of {len(lines)}:\n" + "\n".join(end)
        return ends

    def folder(self, name):
        """A folder of the scratch folder, only the user's, as XDG_RUNTIME_DIR must be."""
        path = os.path.join(self.scratch, name)
        os.makedirs(path, mode=0o700, exist_ok=True)
        return path

    def start(self, command, log=None, **options):
        """Starts `command`; with `log`, a name, its output (what of it `options` do not
        send elsewhere) goes to a log of that name."""
        if log:
            path = os.path.join(self.folder("logs"), f"{log}.log")
            self.keep_log(log, path)
            with open(path, "a", encoding="utf-8") as output:
                options = {"stdout": output, "stderr": output, **options}
                return self.start(command, **options)
        process = subprocess.Popen(command, **{"stdin": subprocess.DEVNULL, **options}, start_new_session=True)
        self.processes.append(process)
        return process

    def start_x_server(self, *options):
        """A private Xvfb with `options`, on a display number it picks itself: its name."""
        read_end, write_end = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write_end), *options, "-nolisten", "tcp"], pass_fds=(write_end,),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        try:
            return ":" + wait_for_line(read_end, "Xvfb")
        finally:
            os.close(read_end)

    def close(self):
        for process in reversed(self.processes):
            signal_group(process, signal.SIGTERM)
        deadline = time.monotonic() + self.GRACE
        for process in reversed(self.processes):
            try:
                process.wait(timeout=max(0.0, deadline - time.monotonic()))
            except subprocess.TimeoutExpired:
                pass
            signal_group(process, signal.SIGKILL)  # what it started, and itself if still there
            process.wait()
        self.processes = []
        shutil.rmtree(self.scratch, ignore_errors=True)


class DisplayNumbers:
    """`count` X display numbers no server has or will take while this context lasts, as a
    context manager: each claimed as an X server claims its own, by making its lock file
    /tmp/.X<n>-lock at once (O_EXCL) with this process's number in it, so that tests side
    by side, and any X server started meanwhile, take other numbers. The lock files, and
    any socket made for a number, go when it ends."""

    def __init__(self, count):
        self.count = count
        self.numbers = []

    def __enter__(self):
        try:
            for n in range(4000, 6000):
                if len(self.numbers) == self.count:
                    return self.numbers
                if os.path.exists(self.socket(n)):
                    continue
                try:
                    lock = os.open(f"/tmp/.X{n}-lock", os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
                except FileExistsError:
                    continue
                os.write(lock, f"{os.getpid():10d}\n".encode())
                os.close(lock)
                self.numbers.append(n)
            raise Failure(f"no {self.count} free X display numbers from 4000 to 5999")
        except BaseException:
            self.__exit__(None, None, None)
            raise

    def __exit__(self, *_):
        for n in self.numbers:
            for path in (self.socket(n), f"/tmp/.X{n}-lock"):
                try:
                    os.unlink(path)
                except FileNotFoundError:
                    pass
        self.numbers = []

    @staticmethod
    def socket(n):
        return f"/tmp/.X11-unix/X{n}"


def expected(press):
    """What the boxes hold after a press of an e2e.json, as {box: text}."""
    return dict(press["type"], **{press["box"]: press["reads"]})


def signal_group(process, signum):
    try:
        os.killpg(process.pid, signum)
    except (ProcessLookupError, PermissionError):
        pass


class Session(Processes):
    """A private X server and the processes started on it, as a context manager."""

    def __init__(self, extra_env=None):
        super().__init__()
        try:
            self.name = self.start_x_server("-screen", "0", "1280x1024x24")
            # No session bus unless a test brings one: a program on an X display would
            # otherwise start one through dbus-launch, which outlives it.
            self.env = dict(os.environ, DISPLAY=self.name, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=self.folder("runtime"),
                            TMPDIR=self.folder("tmp"), DBUS_SESSION_BUS_ADDRESS="disabled:", **(extra_env or {}))
            self.env.pop("WAYLAND_DISPLAY", None)
            self.x = xdisplay.Display(self.name)
            self.root = self.x.screen().root
            # Maps, and the answers to pings, which Qt sends to the root for StructureNotify.
            self.root.change_attributes(event_mask=X.SubstructureNotifyMask | X.StructureNotifyMask)
        except BaseException:
            self.close()
            raise

    def close(self):
        if getattr(self, "x", None):
            self.x.close()
            self.x = None
        super().close()

    def run(self, *command):
        result = subprocess.run(command, env=self.env, capture_output=True, text=True, timeout=TIMEOUT)
        if result.returncode != 0:
            raise Failure(f"{' '.join(command)}: {result.stderr.strip()}")
        return result.stdout

    def title(self, window):
        """The window's title; none for a window gone (an event may outlive its window)."""
        try:
            name = window.get_full_property(self.x.intern_atom("_NET_WM_NAME"), self.x.intern_atom("UTF8_STRING"))
        except Xlib.error.BadWindow:
            return ""
        return name.value.decode() if name else ""

    def viewable(self, window):
        try:
            return window.get_attributes().map_state == X.IsViewable
        except Xlib.error.BadWindow:
            return False

    def wait_for_map(self, title, within=TIMEOUT):
        """The top-level window with `title`, once it has been mapped."""
        deadline = time.monotonic() + within
        while time.monotonic() < deadline:
            while self.x.pending_events():
                event = self.x.next_event()
                if event.type == X.MapNotify and self.title(event.window) == title:
                    return event.window
            for child in self.root.query_tree().children:  # mapped before we listened
                if self.viewable(child) and self.title(child) == title:
                    return child
            time.sleep(0.02)
        raise Failure(f"no window titled {title!r} mapped within {within} s")

    def start_window_manager(self, env=None):
        """Openbox on the X server, once it manages windows (it has set its check window):
        a program started before it would not be shown. Its log goes to the scratch folder,
        not into the home of whoever runs the tests."""
        self.start(["openbox", "--sm-disable"], env=dict(env or self.env, XDG_CACHE_HOME=self.folder("cache")),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        check = self.x.intern_atom("_NET_SUPPORTING_WM_CHECK")
        deadline = time.monotonic() + TIMEOUT
        while self.root.get_full_property(check, X.AnyPropertyType) is None:
            if time.monotonic() > deadline:
                raise Failure(f"openbox did not start within {TIMEOUT} s")
            time.sleep(0.05)

    def managed_window(self, title, besides=None):
        """The viewable client window titled `title` (but `besides`), found where a window
        manager has put it, in a frame of its own."""
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"], env=self.env,
                                   capture_output=True, text=True, timeout=TIMEOUT).stdout.split()
            found = [int(id) for id in found if not besides or int(id) != besides.id]
            if found:
                return self.x.create_resource_object("window", found[-1])
            time.sleep(0.05)
        raise Failure(f"no window titled {title!r} shown within {TIMEOUT} s")

    def another_window(self):
        """A plain window of another program's, shown and managed, to turn to."""
        screen = self.x.screen()
        window = self.root.create_window(0, 0, 200, 100, 0, screen.root_depth, X.InputOutput, X.CopyFromParent,
                                         background_pixel=screen.white_pixel)
        window.set_wm_name("another window")
        window.set_wm_hints(flags=Xutil.InputHint, input=1)
        window.map()
        self.x.flush()
        return self.managed_window("another window")

    def activate(self, window):
        """Makes `window` the active one, as a click on its title bar does."""
        self.run("xdotool", "windowactivate", "--sync", str(window.id))

    def wait_for_unmap(self, window):
        """Waits until `window` is no longer shown: unmapped, or destroyed."""
        deadline = time.monotonic() + TIMEOUT
        while self.viewable(window):
            if time.monotonic() > deadline:
                raise Failure(f"window {window.id:#x} still shown {TIMEOUT} s after it was closed")
            time.sleep(0.05)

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

    # What the clipboard holds before a box is copied: an empty box copies nothing, and would
    # read as what was copied before.
    CLIPBOARD_MARK = "\x00no text copied\x00"

    def box_text(self, window, box, filled=False):
        """The box's text as the user would copy it out. A `filled` box is known to hold
        text: its copy is waited for, as keys held up by a screen reader come late."""
        subprocess.run(["xclip", "-selection", "clipboard"], input=self.CLIPBOARD_MARK, text=True, env=self.env,
                       check=True, timeout=TIMEOUT)
        self.click(window, *box)
        self.run("xdotool", "key", "--clearmodifiers", "ctrl+a", "ctrl+c")
        deadline = time.monotonic() + (TIMEOUT if filled else 0)
        while True:
            copied = self.run("xclip", "-o", "-selection", "clipboard")
            if copied != self.CLIPBOARD_MARK:
                return copied
            if time.monotonic() >= deadline:
                return ""
            time.sleep(0.05)

    def paste_into(self, window, box, text, replace=True):
        """Pastes `text` into the box with Ctrl+V, over its whole text or, with `replace`
        false, at its end; returns once the program has taken it from the clipboard."""
        clipboard = self.x.intern_atom("CLIPBOARD")
        before = self.x.get_selection_owner(clipboard)
        # xclip in the foreground, serving the one request of the paste: the clipboard may
        # change once it has ended, not before, or the program would paste what came next.
        server = self.start(["xclip", "-selection", "clipboard", "-loops", "1", "-quiet"], env=self.env,
                            stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, text=True)
        server.stdin.write(text)
        server.stdin.close()
        deadline = time.monotonic() + TIMEOUT
        while self.x.get_selection_owner(clipboard) == before:
            if time.monotonic() > deadline:
                raise Failure(f"xclip did not take the clipboard within {TIMEOUT} s")
            time.sleep(0.02)
        self.click(window, *box)
        self.run("xdotool", "key", "--clearmodifiers", "ctrl+a" if replace else "End", "ctrl+v")
        try:
            server.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program did not take the paste from the clipboard within {TIMEOUT} s") from None

    def ping(self, window, within=TIMEOUT):
        """Seconds until the program answers a _NET_WM_PING to `window`, as a window manager
        asks whether a client still responds."""
        protocols = self.x.intern_atom("WM_PROTOCOLS")
        ping = self.x.intern_atom("_NET_WM_PING")
        self._pings = getattr(self, "_pings", 0) + 1
        message = protocol.event.ClientMessage(window=window, client_type=protocols,
                                               data=(32, [ping, self._pings, window.id, 0, 0]))
        start = time.monotonic()
        window.send_event(message, event_mask=X.NoEventMask)
        self.x.flush()
        deadline = start + within
        while time.monotonic() < deadline:
            while self.x.pending_events():
                event = self.x.next_event()
                if (event.type == X.ClientMessage and event.client_type == protocols
                        and event.data[1][0] == ping and event.data[1][1] == self._pings):
                    return time.monotonic() - start
            select.select([self.x.fileno()], [], [], max(0, deadline - time.monotonic()))
        raise Failure(f"window {window.id:#x} did not answer a ping within {within} s")

    def press(self, window, calculator, press):
        """Makes a press of an e2e.json at typing speed: each box clicked and typed into, the
        next clicked at once, then the button."""
        for box, text in press["type"]:
            self.type_into(window, calculator.centre(box), text)
        self.click(window, *calculator.centre(press["button"]))

    def boxes_after(self, window, calculator, press):
        """What the boxes of a press hold, as `expected` gives them."""
        return {box: self.box_text(window, calculator.centre(box), filled=True) for box in expected(press)}

    def pixels(self, window, left, top, width, height):
        """The (r, g, b) pixels of an area of the window, row by row."""
        image = window.get_image(left, top, width, height, X.ZPixmap, 0xFFFFFFFF)
        data = image.data
        return [(data[i + 2], data[i + 1], data[i]) for i in range(0, width * height * 4, 4)]

    def settled_pixels(self, window, area, unlike=None, steady=0.05):
        """The pixels of an area of the window once they stop changing for `steady` seconds
        (and differ from `unlike`). A box whose cursor no longer blinks, as in an inactive
        window, is steady for longer than a blink."""
        deadline = time.monotonic() + TIMEOUT
        last, since = None, time.monotonic()
        while time.monotonic() < deadline:
            now = self.pixels(window, *area)
            if now != last:
                last, since = now, time.monotonic()
            elif time.monotonic() - since >= steady and now != unlike:
                return now
            time.sleep(0.05)
        raise Failure(f"the area {area} did not settle in {TIMEOUT} s")

    def pointer(self):
        """The pointer image's width, height and hot spot, as the server shows it."""
        self.x.xfixes_query_version()
        image = self.x.xfixes_get_cursor_image(self.root)
        return image.width, image.height, image.xhot, image.yhot
