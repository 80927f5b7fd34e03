#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build under a scratch prefix and makes the Debian package from it, then
# checks that both hold the programs, launchers, icons, metainfo, manual pages, copyright
# and changelog, that the package depends on the Qt libraries and the fonts and recommends
# Qt's Wayland plug-in, and that the launchers and metainfo validate; and that a software
# centre's catalogue, as appstreamcli compose makes it, takes both without a complaint and
# with their 64 and 128 px icons.
#   package_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL $*" >&2; exit 1; }

expected=(
  bin/tessel bin/dravik
  share/applications/org.tworesistor.Tessel.desktop share/applications/org.tworesistor.Dravik.desktop
  share/metainfo/org.tworesistor.Tessel.metainfo.xml share/metainfo/org.tworesistor.Dravik.metainfo.xml
  share/icons/hicolor/{32x32,48x48,64x64,128x128,256x256}/apps/org.tworesistor.{Tessel,Dravik}.png
  share/icons/hicolor/scalable/apps/org.tworesistor.{Tessel,Dravik}.svg
  share/man/man1/tessel.1.gz share/man/man1/dravik.1.gz
  share/doc/tworesistor-calculators/copyright share/doc/tworesistor-calculators/changelog.gz
)

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
for file in "${expected[@]}"; do
  [ -f "$scratch/prefix/$file" ] || fail "cmake --install left out $file"
done
desktop-file-validate "$scratch"/prefix/share/applications/*.desktop
appstreamcli validate --no-net --strict "$scratch"/prefix/share/metainfo/*.xml >/dev/null \
  || appstreamcli validate --no-net --strict "$scratch"/prefix/share/metainfo/*.xml

composed=$(appstreamcli compose --no-net --no-color --print-report=full --prefix=/ --origin=tworesistor \
  --result-root="$scratch/catalogue" "$scratch/prefix" 2>&1) || fail "appstreamcli compose: $composed"
if grep -qiE '^ *[EWI]:|error|warning' <<<"$composed"; then
  fail "appstreamcli compose complains: $composed"
fi
for id in org.tworesistor.Tessel org.tworesistor.Dravik; do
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
for needed in libqt6widgets6 libqt6svg6 libqt6gui6 libqt6core6 fonts-arphic-gbsn00lp fonts-arphic-gkai00mp; do
  grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed: $depends"
done
recommends=$(dpkg-deb --field "$deb" Recommends)
grep -q qt6-wayland <<<"$recommends" || fail "the package does not recommend qt6-wayland: $recommends"
echo "PASS install and package: $(basename "$deb"), Depends: $depends"
