#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
# SPDX-License-Identifier: GPL-3.0-or-later
# A working root is deleted only once nothing is mounted below it: the mounts the release
# test made there are undone first and what they showed is left alone; a mount someone else
# made stops the removal, and nothing of the root, the mount or its files is deleted.
#   roots_test.sh SCRATCH_DIR        (as root, for mounts; exits 77 otherwise)
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: roots_test.sh SCRATCH_DIR" >&2; exit 2; }
cd "$(dirname "$0")/../.."
# shellcheck source=tests/release/roots.sh
. tests/release/roots.sh
[ "$(id -u)" -eq 0 ] || { echo "SKIP: needs root, for mounts"; exit 77; }

scratch=$(realpath -m "$1")
foreign=
finish() {
  [ -z "$foreign" ] || umount "$foreign" 2>/dev/null || true
  unmount_below "$scratch"
  rm -rf --one-file-system "$scratch"
}
trap finish EXIT
fail() { echo "FAIL $*" >&2; exit 1; }

rm -rf --one-file-system "$scratch"
mkdir -p "$scratch/host" "$scratch/root/dev" "$scratch/root/mnt"
echo kept >"$scratch/host/file"

# The root's own mount, as make_root makes one: undone, then the root deleted, and the
# files it showed are still there.
root_mount "$scratch/root/dev" --bind "$scratch/host"
remove_root "$scratch/root" || fail "a root with only its own mounts was not removed"
[ ! -e "$scratch/root" ] || fail "the root is still there after its removal"
[ -f "$scratch/host/file" ] || fail "removing the root deleted the files its own mount showed"

# A mount made by someone else: refused, and everything left as it was.
mkdir -p "$scratch/root/mnt"
echo root >"$scratch/root/own-file"
foreign=$scratch/root/mnt
mount --bind "$scratch/host" "$foreign"
if remove_root "$scratch/root" 2>"$scratch/said"; then
  fail "the root was removed with $foreign still mounted in it"
fi
grep -q "still mounted below $scratch/root" "$scratch/said" || fail "the refusal said: $(cat "$scratch/said")"
[ -f "$scratch/host/file" ] && [ -f "$foreign/file" ] || fail "the refused removal deleted the mounted files"
[ -f "$scratch/root/own-file" ] || fail "the refused removal deleted files of the root"
[ -n "$(mounted_below "$foreign")" ] || fail "the refused removal unmounted $foreign, which it did not mount"
echo "PASS a root is removed after its own mounts are undone, and not at all with another mount in it"
