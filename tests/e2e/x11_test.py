#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""End to end in a real X server: each program is started on its own Xvfb (no window
manager) with Qt's ordinary X11 platform, and driven with X events the way a user would.

    x11_test.py BUILD_DIR

For each calculator of the build, with the checks of its e2e.json (see session.py), on a
light desktop and under GTK's dark Adwaita theme (Qt's gtk3 platform theme): its window
maps within a few seconds with the exact title; one press (text typed into the boxes, the
button clicked) puts the expected text into the box, read back through the clipboard; a
second press, by Return on the button reached with Tab, does the same; one failing press
brings up the message box with its title; the box is white and the button shows its face
with a dark caption on either theme; a close request ends the program with exit status 0.
The window's WM_CLASS class is its launcher's StartupWMClass, so that a dock groups them,
and its _NET_WM_ICON holds the icon at 32 and at 64 pixels. A window destroyed by another
client (xdotool windowclose), also while a message box is open, ends the program with
status 0 and no X error; a message box destroyed so counts as dismissed. Under a window
manager, a message box opens at the same place each time it is shown, and a long result
keeps its start in view through Tab, comes back by Ctrl+Y, is copied whole after a double
click, and shows its start while another window is active, its selection coming back with the
window. A box filled to its bound by a paste refuses one more character, and its window
still answers a ping. Started with a launcher's startup notification, it ends the busy pointer as its window maps. With no
display, one that is not there, or one that refuses the connection, each program says which
in one line and ends with status 1, and so it does on an 8-bit screen; with stderr a pipe
nobody reads, it comes up and lives. Where the program shows an icon pointer, it is, as the
X server shows it at Qt scale 1 and 2, 16 pixels across per unit of scale with its hot spot
in the middle. Every process the test starts is ended, and its scratch folder removed,
however the test ends.
"""

import os
import socket
import subprocess
import time

from Xlib import X

from session import BOUND, NO_BLINK, TIMEOUT, DisplayNumbers, Failure, Processes, Session, main_of, run

DARK = {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"}


def area(calculator, control):
    """A control's area, in pixels from the client area's corner."""
    return tuple(twips // 15 for twips in calculator.places[control])


def check_look(session, window, calculator):
    """The box is white and the button shows its face colour with a dark caption."""
    title, look = calculator.checks["title"], calculator.checks["look"]
    box_pixels = session.pixels(window, *area(calculator, look["box"]))
    white = sum(1 for p in box_pixels if p == (255, 255, 255))
    if white < len(box_pixels) // 2:
        raise Failure(f"{title}: the box is not white ({box_pixels[len(box_pixels) // 2]} in its middle)")
    button_pixels = session.pixels(window, *area(calculator, look["button"]))
    most = max(set(button_pixels), key=button_pixels.count)
    if most != tuple(look["face"]):
        raise Failure(f"{title}: the button's face is {most}, not {tuple(look['face'])}")
    darkest = min(sum(p) for p in button_pixels)
    if darkest > 3 * 80:
        raise Failure(f"{title}: the caption is not dark (darkest pixel sums to {darkest})")


def launcher_wm_class(calculator):
    with open(calculator.launcher(), encoding="utf-8") as entry:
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


def check_window_properties(session, window, calculator):
    title = calculator.checks["title"]
    wm_class = window.get_wm_class()
    wanted = launcher_wm_class(calculator)
    if not wm_class or wm_class[1] != wanted:
        raise Failure(f"{title}: WM_CLASS is {wm_class}, the launcher's StartupWMClass {wanted!r}")
    sizes = icon_sizes(session, window)
    if (32, 32) not in sizes or (64, 64) not in sizes:
        raise Failure(f"{title}: _NET_WM_ICON holds {sizes}, not 32 and 64 pixels")
    return wm_class[1], sizes


def close_with_zero(session, window, app, after):
    """A close request to `window` ends the program, with status 0."""
    title = session.title(window)
    session.request_close(window)
    try:
        status = app.wait(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure(f"{title}: still running {TIMEOUT} s after the close request, {after}")
    if status != 0:
        raise Failure(f"{title}: ended with status {status} on the close request, {after}")


def check_presses(calculator, theme):
    checks = calculator.checks
    title, press, failing = checks["title"], checks["press"], checks["failing_press"]
    result_box = calculator.centre(press["box"])
    theme_name = "dark" if theme else "light"
    with Session(theme) as session:
        app = session.start([calculator.program], env=session.env, log=title)
        window = session.wait_for_map(title)
        session.run("xdotool", "windowfocus", "--sync", str(window.id))
        wm_class, icons = check_window_properties(session, window, calculator)

        session.press(window, calculator, press)
        got = session.box_text(window, result_box)
        if got != press["reads"]:
            raise Failure(f"{title}: the box reads {got!r}, not {press['reads']!r}")
        check_look(session, window, calculator)

        # Again by the keyboard: the result box emptied, Tab to the button, Return.
        session.type_into(window, result_box, "")
        emptied = session.box_text(window, result_box)
        if emptied != "":
            raise Failure(f"{title}: the emptied box reads {emptied!r}")
        session.run("xdotool", "key", "--clearmodifiers", *(["Tab"] * press["tabs_from_box"]), "Return")
        got = session.box_text(window, result_box)
        if got != press["reads"]:
            raise Failure(f"{title}: after Return on the button the box reads {got!r}, not {press['reads']!r}")

        session.press(window, calculator, failing)
        error_box = session.wait_for_map(failing["box_title"])
        session.run("xdotool", "windowfocus", "--sync", str(error_box.id), "key", "Return")

        close_with_zero(session, window, app, f"after its presses ({theme_name})")
        print(f"PASS {title} ({theme_name}): mapped with WM_CLASS {wm_class!r} and icons {icons}, computed "
              f"{press['reads']!r} by mouse and by Return, looked right, showed the box {failing['box_title']!r}, "
              "closed with 0")


def check_pointer(calculator, scale):
    """The icon pointer over the bare background at Qt scale `scale`."""
    title, bare_spot = calculator.checks["title"], calculator.checks["icon_pointer"]["bare_spot"]
    with Session({"QT_SCALE_FACTOR": str(scale)}) as session:
        session.start([calculator.program], env=session.env, log=title)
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


def check_destroyed(calculator):
    """Another client destroys the window, with no box open and with the error box open."""
    title, failing = calculator.checks["title"], calculator.checks["failing_press"]
    for with_box in (False, True):
        with Session() as session:
            app = session.start([calculator.program], env=session.env, stderr=subprocess.PIPE, text=True)
            window = session.wait_for_map(title)
            if with_box:
                session.click(window, *calculator.centre(failing["button"]))
                session.wait_for_map(failing["box_title"])
            session.run("xdotool", "windowclose", str(window.id))
            try:
                status = app.wait(timeout=5)
            except subprocess.TimeoutExpired:
                raise Failure(f"{title}: still running 5 s after its window was destroyed (box open: {with_box})")
            errors = app.stderr.read()
            if status != 0 or "XCB error" in errors:
                raise Failure(f"{title}: ended with status {status} after its window was destroyed: {errors!r}")
            print(f"PASS {title}: its window destroyed {'with a box open ' if with_box else ''}ended it with 0")


def check_box_destroyed(calculator):
    """Another client destroys the message box: it counts as dismissed, the window takes the
    next press, whose box opens anew and closes by Return, with no X error on the way (as
    from a box shown again in the window that was destroyed), and a close request ends the
    program with 0."""
    title, failing = calculator.checks["title"], calculator.checks["failing_press"]
    with Session() as session:
        app = session.start([calculator.program], env=session.env, log=title)
        window = session.wait_for_map(title)
        session.click(window, *calculator.centre(failing["button"]))
        box = session.wait_for_map(failing["box_title"])
        session.run("xdotool", "windowclose", str(box.id))
        session.wait_for_unmap(box)
        # Pressed again until a box opens: a click that comes before the program has seen
        # its box go still meets the modal box's loop, as a person's would.
        again = None
        deadline = time.monotonic() + TIMEOUT
        while again is None:
            session.click(window, *calculator.centre(failing["button"]))
            try:
                again = session.wait_for_map(failing["box_title"], within=1)
            except Failure:
                if time.monotonic() > deadline:
                    raise Failure(f"{title}: no box opened in {TIMEOUT} s of presses after its box was destroyed")
        session.run("xdotool", "windowfocus", "--sync", str(again.id), "key", "Return")
        session.wait_for_unmap(again)
        close_with_zero(session, window, app, "its box destroyed before")
        errors = [line for line in session.log(title) if "XCB error" in line]
        if errors:
            raise Failure(f"{title}: X errors after its box was destroyed: {errors}")
        print(f"PASS {title}: its box destroyed counted as dismissed; the next press showed it anew")


def check_box_placement(calculator):
    """Under a window manager (openbox), the message box opens at the same place every time
    it is shown, as when it was new: within 2 px of its first showing, three times."""
    title, failing = calculator.checks["title"], calculator.checks["failing_press"]
    with Session() as session:
        session.start_window_manager()
        session.start([calculator.program], env=session.env, log=title)
        window = session.managed_window(title)
        for box, text in failing["type"]:
            session.type_into(window, calculator.centre(box), text)
        places = []
        for _ in range(3):
            session.click(window, *calculator.centre(failing["button"]))
            box = session.managed_window(failing["box_title"], besides=window)
            places.append(session.origin(box))
            session.run("xdotool", "windowfocus", "--sync", str(box.id), "key", "Return")
            session.wait_for_unmap(box)
        first = places[0]
        if any(abs(x - first[0]) > 2 or abs(y - first[1]) > 2 for x, y in places):
            raise Failure(f"{title}: the box {failing['box_title']!r} opened at {places} on three showings")
        print(f"PASS {title}: under openbox the box {failing['box_title']!r} opened at {first} on each of three showings")




def check_long_result(calculator):
    """Under openbox, a result longer than its box, or negative, is read from its first
    character: its box looks the same after a Tab into it and out of it as right after the
    press; Ctrl+Z gives back what was typed there and Ctrl+Y the result; a double click,
    then Ctrl+C, copies the whole result; and with another window active, the result shows
    its start, and its selection comes back when its window is active again."""
    title, view = calculator.checks["title"], calculator.checks["long_result"]
    box_area, box = area(calculator, view["box"]), calculator.centre(view["box"])
    with Session() as session:
        session.start_window_manager()
        session.start([calculator.program], env=session.env, log=title)
        window = session.managed_window(title)
        empty = session.settled_pixels(window, box_area)
        session.press(window, calculator, view)
        if "warning" in view:
            warning = session.managed_window(view["warning"], besides=window)
            session.run("xdotool", "windowfocus", "--sync", str(warning.id), "key", "Return")
            session.wait_for_unmap(warning)
        written = session.settled_pixels(window, box_area, unlike=empty)

        # Tabbed into, the whole result is selected with its start in view, as when it is
        # selected from its end by End and Shift+Home. The cursor at its start, which
        # blinks, is left out of the pictures; each key is known to be taken when the
        # selection it makes or ends shows.
        right_of_cursor = (box_area[0] + 8, box_area[1], box_area[2] - 8, box_area[3])
        unselected = session.settled_pixels(window, right_of_cursor)
        session.click(window, *calculator.centre(view["before"]))
        session.run("xdotool", "key", "--clearmodifiers", "Tab")
        tabbed_in = session.settled_pixels(window, right_of_cursor, unlike=unselected)
        session.run("xdotool", "key", "--clearmodifiers", "End")
        at_the_end = session.settled_pixels(window, right_of_cursor, unlike=tabbed_in)
        session.run("xdotool", "key", "--clearmodifiers", "shift+Home")
        from_the_start = session.settled_pixels(window, right_of_cursor, unlike=at_the_end)
        if tabbed_in != from_the_start:
            raise Failure(f"{title}: Tabbed into, {view['box']} does not show its start")
        session.run("xdotool", "key", "--clearmodifiers", "Tab")
        session.settled_pixels(window, right_of_cursor, unlike=from_the_start)
        after_tabs = session.settled_pixels(window, box_area)
        if after_tabs != written:
            changed = sum(1 for a, b in zip(after_tabs, written) if a != b)
            raise Failure(f"{title}: after a Tab into {view['box']} and out, {changed} of its pixels differ from "
                          "its picture right after the press: its start is out of view")

        session.click(window, *box)
        session.run("xdotool", "key", "--clearmodifiers", "ctrl+z")
        undone = session.box_text(window, box)
        session.run("xdotool", "key", "--clearmodifiers", "ctrl+y")
        redone = session.box_text(window, box, filled=True)
        if (undone, redone) != ("", view["reads"]):
            raise Failure(f"{title}: Ctrl+Z gave {undone!r} and Ctrl+Y {redone!r}, not '' and {view['reads']!r}")

        # What the result looks like from another window when it is selected whole from
        # its end (End, then Shift+Home), its start in view.
        another = session.another_window()  # which openbox makes active as it maps
        session.activate(window)
        session.run("xdotool", "key", "--clearmodifiers", "End", "shift+Home")
        session.activate(another)
        from_the_start = session.settled_pixels(window, box_area, steady=NO_BLINK)
        session.activate(window)

        subprocess.run(["xclip", "-selection", "clipboard"], input=session.CLIPBOARD_MARK, text=True,
                       env=session.env, check=True, timeout=TIMEOUT)
        # Away from where the box was last clicked, so that this is a double click of its
        # own, not the end of a triple click, which takes the whole text anyway.
        session.run("xdotool", "key", "--clearmodifiers", "End")
        left, top = session.origin(window)
        session.move_to(left + box[0] + 25, top + box[1])
        session.run("xdotool", "click", "--repeat", "2", "--delay", "60", "1")
        session.run("xdotool", "key", "--clearmodifiers", "ctrl+c")
        deadline = time.monotonic() + TIMEOUT
        copied = session.CLIPBOARD_MARK
        while copied == session.CLIPBOARD_MARK and time.monotonic() < deadline:
            copied = session.run("xclip", "-o", "-selection", "clipboard")
            time.sleep(0.05)
        if copied != view["reads"]:
            raise Failure(f"{title}: a double click on {view['reads']!r} and Ctrl+C copied {copied!r}")

        # The person turns to another window, to paste what they copied: the result, read
        # from there, shows its start; turned back to, the selection is as the double click
        # made it, its cursor at the end, so that Shift+Left leaves out the last character.
        session.activate(another)
        read_from_elsewhere = session.settled_pixels(window, box_area, steady=NO_BLINK)
        session.activate(window)
        session.run("xdotool", "key", "--clearmodifiers", "shift+Left", "ctrl+c")
        deadline = time.monotonic() + TIMEOUT
        while copied == view["reads"] and time.monotonic() < deadline:
            copied = session.run("xclip", "-o", "-selection", "clipboard")
            time.sleep(0.05)
        if copied != view["reads"][:-1]:
            raise Failure(f"{title}: back in the window, Shift+Left and Ctrl+C copied {copied!r}, not "
                          f"{view['reads'][:-1]!r}: the double click's selection did not come back")
        if read_from_elsewhere != from_the_start:
            changed = sum(1 for a, b in zip(read_from_elsewhere, from_the_start) if a != b)
            raise Failure(f"{title}: read from another window after a double click and Ctrl+C, {view['box']} "
                          f"differs from its start in {changed} pixels: its start is out of view")

        # A selection of its last three characters, made from the end: with another window
        # active, the box looks as it does there after Home, sign and all, not as the end of
        # a number; back in the window, the selection is as it was.
        session.run("xdotool", "key", "--clearmodifiers", "Home")
        session.activate(another)
        after_home = session.settled_pixels(window, box_area, steady=NO_BLINK)
        session.activate(window)
        session.run("xdotool", "key", "--clearmodifiers", "End", "shift+Left", "shift+Left", "shift+Left")
        session.activate(another)
        partly_selected = session.settled_pixels(window, box_area, steady=NO_BLINK)
        session.activate(window)
        session.run("xdotool", "key", "--clearmodifiers", "ctrl+c")
        deadline = time.monotonic() + TIMEOUT
        while copied == view["reads"][:-1] and time.monotonic() < deadline:
            copied = session.run("xclip", "-o", "-selection", "clipboard")
            time.sleep(0.05)
        if partly_selected != after_home:
            changed = sum(1 for a, b in zip(partly_selected, after_home) if a != b)
            raise Failure(f"{title}: with its last three characters selected and another window active, "
                          f"{view['box']} differs from its look after Home in {changed} pixels: its start is out "
                          "of view")
        if copied != view["reads"][-3:]:
            raise Failure(f"{title}: back in the window, Ctrl+C copied {copied!r}, not {view['reads'][-3:]!r}: the "
                          "selection of the last three characters did not come back")
        print(f"PASS {title}: {view['reads']!r} kept its start in view through Tab, came back by Ctrl+Y, "
              "was copied whole after a double click, and showed its start while another window was active, "
              "also with its end selected")


def check_paste_past_the_bound(calculator):
    """Under openbox, a box filled to its bound by Ctrl+V holds the whole text; one more
    character pasted is refused and leaves it as it was; and with the full box holding the
    focus, the window still answers its window manager's ping."""
    title = calculator.checks["title"]
    box = calculator.centre(calculator.checks["long_result"]["box"])
    full = "7" * (BOUND - 2) + "12"
    with Session() as session:
        session.start_window_manager()
        session.start([calculator.program], env=session.env, log=title)
        window = session.managed_window(title)
        session.paste_into(window, box, full)
        held = session.box_text(window, box, filled=True)
        if held != full:
            raise Failure(f"{title}: pasted {len(full)} characters, the box holds {len(held)}")
        session.paste_into(window, box, "3", replace=False)
        held = session.box_text(window, box, filled=True)
        if held != full:
            raise Failure(f"{title}: one character pasted past the bound made {len(held)} characters, "
                          f"ending {held[-5:]!r}, not the {len(full)} before")
        answered = session.ping(window)
    print(f"PASS {title}: a box at its bound of {BOUND} characters refused one more, and its window answered a "
          f"ping in {answered * 1000:.0f} ms")


