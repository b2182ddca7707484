#!/usr/bin/env bash
# The library's Python module next to num2words, and its npm package next to
# n2words 4.0.0, on the same values: calls per second and their wrong words.
# Takes the wheel and the tarball that scripts/test-library.sh leaves in
# build-python/ and build-js/; installs num2words from Debian and n2words
# from npm (only to time them) into build-bench/.
#   bash bench/bibliotheque.sh [N]
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-packages.sh python3-num2words python3-venv
[ -e build-js/paquet/package.json ] && compgen -G 'build-python/*.whl' >/dev/null ||
    bash scripts/test-library.sh
rm -rf build-bench
mkdir -p build-bench/js
/usr/bin/python3 -m venv --system-site-packages build-bench/venv
build-bench/venv/bin/pip install --quiet --no-index build-python/lettrane-*.whl
echo '{"private": true}' >build-bench/js/package.json
(cd build-bench/js && npm install --no-audit --no-fund --loglevel=error n2words@4.0.0 \
    "$(echo "$OLDPWD"/build-js/lettrane-*.tgz)")

(cd build-bench && venv/bin/python ../bench/python/bench_num2words.py "$@")
echo
node bench/js/bench_n2words.mjs build-bench/js "$@"
