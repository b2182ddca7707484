#!/usr/bin/env bash
# The manual page of lettrane-cli, written by hand, names exactly the long
# options that its --help names.
# Usage: test_page_lettrane_cli.sh LETTRANE_CLI PAGE
set -euo pipefail
options() { grep -o -- '--[a-z][a-z-]*' | sort -u; }
diff <("$1" --help | options) <(sed 's/\\-/-/g' "$2" | options) || {
    echo "FAIL: the options of --help (<) and of $2 (>) differ" >&2
    exit 1
}
