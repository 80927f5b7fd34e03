#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs COMMAND with DISPLAY naming a private Xvfb of its own, which ends with it:
#   on_private_x.sh COMMAND...
# The server picks its display number itself (-displayfd), as it claims it, so that any
# number of these run side by side; a number picked first and taken after, as xvfb-run
# --auto-servernum does, is a race two tests started together can lose. Its folder is
# made in TMPDIR, the test's own.
set -euo pipefail
folder=$(mktemp -d)
server=
finish() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$folder"
}
trap finish EXIT
trap 'exit 1' INT TERM
mkfifo "$folder/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$folder/display" >"$folder/xvfb.log" 2>&1 &
server=$!
# The number comes when the server listens; the pipe ends empty if the server dies first.
if ! read -r -t 60 number <"$folder/display"; then
  cat "$folder/xvfb.log" >&2
  echo "FAIL Xvfb gave no display number within 60 s; its output is above" >&2
  exit 1
fi
status=0
DISPLAY=:$number "$@" || status=$?
exit "$status"
