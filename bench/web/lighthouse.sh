#!/usr/bin/env bash
# Lighthouse on the built web page (see lighthouse.mjs): installs Lighthouse 12
# from npm (bench/web/package-lock.json) and Chromium when missing, builds the
# page when it is not built.
#   bash bench/web/lighthouse.sh [build-web] [runs]
set -euo pipefail
cd "$(dirname "$0")/../.."

bash scripts/install-packages.sh chromium
dossier=${1:-build-web}
[ -f "$dossier/sw.js" ] || bash scripts/web.sh
npm ci --prefix bench/web --no-audit --no-fund --loglevel=error
npm ci --prefix tests/web --no-audit --no-fund --loglevel=error
node bench/web/lighthouse.mjs "$dossier" "${2:-5}"