def check_startup_notification(calculator):
    """Started by a launcher with startup notification (as StartupNotify=true asks of it), the
    program ends the launch's busy pointer as its window maps: it sends the launch's one
    "remove" message to the root window, within a second of the map."""
    title = calculator.checks["title"]
    launch = "e2e-launch-1_TIME0"
    with Session() as session:
        begin = session.x.intern_atom("_NET_STARTUP_INFO_BEGIN")
        more = session.x.intern_atom("_NET_STARTUP_INFO")
        session.root.change_attributes(event_mask=X.SubstructureNotifyMask | X.PropertyChangeMask)
        session.x.sync()
        session.start([calculator.program], env=dict(session.env, DESKTOP_STARTUP_ID=launch), log=title)
        messages, message, removed, mapped = [], b"", None, None
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline and not (removed and mapped and time.monotonic() > max(removed, mapped) + 1):
            while session.x.pending_events():
                event = session.x.next_event()
                if event.type == X.ClientMessage and event.client_type in (begin, more):
                    message = (b"" if event.client_type == begin else message) + bytes(event.data[1])
                    if b"\0" in message:
                        messages.append(message.split(b"\0")[0].decode())
                        removed = removed or time.monotonic()
                        message = b""
                elif event.type == X.MapNotify and session.title(event.window) == title:
                    mapped = mapped or time.monotonic()
            time.sleep(0.01)
        if messages != [f"remove: ID={launch}"] or not mapped or abs(removed - mapped) > 1:
            raise Failure(f"{title}: sent {messages} for the launch {launch}, not one remove message as it mapped")
        print(f"PASS {title}: ended its launch's startup notification {1000 * (removed - mapped):+.0f} ms from its map")


