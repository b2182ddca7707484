#!/usr/bin/env bash
# Installs the Debian 12 packages that building and testing need, when missing.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev fonts-dejavu-core
    libgtest-dev libgmock-dev libbenchmark-dev libicu-dev
    libcurl4-openssl-dev
    libzip-dev libexpat1-dev zip poppler-utils
)

bash "$(dirname "$0")/install-packages.sh" "${packages[@]}"
