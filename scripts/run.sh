#!/usr/bin/env bash
# Installs what is missing, builds, and starts Lettrane.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/build.sh
if [ -x build/ui/lettrane ]; then
    exec build/ui/lettrane
fi
echo "Built the engine, its tests and benchmarks; the window is not there yet."
