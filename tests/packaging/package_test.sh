#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build under a scratch prefix and makes the Debian package from it, then
# checks that both hold each calculator's program, launcher, icons, metainfo and manual pages
# in English and Chinese (the calculators are those of the build's calculators.tsv), and the
# copyright and changelog; that no program has a run path; that the launchers ask for
# startup notification, their drawn icons keep a margin of 8 px in 256, and the metainfo
# says the window is in Chinese; that the package depends on the Qt libraries and the fonts
# and recommends Qt's Wayland plug-in, and that the launchers and metainfo validate; that a
# software centre's catalogue, as appstreamcli compose makes it, takes every calculator
# without a complaint and with its 64 and 128 px icons; and that the manual pages and the
# metainfo read as they should (docs_check.py), and that each calculator's are its own
# (own_texts_check.py).
#   package_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL $*" >&2; exit 1; }

ids=()
expected=(share/doc/tworesistor-calculators/copyright share/doc/tworesistor-calculators/changelog.gz)
while IFS=$'\t' read -r _ id _ path; do
  ids+=("$id")
  expected+=("bin/$(basename "$path")" "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
    share/icons/hicolor/{32x32,48x48,64x64,128x128,256x256}/apps/"$id.png"
    "share/icons/hicolor/scalable/apps/$id.svg" "share/man/man1/$(basename "$path").1.gz"
    "share/man/zh_CN/man1/$(basename "$path").1.gz")
done <"$build/calculators.tsv"
[ ${#ids[@]} -gt 0 ] || fail "$build/calculators.tsv lists no calculator"

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
for file in "${expected[@]}"; do
  [ -f "$scratch/prefix/$file" ] || fail "cmake --install left out $file"
done
desktop-file-validate "$scratch"/prefix/share/applications/*.desktop
# No run path, in the build tree or installed: the programs link only system libraries, and
# a run path's empty entry is the current folder, which the loader would search first.
while IFS=$'\t' read -r _ _ _ path; do
  for program in "$build/$path" "$scratch/prefix/bin/$(basename "$path")"; do
    paths=$(readelf --dynamic "$program" | grep -E '\((RPATH|RUNPATH)\)' || true)
    [ -z "$paths" ] || fail "$program has a run path: $paths"
  done
done <"$build/calculators.tsv"
# The manual pages as man renders them, and the metainfo's Chinese paragraphs, with no
# warning and no stray blank.
/usr/bin/python3 -B "$(dirname "$0")/docs_check.py" "$scratch/prefix"
# Each calculator's pages, launcher and metainfo are its own, not a copy's leftovers.
/usr/bin/python3 -B "$(dirname "$0")/own_texts_check.py" "$scratch/prefix" "$build/calculators.tsv"
for id in "${ids[@]}"; do
  # A launcher asks for the busy pointer, which the program ends as its window maps.
  grep -qx 'StartupNotify=true' "$scratch/prefix/share/applications/$id.desktop" \
    || fail "the launcher of $id does not ask for startup notification"
  # The launcher drawings keep a margin, as peers' icons do: 8 px at 256 and in proportion
  # below (the 32 px window icon is the form's own picture, as it is).
  for size in 48 64 128 256; do
    icon=$scratch/prefix/share/icons/hicolor/${size}x$size/apps/$id.png
    IFS='x+' read -r width height left top <<<"$(identify -format '%@' "$icon")"
    margin=$((size / 32))
    for side in "$left" "$top" $((size - left - width)) $((size - top - height)); do
      [ "$side" -ge "$margin" ] || fail "the $size px icon of $id comes within $side px of its edge, not $margin"
    done
  done
  # A person who reads no Chinese learns it before installing.
  grep -q 'is in simplified Chinese' "$scratch/prefix/share/metainfo/$id.metainfo.xml" \
    || fail "the metainfo of $id does not say that the window is in simplified Chinese"
done
# AppStream 1.0 warns that there is no homepage, and the project has no public address yet:
# that one warning is taken as information, which strict validation still reports, and it
# is the one report let pass. 0.16 neither warns of it nor knows its tag.
validate=(appstreamcli validate --no-net --strict)
if [ "$(appstreamcli --version | sed -n 's/^AppStream version: \([0-9]*\)\..*/\1/p')" -ge 1 ]; then
  validate+=(--override=url-homepage-missing=info)
fi
if ! validated=$("${validate[@]}" "$scratch"/prefix/share/metainfo/*.xml 2>&1); then
  others=$(grep -E '^ *[EWI]: ' <<<"$validated" | grep -vE '^ *I: [^ ]+ url-homepage-missing$' || true)
  [ -z "$others" ] && grep -q 'url-homepage-missing' <<<"$validated" \
    || fail "appstreamcli validate: $validated"
fi

composed=$(appstreamcli compose --no-net --no-color --print-report=full --prefix=/ --origin=tworesistor \
  --result-root="$scratch/catalogue" "$scratch/prefix" 2>&1) || fail "appstreamcli compose: $composed"
# The same missing homepage is compose's one hint that passes (AppStream 1.0, which colours
# its report even when told not to).
composed=$(sed 's/\x1b\[[0-9;]*m//g' <<<"$composed")
if grep -vE '^ *W: asv-url-homepage-missing$' <<<"$composed" | grep -qiE '^ *[EWI]:|error|warning'; then
  fail "appstreamcli compose complains: $composed"
fi
for id in "${ids[@]}"; do
  for size in 64x64 128x128; do
    [ -f "$scratch/catalogue/share/swcatalog/icons/tworesistor/$size/$id.png" ] \
      || fail "the catalogue has no $size icon of $id: $composed"
  done
done

(cd "$scratch" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/package" >/dev/null)
deb=$(ls "$scratch"/package/*.deb)
contents=$(dpkg-deb --contents "$deb")
for file in "${expected[@]}"; do
  grep -q " \./usr/$file\$" <<<"$contents" || fail "the package leaves out /usr/$file"
done
depends=$(dpkg-deb --field "$deb" Depends)
# Qt's SVG image plug-in, in whichever package holds it on this release.
svg_plugin=$(dpkg-query --search '*/qt6/plugins/imageformats/libqsvg.so' | cut -d: -f1)
for needed in libqt6widgets6 "$svg_plugin" libqt6gui6 libqt6core6 fonts-arphic-gbsn00lp fonts-arphic-gkai00mp; do
  grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed: $depends"
done
recommends=$(dpkg-deb --field "$deb" Recommends)
for wanted in qt6-wayland "fonts-noto-cjk | fonts-wqy-microhei | fonts-wqy-zenhei"; do
  grep -qF "$wanted" <<<"$recommends" || fail "the package does not recommend $wanted: $recommends"
done
echo "PASS install and package: $(basename "$deb"), Depends: $depends"
