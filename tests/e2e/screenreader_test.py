#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""End to end with a real screen reader: Debian's Orca, listening on a private X server
with a window manager (openbox), a private session bus, the AT-SPI bus and
speech-dispatcher with its espeak-ng module, whose sound goes to libao's null driver.
Each program is driven from the keyboard alone, as a person who cannot see it would, and
what Orca says is read from its log of speech:

    screenreader_test.py BUILD_DIR

For each calculator of the build, the steps of its e2e.json (see session.py) say what Orca
must say after each key; they check that the window is announced as a frame, that the
result of a press by Space on a button is spoken at once, with the focus still on the
button, that back in its box the result is spoken whole, that the picture's name is spoken
when it gets the focus, and that the message boxes are read with their texts, each time
they are shown, each box's text exactly once. A result is spoken with its box's name. No
result is ever spoken without its last character. Then, as Orca holds up every key: the
press of the e2e.json, made three times at typing speed, leaves each box with what was typed
into it and the result; and a message box destroyed by another client while Orca reads it
counts as dismissed, after which the window takes such a press again. A long result
selected and copied, its window left for another and come back to, is not spoken again. Orca 43 (Debian 12)
and 48 (Debian 13) are both heard, in their own words. Orca runs with its own HOME; its
check for other Orcas of the same user is off inside it, so a person's own screen reader is
never touched. Everything the test starts, the buses and speech-dispatcher
included, ends with it and leaves nothing behind, also when Orca or a bus cannot start.
"""

import os
import re
import subprocess
import time

from session import NO_BLINK, Failure, Session, expected, main_of, run, wait_for_line

HERE = os.path.dirname(os.path.abspath(__file__))
TIMEOUT = 15  # seconds for Orca to say something; generous, only to catch a hang
# An utterance of Orca's log, its voice after it in braces: flat in Orca 43, nested in 48.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: ?\{.*\})?$")
# A line of Orca's debug log that says what it heard or said, not what it would show in braille.
HEARD = re.compile(r"\d\d:\d\d:\d\d\.\d+ - (?!BRAILLE| +VISIBLE:)")


class Listener:
    """Orca and what it needs, on a session's X server and among its processes, so that they
    all end with it however the test ends; `said` waits for its words."""

    def __init__(self, session):
        self.session = session
        home = session.folder("home")
        env = dict(session.env, HOME=home, XDG_CONFIG_HOME=f"{home}/.config", XDG_DATA_HOME=f"{home}/.local/share",
                   XDG_CACHE_HOME=f"{home}/.cache", LANG="C.UTF-8", LC_ALL="C.UTF-8")
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        os.makedirs(f"{home}/.config/speech-dispatcher")
        with open(f"{home}/.config/speech-dispatcher/speechd.conf", "w") as conf:
            conf.write('AudioOutputMethod "libao"\n'
                       'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                       'DefaultModule espeak-ng\n'
                       f'LogDir "{home}"\n'
                       "LogLevel 2\n")
        with open(f"{home}/.libao", "w") as ao:
            ao.write("default_driver=null\n")

        # The session bus's socket in the scratch folder, not in /tmp as its default has it.
        bus = session.start(["dbus-daemon", "--session", "--nofork", "--print-address",
                             f"--address=unix:dir={session.folder('bus')}"], env=env, stdout=subprocess.PIPE,
                            log="the session bus")
        env["DBUS_SESSION_BUS_ADDRESS"] = wait_for_line(bus.stdout.fileno(), "dbus-daemon")
        self.env = env
        session.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env, log="the accessibility bus")
        session.start_window_manager(env)
        # speech-dispatcher in the foreground, where Orca would spawn one that leaves the session.
        speech = session.start(["speech-dispatcher", "--run-single", "--timeout", "0"], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        speech_socket = os.path.join(env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        deadline = time.monotonic() + TIMEOUT
        while not os.path.exists(speech_socket):
            if speech.poll() is not None or time.monotonic() > deadline:
                raise Failure(f"speech-dispatcher did not start (status {speech.poll()})")
            time.sleep(0.05)
        self.log_path = f"{home}/speech.log"
        open(self.log_path, "w").close()
        self.heard = 0  # lines of speech already looked at
        session.keep_log("Orca's debug log", self.log_path, shown=HEARD)
        self.orca_output = f"{home}/orca.out"
        session.keep_log("Orca's output", self.orca_output)
        with open(self.orca_output, "w") as output:
            self.orca = session.start(["/usr/bin/python3", "-B", os.path.join(HERE, "orca_wrapper.py"), self.log_path],
                                      env=env, stdout=output, stderr=subprocess.STDOUT)
        self.said("Screen reader on.")

    def speech(self):
        """Everything Orca has said, an utterance a line: `SPEECH OUTPUT: 'words' {voice}`,
        in the words of Orca 48, which says "button" where Orca 43 says "push button"."""
        with open(self.log_path, encoding="utf-8", errors="replace") as log:
            return [found.group(1).replace(" push button", " button") for found in map(SPOKEN.search, log) if found]

    def said(self, words, within=TIMEOUT, exactly=False):
        """Waits until Orca says something containing `words` (or `words` alone, but for
        blanks around them), after what it said before."""
        deadline = time.monotonic() + within
        while True:
            spoken = self.speech()
            for index in range(self.heard, len(spoken)):
                if (spoken[index].strip() == words) if exactly else (words in spoken[index]):
                    self.heard = index + 1
                    return spoken[index]
            if self.orca.poll() is not None:
                with open(self.orca_output, encoding="utf-8", errors="replace") as output:
                    last = output.read().strip().splitlines()[-5:]
                raise Failure(f"Orca ended with status {self.orca.returncode} before saying {words!r}: {last}")
            if time.monotonic() > deadline:
                recent = spoken[self.heard:][-12:]
                raise Failure(f"Orca did not say {words!r} within {within} s; it said {recent}")
            time.sleep(0.05)

    def since(self, mark):
        return self.speech()[mark:]

    def key(self, key, then):
        """Presses `key` and waits for Orca to say `then`."""
        self.session.run("xdotool", "key", key)
        return self.said(then)

    def type(self, text):
        for character in text:
            self.session.run("xdotool", "key", character)
            self.said(character, exactly=True)  # its echo: "1 " in Orca 43, "1" in 48


def message_box(listener, key, text):
    """Presses `key`, which opens a message box, and waits for its OK button: the box's text
    must have been spoken exactly once since the key."""
    mark = listener.heard
    listener.key(key, "确定 button")
    times = sum(1 for words in listener.since(mark) if text in words)
    if times != 1:
        raise Failure(f"Orca spoke the box text {text!r} {times} times, not once: {listener.since(mark)}")


def drive(session, listener, steps):
    """Plays the steps of an e2e.json; gives what was said at each step with a report."""
    reports = []
    for step in steps:
        mark = listener.heard
        if "type" in step:
            listener.type(step["type"])
        elif "box" in step:
            message_box(listener, step["key"], step["box"])
        elif "key" in step:
            listener.key(step["key"], step["says"])
        else:
            listener.said(step["says"])
        if "report" in step:
            reports.append(f"{step['report']} {listener.since(mark)}")
    return ", ".join(reports)


def check_fast_presses(session, calculator, window, times=3):
    """Presses made at typing speed, each box typed into and the next clicked at once, as
    Orca holds up every key: each key reaches its box before the click after it."""
    press = calculator.checks["press"]
    for attempt in range(1, times + 1):
        session.type_into(window, calculator.centre(press["box"]), "")
        session.press(window, calculator, press)
        held = session.boxes_after(window, calculator, press)
        if held != expected(press):
            raise Failure(f"{calculator.checks['title']}: press {attempt} at typing speed left {held}, "
                          f"not {expected(press)}")


def check_box_destroyed(session, listener, calculator, window):
    """A message box destroyed by another client (xdotool windowclose) while Orca reads it
    counts as dismissed: the window then takes a press at typing speed again."""
    title, failing = calculator.checks["title"], calculator.checks["failing_press"]
    session.press(window, calculator, failing)
    box = session.managed_window(failing["box_title"], besides=window)
    listener.said("确定 button")
    # The window's focus comes with the box's end, in one batch of events, as a window
    # manager on a quick machine gives it back.
    session.run("xdotool", "windowclose", str(box.id), "windowfocus", str(window.id))
    session.wait_for_unmap(box)
    try:
        listener.said(title)  # the window has the focus again
    except Failure as failure:
        raise Failure(f"{title}: the window did not come back after its message box was destroyed: {failure}")
    check_fast_presses(session, calculator, window, times=1)


def check_inactive_window(session, listener, calculator, window):
    """A long result, selected whole by a double click and copied, then another window
    active and this one again: the box puts the result's start in view and gives the
    selection back without a word to Orca, which does not read the result again for a
    selection nobody made before Shift+Tab takes the focus on."""
    view = calculator.checks["long_result"]
    session.press(window, calculator, view)
    if "warning" in view:
        listener.said("确定 button")
        session.run("xdotool", "key", "Return")
    listener.said(view["reads"])
    # The box clicked into first, so that the double click only selects, and each of the
    # two is heard before the next key: under the sanitizers the program may be slower to
    # tell Orca than Orca is to echo a key.
    box = calculator.centre(view["box"])
    session.click(window, *box)
    listener.said(view["reads"])
    left, top = session.origin(window)
    session.move_to(left + box[0] + 25, top + box[1])
    session.run("xdotool", "click", "--repeat", "2", "--delay", "60", "1")
    listener.said("selected")
    session.run("xdotool", "key", "ctrl+c")
    listener.said("left control")
    mark = listener.heard
    area = tuple(twips // 15 for twips in calculator.places[view["box"]])
    active = session.settled_pixels(window, area)
    # Until the box shows its start, as it does once its window is inactive, and then as
    # the window is active again: Qt takes a quick return of the focus for no change.
    another = session.another_window()
    session.activate(another)
    session.settled_pixels(window, area, unlike=active, steady=NO_BLINK)
    session.activate(window)
    listener.key("shift+Tab", view["before_says"])
    spoken = listener.since(mark)
    # What Orca said while the window was inactive: all before it tells of the window come
    # back (its frame, then the box with the focus, as on any return to a window), or
    # before it heard Shift+Tab (the echo of its shift, the box left, the box reached).
    title = calculator.checks["title"]
    back = next(i for i, words in enumerate(spoken) if f"{title} frame" in words or "shift" in words.lower()
                or "unselected" in words or view["before_says"] in words)
    if any(view["reads"] in words for words in spoken[:back]):
        raise Failure(f"{title}: Orca spoke the result again as the window went inactive: {spoken[:back]}")


def check(calculator):
    checks = calculator.checks
    title, reading = checks["title"], checks["screen_reader"]
    with Session() as session:
        listener = Listener(session)
        app = session.start([calculator.program], env=dict(listener.env), log=title)
        listener.said(f"{title} frame")
        listener.said(f"{reading['first_box']} text")
        heard = drive(session, listener, reading["steps"])
        # A result spoken without its last character, as by a run of attributes too short.
        for result in reading["results_spoken_whole"]:
            cut = [words for words in listener.since(0) if words.startswith(result[:-1] + " selected")]
            if cut:
                raise Failure(f"{title}: the result {result!r} was spoken cut: {cut}")
        # The window manager has put the window into a frame of its own: found by its name.
        window = session.managed_window(title)
        check_inactive_window(session, listener, calculator, window)
        check_fast_presses(session, calculator, window)
        check_box_destroyed(session, listener, calculator, window)
        session.request_close(window)
        try:
            if app.wait(timeout=TIMEOUT) != 0:
                raise Failure(f"{title}: ended with status {app.returncode}")
        except subprocess.TimeoutExpired:
            raise Failure(f"{title}: still running {TIMEOUT} s after the close request")
        print(f"PASS {calculator.name} with Orca: {heard}")


if __name__ == "__main__":
    run(main_of(check))
