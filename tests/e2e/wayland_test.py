#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Each program comes up natively on Wayland: started with QT_QPA_PLATFORM=wayland on its
own headless Weston compositor, it asks for a top-level window with the exact title of its
e2e.json and its application id (seen in the client's protocol log, WAYLAND_DEBUG=client),
and is still running a second later. Where Wayland fails at start, it says so in its own
one line and ends with status 1. Every process the test starts is ended, and its scratch
folder removed, however the test ends.

    wayland_test.py BUILD_DIR
"""

import os
import queue
import socket
import subprocess
import threading
import time

from session import TIMEOUT, Failure, Processes, main_of, run

STAYS_UP = 1.0


def lines_of(stream, into):
    for line in iter(stream.readline, ""):
        into.put(line)


def check(calculator):
    title = calculator.checks["title"]
    with Processes() as processes:
        runtime_dir = processes.folder("runtime")
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime_dir, TMPDIR=processes.folder("tmp"))
        env.pop("DISPLAY", None)
        socket = "wayland-e2e"
        weston = processes.start(["weston", "--backend=headless-backend.so", f"--socket={socket}", "--idle-time=0"],
                                 env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + TIMEOUT
        while not os.path.exists(os.path.join(runtime_dir, socket)):
            if weston.poll() is not None or time.monotonic() > deadline:
                raise Failure("weston did not start")
            time.sleep(0.05)

        app_env = dict(env, WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM="wayland", WAYLAND_DEBUG="client")
        app = processes.start([calculator.program], env=app_env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                              text=True, errors="replace")
        log = queue.Queue()
        threading.Thread(target=lines_of, args=(app.stderr, log), daemon=True).start()

        wanted = {f'set_title("{title}")', f'set_app_id("{calculator.id}")'}
        seen = set()
        while seen != wanted:
            left = deadline - time.monotonic()
            if left <= 0:
                raise Failure(f"{title}: no top-level window asked for with {wanted - seen} within {TIMEOUT} s")
            try:
                line = log.get(timeout=left)
            except queue.Empty:
                continue
            if "error" in line and "xdg" in line:
                raise Failure(f"{title}: protocol error: {line.strip()}")
            seen |= {w for w in wanted if w in line}
        time.sleep(STAYS_UP)
        if app.poll() is not None:
            raise Failure(f"{title}: ended with status {app.returncode} after asking for its window")
        print(f"PASS {title} on Wayland: asked for its window as {calculator.id} and stayed up")


def accept_and_close(listening):
    while True:
        try:
            connection, _ = listening.accept()
        except OSError:
            return  # closed: the check is over
        connection.close()


# Tries of a start that fails, each: Qt's Wayland thread races start-up to the end.
TRIES = 5


def start_that_fails(calculator, env):
    """Starts the program with `env` until it ends, or shows its window on the X display env
    names, or TIMEOUT seconds have passed: (status, what it said), "a window", or None."""
    title = calculator.checks["title"]
    app = subprocess.Popen([calculator.program], env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                           stderr=subprocess.PIPE, text=True, start_new_session=True)
    deadline = time.monotonic() + TIMEOUT
    try:
        while time.monotonic() < deadline:
            if app.poll() is not None:
                return app.returncode, app.communicate()[1]
            if "DISPLAY" in env and subprocess.run(
                    ["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"], env=env, capture_output=True,
                    timeout=TIMEOUT).stdout.strip():
                return "a window"
            time.sleep(0.05)
        return None
    finally:
        if app.poll() is None:
            app.kill()
            app.communicate()


def check_failed_starts(calculator):
    """With a Wayland socket that accepts and closes (where Qt 6.4's Wayland thread ends the
    process with no word of the program's, and Qt 6.8 aborts), alone or beside a working X
    display in a session that says it is Wayland's (where Qt 6.8 falls back on X and shows
    the window), and there with Qt's Wayland threads held up (where Qt 6.4's main thread
    came to the window first and crashed, now and then on a busy machine); and with
    QT_QPA_PLATFORM=wayland and no compositor beside a working X display (where Qt aborts
    after six lines of its own): the program's one line and status 1, every time, or in the
    session that says it is Wayland's the window."""
    name = os.path.basename(calculator.program)
    with Processes() as processes:
        runtime_dir = processes.folder("runtime")
        listening = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        listening.bind(os.path.join(runtime_dir, "wayland-broken"))
        listening.listen(16)
        threading.Thread(target=accept_and_close, args=(listening,), daemon=True).start()
        try:
            # -noreset: with no client of the test's own on it, the server would reset after each
            # try's program leaves, and refuse the next one's connection while it does.
            x = processes.start_x_server("-noreset")
            base = {k: v for k, v in os.environ.items()
                    if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE")}
            base.update(XDG_RUNTIME_DIR=runtime_dir, TMPDIR=processes.folder("tmp"))
            broken = f"{name}: cannot connect to the Wayland display wayland-broken\n"
            # Preloaded ahead of the sanitizers' runtime, which would refuse to start behind it.
            held_up = {"LD_PRELOAD": os.environ.get(
                "SLOW_WAYLAND_THREAD", os.path.join(os.path.dirname(calculator.program), "..", "tests",
                                                    "libslow_wayland_thread.so"))}
            if "ASAN_OPTIONS" in base:
                held_up["ASAN_OPTIONS"] = base["ASAN_OPTIONS"] + ":verify_asan_link_order=0"
            cases = (("a socket that accepts and closes", {"WAYLAND_DISPLAY": "wayland-broken"}, broken),
                     ("that socket in a Wayland session beside a working X display",
                      {"WAYLAND_DISPLAY": "wayland-broken", "XDG_SESSION_TYPE": "wayland", "DISPLAY": x}, broken),
                     ("that socket and Qt's Wayland threads held up, as on a busy machine",
                      dict(held_up, WAYLAND_DISPLAY="wayland-broken", XDG_SESSION_TYPE="wayland", DISPLAY=x), broken),
                     ("QT_QPA_PLATFORM=wayland and no compositor beside a working X display",
                      {"QT_QPA_PLATFORM": "wayland", "DISPLAY": x},
                      f"{name}: cannot open a window: no Wayland display (WAYLAND_DISPLAY)\n"))
            for what, env, wanted in cases:
                for _ in range(TRIES):
                    ended = start_that_fails(calculator, dict(base, **env))
                    if ended == "a window" and "XDG_SESSION_TYPE" in env:
                        continue  # Qt 6.8 falls back on the working X display: as good
                    if ended != (1, wanted):
                        raise Failure(f"{name} with {what}: ended as {ended}, not with status 1 and {wanted!r}")
        finally:
            listening.close()
    print(f"PASS {name} where Wayland fails at start, {len(cases)} ways, {TRIES} tries each: status 1 and its one line "
          "(or its window, where Qt falls back on X)")


def check_each(calculator):
    check(calculator)
    check_failed_starts(calculator)


if __name__ == "__main__":
    run(main_of(check_each))
