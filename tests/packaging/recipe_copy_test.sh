#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's recipe for a new calculator, run as it stands on a copy of the tree's files,
# makes a program whose pages, launcher and metainfo are still Tessel's wherever a rename
# does not reach: own_texts_check.py must refuse it and name each of those texts, while it
# takes the shipped calculators' own. A copy whose launcher and metainfo were not renamed
# at all is refused for every name in them.
#   recipe_copy_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
check=$source_dir/tests/packaging/own_texts_check.py

fail() { echo "FAIL $*" >&2; exit 1; }

tree=$scratch/tree
mkdir -p "$tree/tests"
cp -r "$source_dir"/{parallel,assets,packaging} "$tree"
cp -r "$source_dir/tests/parallel" "$tree/tests"
# The shell blocks of the numbered steps of the README's "Adding a calculator" (those
# indented under a step), in order, as a reader pastes them.
awk '/^## / { inside = ($0 == "## Adding a calculator") }
     inside && /^   ```sh$/ { block = 1; next }
     inside && /^   ```$/ { block = 0; next }
     inside && block { sub(/^   /, ""); print }' "$source_dir/README.md" >"$scratch/recipe.sh"
[ -s "$scratch/recipe.sh" ] || fail "the README's \"Adding a calculator\" has no shell block"
(cd "$tree" && bash -euo pipefail "$scratch/recipe.sh") || fail "the recipe did not run: $(cat "$scratch/recipe.sh")"

# The tree's packaging files where an install puts them, for the calculators listed.
installed() {
  local prefix=$1 listing=$2 id executable
  mkdir -p "$prefix"/share/{man/man1,man/zh_CN/man1,applications,metainfo}
  while IFS=$'\t' read -r _ id _ executable; do
    executable=$(basename "$executable")
    cp "$tree/packaging/$executable.1" "$prefix/share/man/man1/"
    cp "$tree/packaging/zh_CN/$executable.1" "$prefix/share/man/zh_CN/man1/"
    cp "$tree/packaging/$id.desktop" "$prefix/share/applications/"
    cp "$tree/packaging/$id.metainfo.xml.in" "$prefix/share/metainfo/$id.metainfo.xml"
  done <"$listing"
}

printf '%s\t%s\t%s\t%s\n' Tessel org.tworesistor.Tessel parallel bin/tessel Dravik org.tworesistor.Dravik divider \
  bin/dravik >"$scratch/shipped.tsv"
installed "$scratch/shipped" "$scratch/shipped.tsv"
/usr/bin/python3 -B "$check" "$scratch/shipped" "$scratch/shipped.tsv" >/dev/null \
  || fail "the shipped calculators' own texts were refused"

# Refused, with every complaint in $2 (a line each) among what it says.
refused() {
  local prefix=$1 expected=$2 said line
  if said=$(/usr/bin/python3 -B "$check" "$prefix" "$scratch/three.tsv" 2>&1); then
    fail "own_texts_check.py took the copy: $said"
  fi
  while IFS= read -r line; do
    grep -qxF "FAIL $line" <<<"$said" || fail "own_texts_check.py did not say \"$line\"; it said:
$said"
  done <<<"$expected"
}

{ cat "$scratch/shipped.tsv"; printf '%s\t%s\t%s\t%s\n' Ohmic org.tworesistor.Ohmic series bin/ohmic; } \
  >"$scratch/three.tsv"
installed "$scratch/copy" "$scratch/three.tsv"
refused "$scratch/copy" "\
Ohmic: the English manual page's title line '.TH TESSEL 1 2026-12-24 \"Ohmic 1.0.0\" \"User Commands\"' is not OHMIC's, of Ohmic
Ohmic: the Chinese manual page's title line '.TH TESSEL 1 2026-12-24 \"Ohmic 1.0.0\" \"用户命令\"' is not OHMIC's, of Ohmic
Ohmic: the formula 'RX = 1 / (1/R1 + 1/R2)' is Tessel's: 'RX = 1 / (1/R1 + 1/R2)'
Ohmic: the Chinese NAME is Tessel's: 'ohmic - 计算两个电阻并联后的阻值'
Ohmic: the launcher's Name is Tessel's: 'Ohmic Parallel Resistor Calculator'
Ohmic: the launcher's Name[zh_CN] is Tessel's: 'Ohmic 并联电阻计算器'
Ohmic: the launcher's GenericName is Tessel's: 'Parallel Resistor Calculator'
Ohmic: the launcher's GenericName[zh_CN] is Tessel's: '并联电阻计算器'
Ohmic: the launcher's Comment[zh_CN] is Tessel's: '由两个已知量算出并联电路中的 R1、R2 或并联后的阻值 RX'
Ohmic: the launcher's Keywords[zh_CN] is Tessel's: '电阻;并联;阻值;欧姆;电子;'
Ohmic: the metainfo's name [zh_CN] is Tessel's: 'Ohmic 并联电阻计算器'
Ohmic: the metainfo's summary [zh_CN] is Tessel's: '计算两个电阻并联后的阻值'"

cp "$tree/packaging/org.tworesistor.Tessel.desktop" "$scratch/copy/share/applications/org.tworesistor.Ohmic.desktop"
cp "$tree/packaging/org.tworesistor.Tessel.metainfo.xml.in" \
  "$scratch/copy/share/metainfo/org.tworesistor.Ohmic.metainfo.xml"
refused "$scratch/copy" "\
Ohmic: the launcher org.tworesistor.Ohmic.desktop has Exec=tessel, not ohmic
Ohmic: the launcher org.tworesistor.Ohmic.desktop has Icon=org.tworesistor.Tessel, not org.tworesistor.Ohmic
Ohmic: the launcher org.tworesistor.Ohmic.desktop has StartupWMClass=Tessel, not Ohmic
Ohmic: the launcher org.tworesistor.Ohmic.desktop has Name=Tessel Parallel Resistor Calculator, which is not Ohmic's
Ohmic: the metainfo org.tworesistor.Ohmic.metainfo.xml has <id>org.tworesistor.Tessel</id>, not org.tworesistor.Ohmic
Ohmic: the metainfo org.tworesistor.Ohmic.metainfo.xml has <name>Tessel</name>, not Ohmic
Ohmic: the metainfo org.tworesistor.Ohmic.metainfo.xml has <launchable>org.tworesistor.Tessel.desktop</launchable>, not org.tworesistor.Ohmic.desktop
Ohmic: the metainfo org.tworesistor.Ohmic.metainfo.xml has <binary>tessel</binary>, not ohmic"
echo "PASS the recipe's copy is refused until its texts are its own; the shipped calculators' are taken"
