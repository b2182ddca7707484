#!/usr/bin/env bash
# Configures and builds into ${BUILD_DIR:-build}; extra arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLETTRANE_WERROR="${LETTRANE_WERROR:-OFF}" "$@"
cmake --build "$build_dir" -j"$(nproc)"
