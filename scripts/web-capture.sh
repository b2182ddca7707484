#!/usr/bin/env bash
# Redraws docs/app-web.png, the README's picture of the web page installed as
# an app: builds the page when needed, installs it into a fresh Chromium
# profile under a virtual X server, and captures its window. Not part of the
# build or the tests.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-packages.sh chromium xvfb x11-apps netpbm
[ -f build-web/sw.js ] || bash scripts/web.sh
npm ci --prefix tests/web --no-audit --no-fund --loglevel=error

export DISPLAY=:97
Xvfb "$DISPLAY" -screen 0 720x820x24 -nolisten tcp &
xvfb=$!
trap 'kill "$xvfb"' EXIT
sleep 1

coproc capture { node tests/web/capture-app.mjs build-web; }
read -r ligne <&"${capture[0]}"
[ "$ligne" = ready ] || { echo "capture-app.mjs: $ligne" >&2; exit 1; }
sleep 1
xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng -compression 9 > docs/app-web.png
echo >&"${capture[1]}"
wait "$capture_PID" || true
echo "docs/app-web.png"
