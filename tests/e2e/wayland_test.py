#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Each program comes up natively on Wayland: started with QT_QPA_PLATFORM=wayland on its
own headless Weston compositor, it asks for a top-level window with the exact title of its
e2e.json and its application id (seen in the client's protocol log, WAYLAND_DEBUG=client),
and is still running a second later. Every process the test starts is ended, and its
scratch folder removed, however the test ends.

    wayland_test.py BUILD_DIR
"""

import os
import queue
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


if __name__ == "__main__":
    run(main_of(check))
