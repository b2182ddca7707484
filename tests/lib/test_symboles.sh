#!/usr/bin/env bash
# The library exports exactly the functions that lettrane.h declares, each in
# a version node: the first release's in LETTRANE_1, a later function in the
# node of the version that added it, so that a program linked against an
# older library keeps finding every symbol it names, and one that needs a
# newer function is refused at load time rather than when it calls it.
#   test_symboles.sh liblettrane.so lettrane.h
set -euo pipefail
bibliotheque=$1 entete=$2

declares=$(grep -oE '\blettrane_[a-z_]+\(' "$entete" | tr -d '(' | sort -u)
# The version node (LETTRANE_1) is an absolute symbol, not a function.
symboles=$(nm -D --defined-only "$bibliotheque" | awk '$2 != "A" {print $3}')
exporte=$(sed 's/@.*//' <<<"$symboles" | sort -u)
if [ "$declares" != "$exporte" ]; then
    echo "FAIL: exported symbols differ from lettrane.h (< header, > library)" >&2
    diff <(echo "$declares") <(echo "$exporte") >&2
    exit 1
fi
# Where each function added since the first release lives.
declare -A noeud=([lettrane_verifier]=LETTRANE_1.1)
while read -r symbole; do
    attendu=${noeud[${symbole%%@*}]:-LETTRANE_1}
    if [ "${symbole#*@@}" != "$attendu" ]; then
        echo "FAIL: $symbole is not in the version node $attendu" >&2
        exit 1
    fi
done <<<"$symboles"
# The first version's functions, which programs already call, are all there.
for ancien in lettrane_ecrire lettrane_ecrire_valeur lettrane_message lettrane_version; do
    grep -qx "$ancien" <<<"$exporte" || { echo "FAIL: $ancien is gone" >&2; exit 1; }
done
echo "exported: $(echo $exporte)"