def check_no_display(calculator):
    """With no display at all, with one that is not there, with one whose socket is left by
    a server gone, and with one whose server refuses the connection (it wants a cookie that
    the program does not have): one line that says which, and status 1. libxcb's own line
    on the refusal may come first, once."""
    name = os.path.basename(calculator.program)
    with DisplayNumbers(2) as (free, dead):
        # A socket nobody listens on any more, as a server that was killed leaves it.
        os.makedirs("/tmp/.X11-unix", exist_ok=True)
        left = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        left.bind(DisplayNumbers.socket(dead))
        left.close()
        check_each_missing_display(calculator, name, free, dead)
    print(f"PASS {name} without a display, with one not there, one gone and one that refuses: status 1 and one line "
          "each")


def check_each_missing_display(calculator, name, free, dead):
    environment = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    with Processes() as processes:
        cookies = os.path.join(processes.folder("auth"), "cookies")
        subprocess.run(["xauth", "-f", cookies, "add", ":0", ".", "0123456789abcdef0123456789abcdef"], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        guarded = processes.start_x_server("-auth", cookies)
        cases = ((None, f"{name}: cannot open a window: no display (DISPLAY or WAYLAND_DISPLAY)\n"),
                 (f":{free}", f"{name}: cannot connect to display :{free}\n"),
                 (f":{dead}", f"{name}: cannot connect to display :{dead}\n"),
                 (guarded, f"{name}: display {guarded} refused the connection\n"))
        for display, wanted in cases:
            env = dict(environment, XAUTHORITY=os.devnull, **({"DISPLAY": display} if display else {}))
            result = subprocess.run([calculator.program], env=env, stdin=subprocess.DEVNULL, capture_output=True,
                                    text=True, timeout=TIMEOUT)
            said = result.stderr
            libxcb = "Authorization required, but no authorization protocol specified\n"
            if said.startswith(libxcb):
                said = said[len(libxcb):].lstrip("\n")
            if result.returncode != 1 or said != wanted:
                raise Failure(f"{name} with DISPLAY={display}: status {result.returncode}, said {result.stderr!r}")


def check_low_colour(calculator):
    """On an X screen of 8-bit colour, where Qt cannot paint, the program says so in one line
    and ends with status 1 before it shows a window: no crash, no signal."""
    name = os.path.basename(calculator.program)
    with Processes() as processes:
        display = processes.start_x_server("-screen", "0", "640x480x8")
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=processes.folder("runtime"))
        wanted = f"{name}: display {display} has 8-bit colour; 15-bit or more is needed\n"
        try:
            result = subprocess.run([calculator.program], env=env, stdin=subprocess.DEVNULL, capture_output=True,
                                    text=True, timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure(f"{name} on an 8-bit screen: still running after {TIMEOUT} s, not ended with {wanted!r}")
        if result.returncode != 1 or not result.stderr.endswith(wanted):
            raise Failure(f"{name} on an 8-bit screen: status {result.returncode}, said {result.stderr[-400:]!r}")
    print(f"PASS {name} on an 8-bit screen: status 1 and {wanted.strip()!r}")


# The standard streams a program may be started with (what, the descriptors closed, stderr a
# pipe whose reader has gone, XDG_RUNTIME_DIR): unset, or a folder of this mode, of either
# of which Qt warns at once.
START_DESCRIPTORS = (
    ("stderr a pipe whose reader has gone", (), True, None),
    ("stderr closed", (2,), False, None),
    ("stderr closed and a runtime folder open to all", (2,), False, 0o777),
    ("stdout closed", (1,), False, None),
    ("stdin, stdout and stderr closed", (0, 1, 2), False, None),
)


def check_start_descriptors(calculator):
    """Started with each of START_DESCRIPTORS, the window comes up, computes and closes with
    0. A write to a broken pipe fails quietly instead of ending the program with SIGPIPE; a
    closed descriptor is not taken by the X connection's socket, into which Qt's first
    warning would go, leaving the program waiting for ever for an answer."""
    title = calculator.checks["title"]
    for what, closed, broken_pipe, runtime_mode in START_DESCRIPTORS:
        with Session() as session:
            env = dict(session.env)
            if runtime_mode is None:
                env.pop("XDG_RUNTIME_DIR")
            else:
                os.chmod(env["XDG_RUNTIME_DIR"], runtime_mode)
            read_end, write_end = os.pipe()
            os.close(read_end)
            try:
                app = session.start([calculator.program], env=env, stderr=write_end if broken_pipe else None,
                                    preexec_fn=lambda: [os.close(descriptor) for descriptor in closed])
            finally:
                os.close(write_end)
            try:
                window = session.wait_for_map(title)
                press = calculator.checks["press"]
                session.press(window, calculator, press)
                got = session.box_text(window, calculator.centre(press["box"]), filled=True)
                if app.poll() is not None or got != press["reads"]:
                    raise Failure(f"status {app.poll()}, the box reads {got!r}")
                close_with_zero(session, window, app, f"with {what}")
            except Failure as failure:
                raise Failure(f"{title} with {what}: {failure}") from None
    print(f"PASS {title} with each of {len(START_DESCRIPTORS)} sets of standard streams: came up, computed, "
          "closed with 0")


def check(calculator):
    for theme in (None, DARK):
        check_presses(calculator, theme)
    if "icon_pointer" in calculator.checks:
        for scale in (1, 2):
            check_pointer(calculator, scale)
    check_destroyed(calculator)
    check_box_destroyed(calculator)
    check_box_placement(calculator)
    check_long_result(calculator)
    check_paste_past_the_bound(calculator)
    check_startup_notification(calculator)
    check_no_display(calculator)
    check_low_colour(calculator)
    check_start_descriptors(calculator)


if __name__ == "__main__":
    run(main_of(check))
