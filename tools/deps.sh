#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only when something is missing.
set -euo pipefail
pkgs=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev libgl-dev libxlsxwriter-dev
      qt6-translations-l10n googletest libgtest-dev libgmock-dev libbenchmark-dev gettext
      fonts-dejavu-core clang-format poppler-utils python3-openpyxl python3-numpy python3-scipy xvfb xauth
      pybind11-dev python3-dev python3-pytest python3-distributed python3-matplotlib python3-pandas)
missing=()
for p in "${pkgs[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
