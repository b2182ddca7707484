#!/usr/bin/env bash
# The web edition's step of CI: installs what it needs when missing
# (Emscripten, Chromium, Node.js and npm, playwright-core and axe-core from
# npm), builds the page into build-web/, then runs its tests: the WebAssembly
# module under Node on the shared table and on texts far past the input box,
# and the page in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(chromium)
# Node.js may come from elsewhere than Debian, with its own npm.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
bash scripts/install-packages.sh "${packages[@]}"

bash scripts/web.sh
npm ci --prefix tests/web --no-audit --no-fund --loglevel=error
LETTRANE_WEB_STRICT=1 ctest --test-dir build-web --output-on-failure -j"$(nproc)"
