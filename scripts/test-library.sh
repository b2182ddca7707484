#!/usr/bin/env bash
# CI: the library for other programs, each edition installed in a clean place
# and tested there: the Debian packages liblettrane1 and liblettrane-dev
# (lintian, their files, the exported symbols, the README's C example built
# with pkg-config and with find_package), the Python wheel in a fresh venv
# (pytest, offline), the npm tarball in an empty project (node --test,
# offline; its example also bundled for browsers by esbuild). Shares
# ${BUILD_DIR:-build-package}/ with scripts/test-package.sh; the npm package
# builds in build-js/, the wheel lands in build-python/.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(lintian pkg-config python3-build python3-setuptools python3-wheel python3-venv
    python3-pytest python3-dev emscripten)
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
bash scripts/install-packages.sh "${packages[@]}"

fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# What each example prints, as the README shows it.
check_example() { # name, output, expected
    [ "$2" = "$3" ] || fail "$1 printed:"$'\n'"$2"$'\n'"instead of:"$'\n'"$3"
    grep -qF -- "$(head -1 <<<"$3")" README.md || fail "README.md lacks the output of $1"
}

# --- C: the Debian packages (only what changed is built again), and the
# library's objects in one archive for the wheel.
pkgdir=${BUILD_DIR:-build-package}
log=$(BUILD_DIR=$pkgdir bash scripts/package.sh 2>&1) || { echo "$log"; fail "packaging"; }
cmake --build "$pkgdir" -j"$(nproc)" --target lettrane_pic >/dev/null
version=$(<"$pkgdir/VERSION")
arch=$(dpkg --print-architecture)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
lib=$pkgdir/liblettrane1_${version}_$arch.deb
dev=$pkgdir/liblettrane-dev_${version}_$arch.deb
usrlib=./usr/lib/$multiarch
diff <(printf '%s\n' ./usr/share/doc/liblettrane1/{changelog.gz,copyright} \
        $usrlib/liblettrane.so.{1,1.0.0} | sort) \
    <(dpkg-deb -c "$lib" | awk '$1 !~ /^d/ {print $6}' | sort) ||
    fail "$lib does not hold exactly the expected files"
diff <(printf '%s\n' ./usr/include/lettrane.h ./usr/share/doc/liblettrane-dev/{changelog.gz,copyright} \
        $usrlib/liblettrane.so $usrlib/pkgconfig/lettrane.pc \
        $usrlib/cmake/Lettrane/Lettrane{Config,ConfigVersion,Targets,Targets-relwithdebinfo}.cmake | sort) \
    <(dpkg-deb -c "$dev" | awk '$1 !~ /^d/ {print $6}' | sort) ||
    fail "$dev does not hold exactly the expected files"
lint=$(lintian --fail-on error,warning "$lib" "$dev" 2>&1) || { echo "$lint"; fail "lintian"; }
grep -v '^running with root privileges' <<<"$lint" || true

root=$work/racine
dpkg -x "$lib" "$root"
dpkg -x "$dev" "$root"
bash tests/lib/test_symboles.sh "$root/usr/lib/$multiarch/liblettrane.so.1" lib/lettrane.h
python3 tests/lib/dans_readme.py README.md lib/exemple.c
expected_c="mille neuf cent septante et un euros et huitante centimes
un dinar tunisien et quinze millimes
-3 Seuls les nombres entiers de 1 ou plus ont un ordinal..."
# shellcheck disable=SC2046 # pkg-config's flags are words
cc -std=c99 -Wall -Wextra -Werror -pedantic lib/exemple.c \
    $(PKG_CONFIG_PATH="$root/usr/lib/$multiarch/pkgconfig" pkg-config --cflags --libs lettrane) \
    -o "$work/exemple"
check_example "the C example (pkg-config)" \
    "$(LD_LIBRARY_PATH="$root/usr/lib/$multiarch" "$work/exemple")" "$expected_c"
cmake -S tests/lib/installe -B "$work/cmake" -DCMAKE_PREFIX_PATH="$root/usr" \
    -DEXEMPLE="$PWD/lib/exemple.c" >/dev/null
cmake --build "$work/cmake" >/dev/null
check_example "the C example (find_package)" \
    "$(LD_LIBRARY_PATH="$root/usr/lib/$multiarch" "$work/cmake/exemple")" "$expected_c"
# The checking example, against the installed library too.
python3 tests/lib/dans_readme.py README.md lib/verifier.c
# shellcheck disable=SC2046 # pkg-config's flags are words
cc -std=c99 -Wall -Wextra -Werror -pedantic lib/verifier.c \
    $(PKG_CONFIG_PATH="$root/usr/lib/$multiarch/pkgconfig" pkg-config --cflags --libs lettrane) \
    -o "$work/verifier"
check_example "the C checking example" \
    "$(LD_LIBRARY_PATH="$root/usr/lib/$multiarch" "$work/verifier")" \
    "1:17: désaccord « mille trois cents euros » valent 1300,00 EUR, les chiffres 1200,00 EUR
