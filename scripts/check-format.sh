#!/usr/bin/env bash
# Fails when a C++ file of ours differs from what clang-format makes of it
# with the repository's .clang-format, and names the lines.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-packages.sh clang-format
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
echo "format: clean"
