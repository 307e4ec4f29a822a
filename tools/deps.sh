#!/usr/bin/env bash
# Installs what the suite needs to build, test and run on Debian 12. Safe to run again.
set -euo pipefail
packages=(
    cmake ninja-build g++ lld pkg-config clang-format
    qt6-base-dev qt6-qpa-plugins libgl-dev
    libsqlite3-dev sqlite3
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    libxlsxwriter-dev libzip-dev libpugixml-dev
    fonts-liberation fonts-dejavu-core fonts-crosextra-carlito
    poppler-utils libreoffice-writer-nogui unzip
    xvfb xauth xdg-utils
    dbus dbus-daemon at-spi2-core libglib2.0-bin
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
