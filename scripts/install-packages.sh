#!/usr/bin/env bash
# Installs the Debian packages named as arguments, those not installed yet,
# with their recommendations. Every script that needs a package asks here.
set -euo pipefail

missing=()
for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
((${#missing[@]})) || exit 0

sudo=
[ "$(id -u)" -ne 0 ] && sudo=sudo
# Another apt-get may hold the lock for a while (a desktop's updater).
apt=($sudo apt-get -o DPkg::Lock::Timeout=600)
echo "Installing: ${missing[*]}"
"${apt[@]}" update -qq
DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y -qq "${missing[@]}"
