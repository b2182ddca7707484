#!/usr/bin/env bash
# Long lines on lettrane-cli's standard input, through a pipe: one line of
# 80 MB of digits (over the 1 MiB limit, given back as it came), then 80
# lines just under the limit (each read as a number, and refused). Prints the
# CPU seconds (user, system) and peak resident memory of each, best of three
# by CPU time.
#
#   bash scripts/build.sh && bash bench/longue_ligne.sh [path/to/lettrane-cli]
set -euo pipefail
cd "$(dirname "$0")/.."

cli=${1:-${BUILD_DIR:-build}/cli/lettrane-cli}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

head -c 80000000 /dev/zero | tr '\0' 7 >"$work/une"
for _ in $(seq 80); do
    head -c $((1024 * 1024 - 1)) /dev/zero | tr '\0' 7
    echo
done >"$work/sous"

# The best of three: "user-seconds system-seconds peak-KB".
mesurer() {
    local best="" t
    for _ in 1 2 3; do
        t=$(cat "$1" | /usr/bin/time -f '%U %S %M' "$cli" --invalid=ignore 2>&1 >/dev/null |
            tail -1 | awk '{printf "%.2f %s %s %s\n", $1 + $2, $1, $2, $3}')
        best=$(printf '%s\n%s\n' "$best" "$t" | awk 'NF' | sort -n | head -1)
    done
    echo "${best#* }"
}

echo "$cli, --invalid=ignore, input through a pipe, best of three:"
read -r user sys kb <<<"$(mesurer "$work/une")"
printf '  one 80 MB line          %6.2f s user %6.2f s system %8d KB peak\n' "$user" "$sys" "$kb"
read -r user sys kb <<<"$(mesurer "$work/sous")"
printf '  80 lines of 1 MiB - 1   %6.2f s user %6.2f s system %8d KB peak\n' "$user" "$sys" "$kb"
