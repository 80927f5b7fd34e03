#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Debian's Orca, started for a test on a private X server and bus:

    orca_wrapper.py SPEECH_LOG [orca options...]

Orca refuses to start while any Orca of the same user runs, even one on another bus (a
person's own screen reader): here that check is off, so nothing else is ever ended, and no
--replace is used. What Orca speaks goes to SPEECH_LOG as its `SPEECH OUTPUT: '...'` lines,
a line at a time (its own --debug-file is written in large blocks).
"""

import sys

ORCA = "/usr/bin/orca"


def main():
    log_path, options = sys.argv[1], sys.argv[2:]
    # Orca's launcher run under another name defines its functions without starting.
    launcher = {"__name__": "orca_launcher", "__file__": ORCA}
    with open(ORCA, encoding="utf-8") as source:
        exec(compile(source.read(), ORCA, "exec"), launcher)
    launcher["otherOrcas"] = lambda: []

    from orca import debug
    debug.debugLevel = debug.LEVEL_INFO
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(log_path, "w", buffering=1, encoding="utf-8")
    sys.argv = ["orca"] + options
    return launcher["main"]()


if __name__ == "__main__":
    sys.exit(main())
