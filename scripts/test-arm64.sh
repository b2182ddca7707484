#!/usr/bin/env bash
# Cross-builds the libraries that need no Qt, with their tests, for 64-bit ARM
# Linux, and runs the tests under user-mode QEMU. Installs what it needs.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    cmake make
    g++-aarch64-linux-gnu libc6-arm64-cross
    qemu-user googletest
)

bash scripts/install-packages.sh "${packages[@]}"

build_dir=${BUILD_DIR:-build-arm64}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/aarch64-linux-gnu.cmake" \
    -DLETTRANE_WERROR="${LETTRANE_WERROR:-OFF}" \
    -DLETTRANE_GUI=OFF -DLETTRANE_BENCH=OFF "$@"
cmake --build "$build_dir" -j"$(nproc)"
ctest --test-dir "$build_dir" --output-on-failure -j"$(nproc)"
