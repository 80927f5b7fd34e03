#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The project on a Debian release as a person would meet it there, run as root on a Debian
# machine:
#   tests/release/release_test.sh [RELEASE]             (trixie, Debian 13, by default)
#   tests/release/release_test.sh --package DEB RELEASE
# 1. Makes a fresh root of RELEASE with debootstrap (minbase and git: what a machine that
#    has a clone of the project has) and runs the README's test command natively in it;
#    then the README's quick start (its clone and its run command), with no locale set,
#    until its window shows: the run command may say only its stage lines before it, and
#    neither the build nor the program may warn of the locale.
# 2. Installs the Debian package that run built (or DEB, with --package, which does only
#    this) into a second fresh root, as a person would with apt, starts each program there
#    at QT_SCALE_FACTOR 1, 1.5 and 2 on an X server outside that root, photographs it from
#    outside, and checks that its circuit picture is drawn: nothing installed for the tests
#    hides a missing dependency of the package.
#    The programs run there as an ordinary user of that root, with a runtime folder of
#    their own, as a person's desktop runs them.
# The mirror is the one of this machine's own apt sources. The bare root is kept between
# runs in $RELEASE_ROOT_CACHE (default /var/cache/tworesistor-roots), and copied for each
# use: a root a test has changed is never used again. The working roots, their logs and
# the photographs are in build/release-RELEASE/; a root is removed once its stage has
# passed, and kept when it fails. Every mount and process ends with the test. Prints a
# line as each stage starts and one as it ends; the tools' output is in the logs there.
set -euo pipefail
cd "$(dirname "$0")/../.."
# shellcheck source=scripts/stages.sh
. scripts/stages.sh
# shellcheck source=tests/release/roots.sh
. tests/release/roots.sh
deb=
if [ "${1:-}" = --package ]; then
  [ $# -eq 3 ] || { echo "usage: tests/release/release_test.sh [RELEASE | --package DEB RELEASE]" >&2; exit 2; }
  deb=$(realpath "$2")
  shift 2
fi
release=${1:-trixie}
cache=${RELEASE_ROOT_CACHE:-/var/cache/tworesistor-roots}
work=$PWD/build/release-$release

fail() { echo "FAIL $release: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || fail "needs root, for debootstrap, chroot and mounts"
for tool in debootstrap chroot Xvfb xdotool import; do
  command -v "$tool" >/dev/null || fail "needs $tool (scripts/install-deps installs it)"
done

pids=()
xvfb=
kept=()
cleanup() {
  local status=$?
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -z "$xvfb" ] || { kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; }
  local i
  for ((i = ${#root_mounts[@]} - 1; i >= 0; i--)); do umount -R -l "${root_mounts[i]}" 2>/dev/null || true; done
  stage_failed
  if [ "$status" -ne 0 ]; then
    for root in "${kept[@]}"; do [ ! -e "$root" ] || echo "$release: the failed stage's root is kept in $root" >&2; done
  fi
}
trap cleanup EXIT
trap 'exit 1' INT TERM

base=$cache/$release-minbase
bare_root "$release" "$base"

# A command in root $1, with an environment of its own, and the share of the machine's cores
# that the test command gives this stage, where it gives one.
shares=()
for share in CTEST_PARALLEL_LEVEL CMAKE_BUILD_PARALLEL_LEVEL; do
  [ -z "${!share:-}" ] || shares+=("$share=${!share}")
done
root_env=(/usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8
  TERM=dumb "${shares[@]}")
in_root() { chroot "$1" "${root_env[@]}" "${@:2}"; }
# A command of the ordinary user of root $1, run in the background as the process $! names,
# so that it can be ended.
as_person_background() {
  exec chroot --userspec=1000:1000 "$1" /usr/bin/env -i HOME=/home/person USER=person LOGNAME=person \
    PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 XDG_RUNTIME_DIR=/run/user/1000 "${@:2}"
}

# An X server outside the roots, whose socket each root that needs it is given.
display=
start_display() {
  [ -z "$display" ] || return 0
  local display_file=$work/display
  rm -f "$display_file"
  Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
  [ -s "$display_file" ] || fail "Xvfb did not start"
  display=:$(cat "$display_file")
}
give_display() {
  mkdir -p "$1/tmp/.X11-unix"
  root_mount "$1/tmp/.X11-unix" --bind /tmp/.X11-unix
}
# The caption of the program whose tests are in tests/$1.
caption() {
  /usr/bin/python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["title"])' "tests/$1/e2e.json"
}

# The README's quick start in the root of stage 1, as root, with no locale at all, as a
# fresh root has none: its clone (the address a path of this tree, bound into the root) and
# its run command, which builds and starts the first calculator, whose window shows. Before
# the window the run command says nothing but its stage lines, and neither the build nor
# the program warns of the locale. The runtime folder is one a login session would give.
run_the_quick_start() {
  stage_begin "$release: the README's quick start in that root, with no locale set"
  local part log=$work/run.log window quick_start clone run said
  part=$(head -n 1 "$tests/src/build/ci/calculators.tsv" | cut -f 3)
  quick_start=$(sed -n '/^## Quick start/,/^## /p' README.md | sed -n '/^```sh$/,/^```$/p')
  clone=$(grep '^git clone ' <<<"$quick_start" | sed 's/ *#.*//; s|ADDRESS|/mnt/tree|')
  run=$(grep '^scripts/run' <<<"$quick_start" | head -n 1 | sed 's/ *#.*//')
  [ -n "$clone" ] && [ -n "$run" ] || fail "the README's quick start has no clone or no run command"
  mkdir -p "$tests/mnt/tree"
  root_mount "$tests/mnt/tree" --bind -o ro "$PWD"
  # The tree may be another user's (the test run through sudo): git's ownership check
  # would refuse to clone from it.
  in_root "$tests" git config --global --add safe.directory /mnt/tree
  install -d -m 0700 "$tests/run/user/0"
  start_display
  give_display "$tests"
  chroot "$tests" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    TERM=dumb DISPLAY="$display" XDG_RUNTIME_DIR=/run/user/0 "${shares[@]}" \
    bash -c "cd /root && { $clone; } >/tmp/clone.log 2>&1 && exec $run" >"$log" 2>&1 &
  pids+=($!)
  # It builds the release first: a generous deadline.
  window=$(DISPLAY=$display timeout 1200 xdotool search --sync --onlyvisible --name "^$(caption "$part")\$" | head -n 1) \
    || true
  [ -n "$window" ] || {
    cat "$tests/tmp/clone.log" "$log" >&2
    fail "the quick start showed no window; the clone's and the run's output are above, the run's in $log"
  }
  kill "${pids[-1]}" 2>/dev/null || true
  wait "${pids[-1]}" 2>/dev/null || true
  if grep -qvE '^(==>|<==) ' "$log"; then
    cat "$log" >&2
    fail "the run command said more than its stage lines before the window; its output is above and in $log"
  fi
  # Its own output, and the logs of the tools it ran (moc and rcc run in the build).
  said=$(grep -l 'Detected locale' "$log" "$tests"/root/tworesistor/build/logs/*.log 2>/dev/null || true)
  if [ -n "$said" ]; then
    cat "$log" >&2
    fail "the quick start warned of the locale, in $said; its output is above"
  fi
  stage_end
}

# 1. The README's test command in a fresh root.
tests=$work/tests
mkdir -p "$work"
if [ -z "$deb" ]; then
  kept+=("$tests")
  make_root "$base" "$tests"
  git clone --quiet --no-hardlinks "$PWD" "$tests/src"
  # Its own stage lines and ctest's output, as they come; all of it is in tests.log.
  stage_begin "$release: scripts/test --native in a fresh root"
  in_root "$tests" bash -c 'cd /src && scripts/test --native' 2>&1 | tee "$work/tests.log" | sed -u "s/^/[$release] /"
  stage_end
  run_the_quick_start
  # What the next stage needs, and the logs, out of the root; then the root goes.
  rm -rf "$work/package" "$work/logs"
  mkdir -p "$work/package"
  cp "$tests"/src/build/distribution/package/*.deb "$work/package/"
  cp "$tests/src/build/ci/calculators.tsv" "$work/"
  cp -r "$tests/src/build/logs" "$work/logs"
  remove_root "$tests"
  deb=$(ls "$work"/package/*.deb)
  calculators=$work/calculators.tsv
else
  calculators=$PWD/build/ci/calculators.tsv
fi

# 2. The package alone in another fresh root, photographed from outside it.
user=$work/user
kept+=("$user")
stage_begin "$release: $(basename "$deb") installed with apt in a fresh root"
make_root "$base" "$user"
cp "$deb" "$user/tmp/"
logged "$work/install.log" in_root "$user" bash -c \
  "apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q /tmp/$(basename "$deb")"
# A person of that root, with the runtime folder a login gives, owned by them alone.
logged "$work/user.log" in_root "$user" useradd --create-home --uid 1000 --user-group --shell /bin/bash person
install -d -m 0700 -o 1000 -g 1000 "$user/run/user/1000"
[ "$(stat -c %a "$user")" = 755 ] || fail "the root's / is $(stat -c %a "$user"), not 755 as on a booted system"
stage_end

stage_begin "$release: each program photographed at scales 1, 1.5 and 2, run by that person"
start_display
give_display "$user"

# The picture box's area in a photograph at Qt scale $2, from where the description of the
# calculator in tests/$1 places it, as this machine's ci build prints it (the same commit).
picture_area() {
  "build/ci/tests/$1/control_places" | /usr/bin/python3 -c 'import json, sys
left, top, width, height = (round(twips / 15 * float(sys.argv[1])) for twips in json.load(sys.stdin)["Picture1"])
print(f"{width - 4}x{height - 4}+{left + 2}+{top + 2}")' "$2"
}

photographs=$work/photographs.log
: >"$photographs"
[ -f "$calculators" ] || fail "no list of calculators: $calculators (build/ci is made by scripts/test)"
while IFS=$'\t' read -r program _ part path; do
for scale in 1 1.5 2; do
  title=$(caption "$part")
  as_person_background "$user" DISPLAY="$display" QT_SCALE_FACTOR=$scale "/usr/bin/$(basename "$path")" \
    >"$work/$program-$scale.log" 2>&1 &
  pids+=($!)
  window=$(DISPLAY=$display timeout 20 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1) || true
  [ -n "$window" ] || fail "$program did not show its window: see $work/$program-$scale.log"
  # A drawn circuit has its grid, wires, resistors and labels, antialiased, in the box; a
  # blank box has a colour or two. Photographed until it is drawn, or 20 s have passed.
  photo=$work/$program-$scale.png
  colours=0
  for _ in $(seq 100); do
    DISPLAY=$display import -window "$window" "$photo"
    colours=$(convert "$photo" -crop "$(picture_area "$part" $scale)" +repage -unique-colors -format '%w' info:)
    [ "$colours" -lt 16 ] || break
    sleep 0.2
  done
  [ "$colours" -ge 16 ] || fail "$program at scale $scale shows a blank circuit picture ($colours colours): $photo"
  echo "PASS $program from the $release package at scale $scale: its picture drawn in $colours colours ($photo)" >>"$photographs"
  kill "${pids[-1]}" 2>/dev/null || true
  wait "${pids[-1]}" 2>/dev/null || true
  # Its window gone from the server too, so that the next search finds the next one.
  for _ in $(seq 50); do
    DISPLAY=$display xdotool search --name "^$title\$" >/dev/null 2>&1 || break
    sleep 0.1
  done
done
done <"$calculators"
remove_root "$user"
stage_end
