#!/usr/bin/env bash
# Installs what the Windows build and its tests need: the mingw-w64 i686 cross compiler (the posix
# threads variant), 32-bit Wine, a virtual display, and zip for the package (scripts/package.sh).
# Safe to run again; exits nonzero when the packages cannot be installed (no package source
# reachable), so the caller can say so and go on.
set -euo pipefail

have() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

packages=(g++-mingw-w64-i686-posix binutils-mingw-w64-i686 wine wine32:i386 xvfb xauth zip unzip)
missing=()
for p in "${packages[@]}"; do have "$p" || missing+=("$p"); done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi
# 32-bit Wine comes from the i386 half of the archive.
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${as_root[@]}" dpkg --add-architecture i386
fi
echo "Installing for the Windows build: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
