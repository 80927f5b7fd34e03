# SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The test command's stages, for the scripts that source this: a line as each stage starts,
# and one as it ends, with its time and result. A tool's own output goes to a log, printed
# with the log's path only when the tool fails; ctest's own output is shown as it comes.

stage_name=
stage_started=0

stage_time() {
  local seconds=$1
  if [ "$seconds" -ge 60 ]; then
    printf '%d min %02d s' $((seconds / 60)) $((seconds % 60))
  else
    printf '%d s' "$seconds"
  fi
}

# stage_begin NAME: ends no stage; one stage is open at a time.
stage_begin() {
  stage_name=$1
  stage_started=$SECONDS
  echo "==> $stage_name"
}

# stage_end [RESULT]: ends the open stage, as passed unless RESULT says otherwise.
stage_end() {
  echo "<== $stage_name: ${1:-passed} in $(stage_time $((SECONDS - stage_started)))"
  stage_name=
}

# stage_failed: for an EXIT trap, the end line of a stage left open by a failure.
stage_failed() {
  [ -z "$stage_name" ] || stage_end FAILED
}

# stages_done WHAT STATUS: for an EXIT trap, ends a stage left open by a failure, then gives
# the last line of the whole run, with its result and time.
stages_done() {
  stage_failed
  local result=passed
  [ "$2" -eq 0 ] || result=FAILED
  echo "=== $1: $result in $(stage_time "$SECONDS")"
}

# stage_skipped NAME WHY
stage_skipped() {
  echo "--- $1: skipped, $2"
}

# logged LOG COMMAND...: runs COMMAND (a program, or a function of one command: in a longer
# function a failure would not end it here) with its output in LOG; when it fails, prints
# the log's last lines and its path, and gives its status.
logged() {
  local log=$1 status=0
  shift
  mkdir -p "$(dirname "$log")"
  "$@" >"$log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    tail -n 80 "$log" >&2
    echo "FAIL $1 (status $status): its whole output is in $log" >&2
  fi
  return "$status"
}

# stage LOG NAME COMMAND...: a stage of one command, its output logged as above; a LOG of
# "-" shows the output instead (ctest's).
stage() {
  local log=$1 name=$2
  shift 2
  stage_begin "$name"
  if [ "$log" = - ]; then
    "$@"
  else
    logged "$log" "$@"
  fi
  stage_end
}
