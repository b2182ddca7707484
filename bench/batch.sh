#!/usr/bin/env bash
# The batch benchmark: N random values (default 10 million) in a file, written
# in words by lettrane-cli and by an ICU program to /dev/null, in the same
# run, next to the engine alone on the same values in memory. Two files: a
# mix whose count of digits is uniform from 1 to 15 (invoices and tables hold
# mostly small numbers), and values of 15 digits.
#
#   bash scripts/build.sh && bash bench/batch.sh [N]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD_DIR:-build}
n=${1:-10000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A command's CPU time on a file, in seconds (user + system): the figure that
# other work on the machine disturbs least.
seconds() {
    local fichier=$1
    shift
    { TIMEFORMAT='%3U %3S'; time "$@" <"$fichier" >/dev/null 2>&1; } 2>&1 | awk '{print $1 + $2}'
}

# The smaller of two numbers.
min() { awk -v a="$1" -v b="$2" 'BEGIN {print (a < b ? a : b)}'; }

# mesurer TITLE [DIGITS]: the best of three rounds, each of which runs the
# three programs one after the other, so that a machine whose speed drifts
# over the minutes slows them alike.
mesurer() {
    local fichier="$work/valeurs"
    "$build/bench/valeurs_au_hasard" "$n" ${2:-} >"$fichier"
    cat "$fichier" >/dev/null # into the page cache before any timing
    local cli=1e9 icu=1e9 memoire=1e9
    for _ in 1 2 3; do
        cli=$(min "$cli" "$(seconds "$fichier" "$build/cli/lettrane-cli")")
        icu=$(min "$icu" "$(seconds "$fichier" "$build/bench/icu_lettres")")
        memoire=$(min "$memoire" "$("$build/bench/moteur_en_memoire" "$fichier" | cut -d' ' -f1)")
    done
    awk -v n="$n" -v titre="$1" -v cli="$cli" -v icu="$icu" -v mem="$memoire" 'BEGIN {
        printf "%d values, %s, CPU time, best of three rounds:\n", n, titre
        printf "  lettrane-cli      %7.3f s  %7.1f ns per value\n", cli, cli * 1e9 / n
        printf "  ICU program       %7.3f s  %7.1f ns per value\n", icu, icu * 1e9 / n
        printf "  engine in memory  %7.3f s  %7.1f ns per value\n", mem, mem * 1e9 / n
        printf "lettrane-cli is %.1f times as fast as the ICU program, and takes %.2f times the engine'"'"'s in-memory time\n\n", icu / cli, cli / mem
    }'
}

mesurer "1 to 15 digits (uniform count)"
mesurer "15 digits" 15
