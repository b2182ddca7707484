#!/usr/bin/env bash
# lettrane-cli --verifier on generated French prose, next to `wc -w` on the
# same file as the yardstick of one linear scan: CPU seconds (user + system),
# best of three, the throughput they give, and the peak resident memory on a
# small file and a large one (it should not grow with the file).
#
#   bash bench/verifier.sh [MEGAOCTETS_PETIT] [MEGAOCTETS_GRAND]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD_DIR:-build}
cmake --build "$build" --target lettrane-cli prose_au_hasard >/dev/null
cli=$build/cli/lettrane-cli
small=${1:-10}
large=${2:-200}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The best of three: "cpu-seconds peak-KB".
mesurer() {
    local best="" t
    for _ in 1 2 3; do
        /usr/bin/time -o "$work/temps" -f '%U %S %M' "$@" >/dev/null 2>&1 || true
        t=$(tail -1 "$work/temps" | awk '{printf "%.2f %s\n", $1 + $2, $3}')
        best=$(printf '%s\n%s\n' "$best" "$t" | awk 'NF' | sort -n | head -1)
    done
    echo "$best"
}

for mo in "$small" "$large"; do
    "$build/bench/prose_au_hasard" "$mo" >"$work/prose.txt"
    octets=$(stat -c %s "$work/prose.txt")
    read -r cpu kb <<<"$(mesurer "$cli" --verifier "$work/prose.txt")"
    read -r wcpu wkb <<<"$(mesurer wc -w "$work/prose.txt")"
    printf '%5d MB  --verifier %6.2f s CPU %7.1f MB/s %7d KB peak   wc -w %6.2f s %7.1f MB/s\n' \
        "$mo" "$cpu" "$(awk -v o="$octets" -v s="$cpu" 'BEGIN{print o/1e6/(s>0?s:0.01)}')" "$kb" \
        "$wcpu" "$(awk -v o="$octets" -v s="$wcpu" 'BEGIN{print o/1e6/(s>0?s:0.01)}')"
    rm -f "$work/prose.txt"
done
