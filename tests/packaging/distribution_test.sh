#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the project as a distribution or a user does, from a clean tree with CMake's
# default generator (Unix Makefiles) and no options: one program first on its own, then
# everything. Installs it into a staging root, makes the Debian package from that, and
# passes the package through lintian and the installed programs through hardening-check,
# failing on any error or warning. Last, it builds the package again from a copy of the
# tree in another folder, with the same SOURCE_DATE_EPOCH (as Debian's builders set it; the
# last commit's time when unset), and the two packages must be the same bit for bit.
#   distribution_test.sh [BUILD_DIR]      (default build/distribution)
# BUILD_DIR is emptied first only when this test made it, as its marker file shows, or it is
# empty: any other folder is left as it is, and the test stops.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/distribution}

fail() { echo "FAIL $*" >&2; exit 1; }

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || date +%s)
fi
export SOURCE_DATE_EPOCH

marker=.made-by-distribution-test
if [ -e "$build" ]; then
  [ -f "$build/$marker" ] || [ -z "$(ls -A "$build")" ] \
    || fail "$build was not made by this test and is not empty: it is left as it is"
  rm -rf "$build"
fi
mkdir -p "$build"
touch "$build/$marker"
build=$(cd "$build" && pwd)
# lintian's scratch files (mldbm-elf-*) in the build, not in /tmp.
mkdir -p "$build/tmp"
cmake -S . -B "$build" >/dev/null
grep -q '^CMAKE_GENERATOR:INTERNAL=Unix Makefiles$' "$build/CMakeCache.txt" || fail "the default generator is not Unix Makefiles"
# As many jobs as the test command gives it (its share of the machine), else one a core.
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
first=$(head -n 1 "$build/calculators.tsv" | cut -f1)
cmake --build "$build" --target "$first" -j "$jobs" >/dev/null
cmake --build "$build" -j "$jobs" >/dev/null
stage=$build/stage
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
(cd "$build" && cpack -G DEB -B "$build/package" >/dev/null)
deb=$(ls "$build"/package/*.deb)

# lintian: no error and no warning (information and pedantic notes pass).
report=$(TMPDIR=$build/tmp lintian --fail-on none "$deb" 2>&1 | grep -v '^running with root privileges' || true)
if grep -qE '^[EW]: ' <<<"$report"; then
  echo "$report" >&2
  fail "lintian found errors or warnings in $(basename "$deb")"
fi

# hardening-check, without control-flow protection, which Debian 12's C start-up files
# cannot give. Its fortify line says "no" also when fortification is on and the compiler
# has proved every copy in bounds, so that no checked call is left to find; that line is
# taken as a pass when every object of the build was compiled with _FORTIFY_SOURCE. Its
# stack clash line says "unknown, no -fstack-clash-protection instructions found": it looks
# for the probes that the flag adds only to a function whose frame is larger than a page
# or of variable size, and the programs have none. That line is not a "no", so it passes,
# and every object must have been compiled with the flag. Debian 13's hardening-check also
# reports branch protection, which is arm64's pointer authentication and branch target
# marks (PAC and BTI): on amd64 there is nothing of the kind to give, and its "no" there is
# not applicable.
not_applicable='^$'
[ "$(dpkg --print-architecture)" != amd64 ] || not_applicable='Branch Protection: no'
for program in $(cut -f4 "$build/calculators.tsv"); do
  program=$stage/usr/bin/$(basename "$program")
  result=$(hardening-check --nocfprotection "$program" || true)
  echo "$result"
  others=$(grep -E ': no' <<<"$result" | grep -v 'Control flow integrity' \
    | grep -v 'Fortify Source functions: no, only unprotected functions found!' | grep -v "$not_applicable" || true)
  [ -z "$others" ] || fail "hardening-check: $others"
done
for flag in -D_FORTIFY_SOURCE=2 -fstack-clash-protection; do
  without=$(find "$build" -name flags.make -path '*/CMakeFiles/*' -exec grep -L -- "$flag" {} + || true)
  [ -z "$without" ] || fail "compiled without $flag: $without"
done

# Again, from the same files in another folder: the same package, bit for bit.
again=$build/again
mkdir -p "$again/source"
if git rev-parse --git-dir >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$again/source"
else
  tar --exclude=./build -cf - . | tar -xf - -C "$again/source"
fi
cmake -S "$again/source" -B "$again/build" -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$again/build" -j "$jobs" >/dev/null
(cd "$again/build" && cpack -G DEB -B "$again/package" >/dev/null)
cmp "$deb" "$again"/package/*.deb || fail "the package is not reproducible: built again in $again it differs"

echo "PASS distribution build: Unix Makefiles from a clean tree, staged install, $(basename "$deb") lintian-clean," \
  "hardened, and the same bit for bit when built again elsewhere (SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH)"
