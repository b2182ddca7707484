#!/usr/bin/env bash
# Installs what is missing, builds, and starts Lettrane. The window needs a
# desktop session (an X11 or Wayland display).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
# Web pages open through xdg-open, which falls back on $BROWSER on a desktop
# with no environment of its own.
bash scripts/install-packages.sh xdg-utils
bash scripts/build.sh
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "Built. Lettrane is a window: run build/ui/lettrane from a desktop session." >&2
    exit 1
fi
exec build/ui/lettrane
