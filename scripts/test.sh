#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the native suite,
# then the libraries without Qt cross-built for 64-bit ARM under QEMU, the
# web edition (the module under Node, the page in headless Chromium), the
# Debian package, and the library for other programs (C, Python, JavaScript).
# Extra arguments go to the native build's CMake.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/build.sh "$@"
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j"$(nproc)"

# Each of these steps keeps its own build folder.
env -u BUILD_DIR bash scripts/test-arm64.sh
env -u BUILD_DIR bash scripts/test-web.sh
env -u BUILD_DIR bash scripts/test-package.sh
env -u BUILD_DIR bash scripts/test-library.sh
