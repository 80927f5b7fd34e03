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
they are shown. No result is ever spoken without its last character. Orca runs with its own
HOME; its check for other Orcas of the same user is off inside it, so a person's own screen
reader is never touched.
"""

import os
import re
import signal
import subprocess
import tempfile
import time

from session import Failure, Session, main_of, run

HERE = os.path.dirname(os.path.abspath(__file__))
TIMEOUT = 15  # seconds for Orca to say something; generous, only to catch a hang
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(\{[^{}]*\})?$")


class Listener:
    """Orca and what it needs, on a session's X server; `said` waits for its words."""

    def __init__(self, session):
        self.session = session
        self.home = tempfile.TemporaryDirectory()
        home = self.home.name
        self.groups = []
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

        bus = self.start(["dbus-daemon", "--session", "--nofork", "--print-address"], env, stdout=subprocess.PIPE)
        env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().decode().strip()
        self.env = env
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env)
        self.start(["openbox", "--sm-disable"], env, stderr=subprocess.DEVNULL)
        self.log_path = f"{home}/speech.log"
        open(self.log_path, "w").close()
        self.heard = 0  # lines of speech already looked at
        self.orca_output = open(f"{home}/orca.out", "w")
        self.start(["/usr/bin/python3", os.path.join(HERE, "orca_wrapper.py"), self.log_path], env,
                   stdout=self.orca_output, stderr=subprocess.STDOUT)
        self.said("Screen reader on.")

    def start(self, command, env, **options):
        # A process group of its own, so that what it starts in turn (the buses' services,
        # Orca's speech-dispatcher) ends with it.
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, env=env, start_new_session=True, **options)
        self.groups.append(process)
        return process

    def speech(self):
        """Everything Orca has said, an utterance a line: `SPEECH OUTPUT: 'words' {voice}`."""
        with open(self.log_path, encoding="utf-8", errors="replace") as log:
            return [found.group(1) for found in map(SPOKEN.search, log) if found]

    def said(self, words, within=TIMEOUT):
        """Waits until Orca says something containing `words`, after what it said before."""
        deadline = time.monotonic() + within
        while True:
            spoken = self.speech()
            for index in range(self.heard, len(spoken)):
                if words in spoken[index]:
                    self.heard = index + 1
                    return spoken[index]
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
            self.key(character, f"{character} ")

    def close(self):
        for process in reversed(self.groups):
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            process.wait()
        # speech-dispatcher, spawned by Orca, leaves its own session.
        pid_file = os.path.join(self.session.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "pid",
                                "speech-dispatcher.pid")
        try:
            with open(pid_file) as pid:
                os.kill(int(pid.read()), signal.SIGKILL)
        except (OSError, ValueError):
            pass
        self.orca_output.close()
        self.home.cleanup()


def dismiss(session, listener, back_to):
    """Closes the message box Orca is reading by Return, once it has read its button; gives
    what Orca then says containing `back_to`."""
    listener.said("确定 push button")
    session.run("xdotool", "key", "Return")
    return listener.said(back_to)


def drive(session, listener, steps):
    """Plays the steps of an e2e.json; gives what was said at each step with a report."""
    reports = []
    for step in steps:
        mark = listener.heard
        if "type" in step:
            listener.type(step["type"])
        elif "dismiss" in step:
            dismiss(session, listener, step["dismiss"])
        elif "key" in step:
            listener.key(step["key"], step["says"])
        else:
            listener.said(step["says"])
        if "report" in step:
            reports.append(f"{step['report']} {listener.since(mark)}")
    return ", ".join(reports)


def check(calculator):
    checks = calculator.checks
    title, reading = checks["title"], checks["screen_reader"]
    session = Session()
    listener = None
    try:
        listener = Listener(session)
        app = session.start([calculator.program], env=dict(listener.env))
        listener.said(f"{title} frame")
        listener.said(f"{reading['first_box']} text")
        heard = drive(session, listener, reading["steps"])
        # A result spoken without its last character, as by a run of attributes too short.
        for result in reading["results_spoken_whole"]:
            cut = [words for words in listener.since(0) if words.startswith(result[:-1] + " selected")]
            if cut:
                raise Failure(f"{title}: the result {result!r} was spoken cut: {cut}")
        # The window manager has put the window into a frame of its own: found by its name.
        found = session.run("xdotool", "search", "--name", f"^{title}$").split()
        if not found:
            raise Failure(f"{title}: no window of that name")
        session.request_close(session.x.create_resource_object("window", int(found[0])))
        try:
            if app.wait(timeout=TIMEOUT) != 0:
                raise Failure(f"{title}: ended with status {app.returncode}")
        except subprocess.TimeoutExpired:
            raise Failure(f"{title}: still running {TIMEOUT} s after the close request")
        print(f"PASS {calculator.name} with Orca: {heard}")
    finally:
        if listener:
            listener.close()
        session.close()


if __name__ == "__main__":
    run(main_of(check))
