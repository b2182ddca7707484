#!/usr/bin/env bash
# Builds the Debian packages ${BUILD_DIR:-build-package}/lettrane_<version>_<arch>.deb,
# liblettrane1_… and liblettrane-dev_… (the C library and its development files)
# from what an install takes alone: no tests, benchmarks or fuzzers are built.
# Extra arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
# dpkg-shlibdeps computes the Depends line; CPack finds the programs with file.
bash scripts/install-packages.sh dpkg-dev file

# Debian's hardening flags, as its own package tools would give them.
flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
build_dir=${BUILD_DIR:-build-package}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_C_FLAGS="$(flags CPPFLAGS) $(flags CFLAGS)" \
    -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" -DCMAKE_SHARED_LINKER_FLAGS="$(flags LDFLAGS)" \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON -DLETTRANE_BENCH=OFF \
    -DLETTRANE_WERROR="${LETTRANE_WERROR:-OFF}" "$@" >/dev/null
cmake --build "$build_dir" -j"$(nproc)" --target lettrane_installables
(cd "$build_dir" && cpack -G DEB)
