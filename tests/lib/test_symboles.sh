#!/usr/bin/env bash
# The library exports exactly the functions that lettrane.h declares.
#   test_symboles.sh liblettrane.so lettrane.h
set -euo pipefail
bibliotheque=$1 entete=$2

declares=$(grep -oE '\blettrane_[a-z_]+\(' "$entete" | tr -d '(' | sort -u)
# The version node (LETTRANE_1) is an absolute symbol, not a function.
exporte=$(nm -D --defined-only "$bibliotheque" | awk '$2 != "A" {print $3}' | sed 's/@.*//' | sort -u)
if [ "$declares" != "$exporte" ]; then
    echo "FAIL: exported symbols differ from lettrane.h (< header, > library)" >&2
    diff <(echo "$declares") <(echo "$exporte") >&2
    exit 1
fi
echo "exported: $(echo $exporte)"
