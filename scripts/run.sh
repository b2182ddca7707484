#!/usr/bin/env bash
# Installs what is missing, builds, and starts Lettrane. The window needs a
# desktop session (an X11 or Wayland display).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/build.sh
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "Built. Lettrane is a window: run build/ui/lettrane from a desktop session." >&2
    exit 1
fi
exec build/ui/lettrane
