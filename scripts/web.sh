#!/usr/bin/env bash
# Builds the web edition into build-web/ (installing Emscripten when missing)
# and prints the page to open. Extra arguments go to CMake. Any static web
# server can serve the folder; the page also works opened from disk.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
for p in cmake make emscripten; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo=
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    echo "Installing: ${missing[*]}"
    $sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq "${missing[@]}"
fi

emcmake cmake -S web -B build-web -DLETTRANE_WERROR="${LETTRANE_WERROR:-OFF}" "$@" >/dev/null
cmake --build build-web -j"$(nproc)"
echo "The page: $PWD/build-web/index.html"
