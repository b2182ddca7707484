#!/usr/bin/env bash
# Builds the web edition into build-web/ (installing Emscripten when missing)
# and prints the page to open. Extra arguments go to CMake. Any static web
# server can serve the folder; the page also works opened from disk.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-packages.sh cmake make emscripten librsvg2-bin

emcmake cmake -S web -B build-web -DLETTRANE_WERROR="${LETTRANE_WERROR:-OFF}" "$@" >/dev/null
cmake --build build-web -j"$(nproc)"
echo "The page: $PWD/build-web/index.html"
