#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a libFuzzer target for a bounded time with its whole output in LOG, and prints only its
# summary (what it started from, how many inputs it ran, its final statistics: ctest keeps it
# in its own log of a passing test), or the whole log when the target fails, so that
# thousands of progress lines bury no result:
#   bounded_run.sh LOG TARGET [libFuzzer options and corpus...]
set -uo pipefail
log=$1
shift
"$@" >"$log" 2>&1
status=$?
if [ "$status" -ne 0 ]; then
  cat "$log"
  echo "FAIL $(basename "$1") ended with status $status; its output is above and in $log"
  exit "$status"
fi
grep -E '^(INFO: seed corpus|INFO: -max_total_time|Done [0-9]+ runs|stat::)' "$log"
