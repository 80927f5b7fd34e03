# SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Working roots for the release test, sourced by it after scripts/stages.sh: each a copy of a
# bare root, with what a booted system gives a program mounted in it, and removed only once
# nothing is mounted anywhere below it, so that a removal can never reach the host's /dev,
# /proc or /sys.

root_mounts=() # what was mounted in the roots, in order

# The first archive (not the security one) of this machine's apt sources.
root_mirror() {
  {
    cat /etc/apt/sources.list.d/*.sources 2>/dev/null | sed -n 's/^URIs: *//p' | tr ' ' '\n'
    cat /etc/apt/sources.list 2>/dev/null | sed -n 's/^deb \(\[[^]]*\] \)\?\([^ ]*\) .*/\2/p'
  } | grep -v security | head -n 1 || true
}

# bare_root RELEASE BASE: makes BASE, a bare root of RELEASE, with debootstrap from this
# machine's mirror, unless it is there: minbase and git, what a machine that has a clone of
# the project has. Kept between runs and never changed by one; its / is 0755.
bare_root() {
  local release=$1 base=$2 mirror fresh
  if [ ! -x "$base/usr/bin/git" ]; then
    mirror=$(root_mirror)
    [ -n "$mirror" ] || { echo "FAIL no Debian mirror in this machine's apt sources" >&2; return 1; }
    stage_begin "$release: a bare root made with debootstrap"
    mkdir -p "$(dirname "$base")"
    fresh=$(mktemp -d "$(dirname "$base")/.$release-XXXXXX")
    chmod 0755 "$fresh"
    logged "$base-debootstrap.log" \
      debootstrap --variant=minbase --include=git,ca-certificates "$release" "$fresh" "$mirror" \
      || { rm -rf "$fresh"; return 1; }
    rm -rf "$base"
    mv "$fresh" "$base"
    stage_end
  fi
  chmod 0755 "$base" # as a root made before it was set so
}

# root_mount ROOT_PATH MOUNT_ARGUMENTS...: mounts at ROOT_PATH and keeps it to undo.
root_mount() {
  local target=$1
  shift
  mount "$@" "$target"
  root_mounts+=("$target")
}

# make_root BASE ROOT: a fresh copy of BASE at ROOT, its / as a booted system's (0755: a
# root from mktemp is 0700, which only root may enter), with /proc, /sys, /dev and a /tmp.
make_root() {
  local base=$1 root=$2
  remove_root "$root"
  mkdir -p "$(dirname "$root")"
  cp -a "$base" "$root"
  chmod 0755 "$root"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  root_mount "$root/proc" -t proc proc
  root_mount "$root/sys" --rbind /sys && mount --make-rslave "$root/sys"
  root_mount "$root/dev" --rbind /dev && mount --make-rslave "$root/dev"
  root_mount "$root/tmp" -t tmpfs tmpfs
}

# mounted_below ROOT: every mount point at or below ROOT, one a line.
mounted_below() {
  awk -v root="$1" '$5 == root || index($5, root "/") == 1 { print $5 }' /proc/self/mountinfo
}

# unmount_below ROOT: undoes the mounts made below ROOT, the last first; one that is busy
# is detached, so that nothing reaches it through ROOT any more.
unmount_below() {
  local root=$1 i
  for ((i = ${#root_mounts[@]} - 1; i >= 0; i--)); do
    case ${root_mounts[i]} in
      "$root" | "$root"/*)
        if [ -n "$(mounted_below "${root_mounts[i]}")" ]; then
          umount -R "${root_mounts[i]}" 2>/dev/null || umount -R -l "${root_mounts[i]}"
        fi
        ;;
    esac
  done
}

# remove_root ROOT: undoes the mounts made there, then deletes ROOT, on its own file system
# only; if anything is still mounted below it (a mount made by someone else), it says so
# and deletes nothing.
remove_root() {
  local root=$1 left
  [ -e "$root" ] || return 0
  unmount_below "$root"
  left=$(mounted_below "$root")
  if [ -n "$left" ]; then
    echo "FAIL still mounted below $root, so nothing there is deleted:" $left >&2
    return 1
  fi
  rm -rf --one-file-system "$root"
}
