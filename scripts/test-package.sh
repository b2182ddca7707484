#!/usr/bin/env bash
# CI: builds the Debian package and checks it: exactly the expected files,
# the desktop entry and the AppStream file valid, no lintian error, and the
# programs run from the package unpacked into a temporary root.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-packages.sh lintian desktop-file-utils appstream binutils

fail() { echo "FAIL: $*" >&2; exit 1; }
log=$(BUILD_DIR=build-package bash scripts/package.sh 2>&1) || { echo "$log"; fail "packaging"; }
version=$(<build-package/VERSION)
deb=build-package/lettrane_${version}_$(dpkg --print-architecture).deb
id=fr.brevanne.lettrane

expected=(
    ./usr/bin/lettrane
    ./usr/bin/lettrane-cli
    ./usr/share/applications/$id.desktop
    ./usr/share/doc/lettrane/changelog.gz
    ./usr/share/doc/lettrane/copyright
    ./usr/share/icons/hicolor/16x16/apps/$id.png
    ./usr/share/icons/hicolor/32x32/apps/$id.png
    ./usr/share/icons/hicolor/48x48/apps/$id.png
    ./usr/share/icons/hicolor/scalable/apps/$id.svg
    ./usr/share/man/man1/lettrane.1.gz
    ./usr/share/man/man1/lettrane-cli.1.gz
    ./usr/share/metainfo/$id.metainfo.xml
)
diff <(printf '%s\n' "${expected[@]}" | sort) \
    <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}' | sort) ||
    fail "$deb does not hold exactly the expected files (< expected, > in the package)"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml"
grep -qx "Icon=$id" "$root/usr/share/applications/$id.desktop" || fail "Icon= is not $id"
grep -q "<id>$id</id>" "$root/usr/share/metainfo/$id.metainfo.xml" || fail "AppStream id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "$root/usr/share/metainfo/$id.metainfo.xml" || fail "AppStream launchable"
# Stripping keeps the version note the programs read back.
readelf -n "$root/usr/bin/lettrane" | grep -q "Lettrane" || fail "lettrane lost its version note"
lint=$(lintian --fail-on error "$deb" 2>&1) || { echo "$lint"; fail "lintian found errors"; }
grep -v '^running with root privileges' <<<"$lint" || true

words=$("$root/usr/bin/lettrane-cli" 21)
[ "$words" = "vingt et un" ] || fail "lettrane-cli 21 printed «$words»"
echo "package: $deb, $(stat -c %s "$deb") bytes"
dpkg-deb -f "$deb" Depends Recommends
