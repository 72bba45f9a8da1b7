#!/usr/bin/env bash
# Installs every Debian package the project needs that is not installed yet. Safe to run again.
# Extra package names on the command line are installed too (scripts/fuzz.sh asks for clang).
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libcli11-dev nlohmann-json3-dev zlib1g-dev
  libcairo2-dev libdeflate-dev libsdl2-dev
  fonts-dejavu-core fonts-liberation2 fonts-dseg
  libfontconfig-dev xvfb xauth espeak-ng sox
  fonts-dejavu-extra
  libboost-dev chromium chromium-driver
  git clang-format-14
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