2:25: orthographe « mille cinq cent euros » → « mille cinq cents euros »
2 constats"

# --- Python: the wheel, into a fresh venv that sees Debian's pytest.
rm -rf build-python python/build
log=$(LETTRANE_ARCHIVE="$PWD/$pkgdir/lib/liblettrane_pic.a" \
    /usr/bin/python3 -m build --wheel --no-isolation --outdir build-python python 2>&1) ||
    { echo "$log"; fail "the wheel"; }
wheel=$(echo build-python/lettrane-"$version"-cp310-abi3-*.whl)
/usr/bin/python3 -m venv --system-site-packages "$work/venv"
"$work/venv/bin/pip" install --quiet --no-index --no-cache-dir "$wheel"
mkdir "$work/python"
cp python/tests/test_lettrane.py python/exemple.py python/verifier.py "$work/python/"
(cd "$work/python" && "$work/venv/bin/python" -m pytest -q -p no:cacheprovider test_lettrane.py)
python3 tests/lib/dans_readme.py README.md python/exemple.py
check_example "the Python example" "$(cd "$work/python" && "$work/venv/bin/python" exemple.py)" \
    "mille neuf cent soixante et onze
deux millions d'euros et cinquante centimes
huitante francs et zéro centime
première
trois virgule quatorze
21e
Seuls les nombres entiers de 1 ou plus ont un ordinal..."
python3 tests/lib/dans_readme.py README.md python/verifier.py
check_example "the Python checking example" \
    "$(cd "$work/python" && "$work/venv/bin/python" verifier.py)" \
    '{"ligne": 1, "colonne": 17, "sorte": "desaccord", "chiffres": "1200,00 EUR", "lettres": "mille trois cents euros", "valeur": "1300,00 EUR", "correction": null, "raison": ""}
{"ligne": 2, "colonne": 25, "sorte": "orthographe", "chiffres": null, "lettres": "mille cinq cent euros", "valeur": "1500,00 EUR", "correction": "mille cinq cents euros", "raison": "« cinq cent » → « cinq cents » (accord de cent)"}'

# --- JavaScript: the npm tarball, into an empty project; without fetch(),
# loading could not fetch anything even if it tried.
emcmake cmake -S js -B build-js -DLETTRANE_WERROR="${LETTRANE_WERROR:-OFF}" >/dev/null
cmake --build build-js -j"$(nproc)" >/dev/null
rm -f build-js/lettrane-*.tgz
(cd build-js/paquet && npm pack --silent --pack-destination .. >/dev/null)
tarball=$(echo "$PWD"/build-js/lettrane-*.tgz)
mkdir "$work/js"
echo '{"private": true, "type": "module"}' >"$work/js/package.json"
(cd "$work/js" && npm install --offline --no-audit --no-fund --loglevel=error "$tarball")
cp js/tests/lettrane.test.mjs js/exemple.mjs js/verifier.mjs "$work/js/"
(cd "$work/js" && node --no-experimental-fetch --test)
python3 tests/lib/dans_readme.py README.md js/exemple.mjs
expected_js="mille neuf cent soixante et onze
deux millions d'euros et cinquante centimes
huitante francs et zéro centime
première
Seuls les nombres entiers de 1 ou plus ont un ordinal..."
check_example "the JavaScript example" "$(cd "$work/js" && node --no-experimental-fetch exemple.mjs)" \
    "$expected_js"
python3 tests/lib/dans_readme.py README.md js/verifier.mjs
check_example "the JavaScript checking example" \
    "$(cd "$work/js" && node --no-experimental-fetch verifier.mjs)" \
    '{"ligne":1,"colonne":17,"sorte":"desaccord","chiffres":"1200,00 EUR","lettres":"mille trois cents euros","valeur":"1300,00 EUR","correction":null,"raison":""}
{"ligne":2,"colonne":25,"sorte":"orthographe","chiffres":null,"lettres":"mille cinq cent euros","valeur":"1500,00 EUR","correction":"mille cinq cents euros","raison":"« cinq cent » → « cinq cents » (accord de cent)"}'
# The same bundled for browsers (esbuild from js/tests/bundler's lock file),
# run where Node's Buffer is gone as in a browser.
npm ci --prefix js/tests/bundler --no-audit --no-fund --loglevel=error
(cd "$work/js" && "$OLDPWD/js/tests/bundler/node_modules/.bin/esbuild" exemple.mjs --bundle \
    --format=esm --platform=browser --outfile=paquet.mjs --log-level=warning)
check_example "the JavaScript example bundled" "$(cd "$work/js" && node --no-experimental-fetch \
    --input-type=module -e "delete globalThis.Buffer; await import('./paquet.mjs')")" "$expected_js"

for f in "$lib" "$dev" "$wheel" "$tarball"; do
    echo "$(basename "$f"): $(stat -c %s "$f") bytes"
done
