#!/usr/bin/env bash
# An installed copy keeps its settings in XDG_CONFIG_HOME. Installed into a
# fresh prefix, the window restores "Septante" from the file there at start-up,
# which rewrites that file, and it writes nothing beside itself, in its
# working folder or in its home.
# Usage: test_copie_installee.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1
build=$2

work=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$work/prefix" >/dev/null
mkdir -p "$work/config/Lettrane" "$work/home" "$work/cwd"
ini=$work/config/Lettrane/Lettrane.ini
# The comment goes at the first rewrite, which shows that one happened.
printf '; avant\r\n[GENERAL]\r\nCHECK_VERSION=0\r\nONGLET=2\r\nV70=1\r\n' >"$ini"
printf '[GENERAL]\r\nCHECK_VERSION=0\r\nONGLET=2\r\nV70=1\r\n\r\n' >"$work/attendu"
listing() { (cd "$work" && find prefix home cwd | sort); }
listing >"$work/avant"

# No update check (CHECK_VERSION=0), so nothing leaves the machine.
(cd "$work/cwd" && exec env -u XDG_CONFIG_HOME XDG_CONFIG_HOME="$work/config" HOME="$work/home" \
    QT_QPA_PLATFORM=offscreen "$work/prefix/bin/lettrane") &
pid=$!
for _ in $(seq 300); do
    cmp -s "$ini" "$work/attendu" && break
    kill -0 "$pid" 2>/dev/null || fail "lettrane ended before it rewrote $ini"
    sleep 0.1
done
kill -TERM "$pid"
wait "$pid" 2>/dev/null || true
pid=

cmp "$ini" "$work/attendu" || fail "$ini was not rewritten as expected: $(od -c "$ini")"
[ "$(ls -A "$work/config/Lettrane")" = Lettrane.ini ] || fail "other files beside $ini"
listing >"$work/apres"
diff "$work/avant" "$work/apres" || fail "files written outside the configuration folder"
echo "installed copy: settings read and rewritten in XDG_CONFIG_HOME only"
