#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for N seconds
# (default 60) from a copy of its seed inputs, with the options of its
# fuzz_X.options file (max_len), one target per core at a time; the seeds are
# left untouched.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
bash scripts/install-packages.sh clang libclang-rt-14-dev

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLETTRANE_FUZZ=ON -DLETTRANE_GUI=OFF -DLETTRANE_BENCH=OFF >/dev/null
# The targets, as fuzz/CMakeLists.txt lists them in the build folder.
mapfile -t targets <build-fuzz/fuzz/fuzz_targets.txt
[ "${#targets[@]}" -gt 0 ] || { echo "no fuzz target listed" >&2; exit 1; }
cmake --build build-fuzz -j"$(nproc)" --target $(for t in "${targets[@]}"; do echo "fuzz_$t fuzz_${t}_replay"; done)

# The [libfuzzer] section of an options file as libFuzzer flags:
# "max_len = 100000" gives -max_len=100000.
options() {
    awk -F'=' '/^\[/ { section = $0; next }
        section == "[libfuzzer]" && NF == 2 {
            gsub(/[ \t\r]/, "", $1); gsub(/[ \t\r]/, "", $2); print "-" $1 "=" $2 }' "$1"
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# One target: its campaign from a copy of its seeds, then its seeds replayed.
fuzz_one() {
    local t=$1 flags
    mkdir -p "$work/$t"
    cp -r "fuzz/corpus/$t/." "$work/$t/"
    mapfile -t flags < <(options "build-fuzz/fuzz/fuzz_$t.options")
    echo "fuzz_$t: ${seconds}s ${flags[*]}"
    build-fuzz/fuzz/"fuzz_$t" "${flags[@]}" -max_total_time="$seconds" -print_final_stats=0 \
        "$work/$t" 2>"$work/$t.log" || { tail -40 "$work/$t.log"; return 1; }
    build-fuzz/fuzz/"fuzz_${t}_replay" "fuzz/corpus/$t"/* >/dev/null
}
# Each campaign takes one core: as many run side by side as there are cores,
# each for the whole of its time.
running=()
for t in "${targets[@]}"; do
    fuzz_one "$t" &
    running+=($!)
    if [ "${#running[@]}" -ge "$(nproc)" ]; then
        wait "${running[0]}" || exit 1
        running=("${running[@]:1}")
    fi
done
for pid in "${running[@]}"; do
    wait "$pid" || exit 1
done
echo "fuzzing: no failure"
