#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
# SPDX-License-Identifier: GPL-3.0-or-later
# How many Debian packages the README's two commands install on a fresh machine, as the
# README gives them: counted in a copy of the release test's bare root of each release
# (minbase and git, what a machine that has a clone of the project has), where
# scripts/install-deps runs first for the run command, then for the test command. Run as
# root, by hand when the package lists change; the test command does not run it.
#   tests/release/count_packages.sh [RELEASE...]      (bookworm and trixie by default)
set -euo pipefail
cd "$(dirname "$0")/../.."
# shellcheck source=scripts/stages.sh
. scripts/stages.sh
# shellcheck source=tests/release/roots.sh
. tests/release/roots.sh
[ "$(id -u)" -eq 0 ] || { echo "FAIL needs root, for debootstrap, chroot and mounts" >&2; exit 1; }
[ $# -gt 0 ] || set -- bookworm trixie
cache=${RELEASE_ROOT_CACHE:-/var/cache/tworesistor-roots}
work=$PWD/build/count-packages
root=
cleanup() {
  [ -z "$root" ] || remove_root "$root" || true
}
trap cleanup EXIT

installed() {
  chroot "$root" dpkg-query -W -f='${db:Status-Abbrev}\n' | grep -c '^ii'
}

for release in "$@"; do
  base=$cache/$release-minbase
  bare_root "$release" "$base"
  root=$work/$release
  make_root "$base" "$root"
  mkdir -p "$root/src/scripts"
  cp scripts/install-deps "$root/src/scripts/"
  bare=$(installed)
  for mode in run test; do
    logged "$work/$release-$mode.log" chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin \
      /src/scripts/install-deps "$mode"
    declare "after_$mode=$(installed)"
  done
  # shellcheck disable=SC2154 # after_run and after_test, declared above
  echo "$release: the bare root has $bare packages; the run command adds $((after_run - bare)), the test command $((after_test - after_run)) more"
  remove_root "$root"
  root=
done
