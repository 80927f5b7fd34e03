#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The project on a Debian release as a person would meet it there, run as root on a Debian
# machine:
#   tests/release/release_test.sh [RELEASE]             (trixie, Debian 13, by default)
#   tests/release/release_test.sh --package DEB RELEASE
# 1. Makes a fresh root of RELEASE with debootstrap (minbase and git: what a machine that
#    has a clone of the project has) and runs the README's test command natively in it.
# 2. Installs the Debian package that run built (or DEB, with --package, which does only
#    this) into a second fresh root, as a person would with apt, starts each program there
#    at QT_SCALE_FACTOR 1, 1.5 and 2 on an X server outside that root, photographs it from
#    outside, and checks that its circuit picture is drawn: nothing installed for the tests
#    hides a missing dependency of the package.
# The mirror is the one of this machine's own apt sources. The bare root is kept between
# runs in $RELEASE_ROOT_CACHE (default /var/cache/tworesistor-roots), and copied for each
# use: a root a test has changed is never used again. The working roots, their logs and
# the photographs are in build/release-RELEASE/; every mount and process ends with the test.
set -euo pipefail
cd "$(dirname "$0")/../.."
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

# The first archive (not the security one) of this machine's apt sources.
archives() {
  cat /etc/apt/sources.list.d/*.sources 2>/dev/null | sed -n 's/^URIs: *//p' | tr ' ' '\n'
  cat /etc/apt/sources.list 2>/dev/null | sed -n 's/^deb \(\[[^]]*\] \)\?\([^ ]*\) .*/\2/p'
  true
}
mirror=$(archives | grep -v security | head -n 1 || true)
[ -n "$mirror" ] || fail "no Debian mirror in this machine's apt sources"

base=$cache/$release-minbase
if [ ! -x "$base/usr/bin/git" ]; then
  echo "release test: making a bare $release root from $mirror"
  mkdir -p "$cache"
  fresh=$(mktemp -d "$cache/.$release-XXXXXX")
  debootstrap --variant=minbase --include=git,ca-certificates "$release" "$fresh" "$mirror" \
    >"$cache/$release-debootstrap.log" 2>&1 || { rm -rf "$fresh"; fail "debootstrap: see $cache/$release-debootstrap.log"; }
  rm -rf "$base"
  mv "$fresh" "$base"
fi

mounts=()
pids=()
xvfb=
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -z "$xvfb" ] || { kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; }
  local i
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount -R -l "${mounts[i]}" 2>/dev/null || true; done
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# A fresh copy of the bare root at $1, with what a running system gives a program.
make_root() {
  local root=$1
  umount -R -l "$root"/{proc,sys,dev,tmp} 2>/dev/null || true
  rm -rf "$root"
  mkdir -p "$(dirname "$root")"
  cp -a "$base" "$root"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  mount -t proc proc "$root/proc" && mounts+=("$root/proc")
  mount --rbind /sys "$root/sys" && mount --make-rslave "$root/sys" && mounts+=("$root/sys")
  mount --rbind /dev "$root/dev" && mount --make-rslave "$root/dev" && mounts+=("$root/dev")
  mount -t tmpfs tmpfs "$root/tmp" && mounts+=("$root/tmp")
}

# A command in root $1, with an environment of its own.
root_env=(/usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8
  TERM=dumb)
in_root() { chroot "$1" "${root_env[@]}" "${@:2}"; }
# The same, run in the background as the process $! names, so that it can be ended.
in_root_background() { exec chroot "$1" "${root_env[@]}" "${@:2}"; }

# 1. The README's test command in a fresh root.
tests=$work/tests
if [ -z "$deb" ]; then
  make_root "$tests"
  git clone --quiet --no-hardlinks "$PWD" "$tests/src"
  echo "release test: scripts/test in a fresh $release root (log: $work/tests.log)"
  started=$(date +%s)
  if ! in_root "$tests" bash -c 'cd /src && scripts/test --native' >"$work/tests.log" 2>&1; then
    tail -n 60 "$work/tests.log" >&2
    fail "scripts/test failed in the $release root: see $work/tests.log"
  fi
  echo "release test: scripts/test passed in $release in $(($(date +%s) - started)) s"
  grep -h ' soak: \|^PASS ' "$work/tests.log" || true
  mkdir -p "$work/package"
  cp "$tests"/src/build/distribution/package/*.deb "$work/package/"
  deb=$(ls "$work"/package/*.deb)
  calculators=$tests/src/build/ci/calculators.tsv
else
  calculators=$PWD/build/ci/calculators.tsv
fi

# 2. The package alone in another fresh root, photographed from outside it.
user=$work/user
make_root "$user"
cp "$deb" "$user/tmp/"
in_root "$user" bash -c "apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q /tmp/$(basename "$deb")" \
  >"$work/install.log" 2>&1 || fail "the package did not install: see $work/install.log"

display_file=$work/display
rm -f "$display_file"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
[ -s "$display_file" ] || fail "Xvfb did not start"
display=:$(cat "$display_file")
mkdir -p "$user/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$user/tmp/.X11-unix" && mounts+=("$user/tmp/.X11-unix")

# The picture box's area in a photograph at Qt scale $2, from the program's e2e.json ($1).
picture_area() {
  /usr/bin/python3 -c 'import json, sys
left, top, width, height = (round(twips / 15 * float(sys.argv[2])) for twips in json.load(open(sys.argv[1]))["controls"]["Picture1"])
print(f"{width - 4}x{height - 4}+{left + 2}+{top + 2}")' "$1" "$2"
}

[ -f "$calculators" ] || fail "no list of calculators: $calculators (build/ci is made by scripts/test)"
while IFS=$'\t' read -r program _ part path; do
for scale in 1 1.5 2; do
  checks=tests/$part/e2e.json
  title=$(/usr/bin/python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["title"])' "$checks")
  install -d -m 700 "$user/tmp/runtime"
  in_root_background "$user" env DISPLAY="$display" QT_SCALE_FACTOR=$scale XDG_RUNTIME_DIR=/tmp/runtime \
    "/usr/bin/$(basename "$path")" >"$work/$program-$scale.log" 2>&1 &
  pids+=($!)
  window=$(DISPLAY=$display timeout 20 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1) || true
  [ -n "$window" ] || fail "$program did not show its window: see $work/$program-$scale.log"
  sleep 1 # the first paint
  photo=$work/$program-$scale.png
  DISPLAY=$display import -window "$window" "$photo"
  # A drawn circuit has its grid, wires, resistors and labels, antialiased, in the box; a
  # blank box has a colour or two.
  colours=$(convert "$photo" -crop "$(picture_area "$checks" $scale)" +repage -unique-colors -format '%w' info:)
  [ "$colours" -ge 16 ] || fail "$program at scale $scale shows a blank circuit picture ($colours colours): $photo"
  echo "PASS $program from the $release package at scale $scale: its picture drawn in $colours colours ($photo)"
  kill "${pids[-1]}" 2>/dev/null || true
  wait "${pids[-1]}" 2>/dev/null || true
  # Its window gone from the server too, so that the next search finds the next one.
  for _ in $(seq 50); do
    DISPLAY=$display xdotool search --name "^$title\$" >/dev/null 2>&1 || break
    sleep 0.1
  done
done
done <"$calculators"
