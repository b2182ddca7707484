#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for N seconds
# (default 60) from a copy of its seed inputs; the seeds are left untouched.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
bash scripts/install-packages.sh clang libclang-rt-14-dev

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLETTRANE_FUZZ=ON -DLETTRANE_GUI=OFF -DLETTRANE_BENCH=OFF >/dev/null
targets=$(sed -n 's/^lettrane_add_fuzzer(\([a-z_]*\).*/\1/p' fuzz/CMakeLists.txt)
cmake --build build-fuzz -j"$(nproc)" --target $(for t in $targets; do echo "fuzz_$t fuzz_${t}_replay"; done)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for t in $targets; do
    mkdir -p "$work/$t"
    cp -r "fuzz/corpus/$t/." "$work/$t/"
    echo "fuzz_$t: ${seconds}s"
    build-fuzz/fuzz/"fuzz_$t" -max_total_time="$seconds" -print_final_stats=0 "$work/$t" 2>"$work/$t.log" \
        || { tail -40 "$work/$t.log"; exit 1; }
    build-fuzz/fuzz/"fuzz_${t}_replay" "fuzz/corpus/$t"/* >/dev/null
done
echo "fuzzing: no failure"
