#!/usr/bin/env bash
# The Windows build's densest ND map pass timed under Wine (bench/nd_wine.cpp): Frankfurt at 320 NM,
# 5000 navaids with names and frequencies, 100 waypoints and 96 traffic, through the system's GDI,
# in milliseconds per pass, with the labels drawn by DrawTextA every pass and from the module's
# cache. Builds the Windows build's mirl-nd-wine (scripts/windows_setup.sh's tools; the Linux build
# in build/ draws its bitmaps and imports the navaids from Debian's flightgear-data-base).
#   bash bench/nd_wine.sh [PASSES]
set -euo pipefail
cd "$(dirname "$0")/.."
passes="${1:-50}"
bash scripts/windows_setup.sh >/tmp/mirl-windows-setup.log 2>&1 ||
  { echo "nd_wine: the Windows tools cannot be installed here (see /tmp/mirl-windows-setup.log)" >&2; exit 1; }
cmake --preset windows >/dev/null
cmake --build --preset windows -j4 --target mirl-nd-wine >/dev/null

work="$(mktemp -d)"
fg=/usr/share/games/flightgear
folder=""
if [[ -f "$fg/Navaids/nav.dat.gz" ]]; then
  build/bin/mirl-navdata import --nav "$fg/Navaids/nav.dat.gz" --fix "$fg/Navaids/fix.dat.gz" \
    --apt "$fg/Airports/apt.dat.gz" --out "$work/sim" --region 42,-2,58,19 --lenient >/dev/null 2>&1
  folder="Z:$work/sim/"
fi

. scripts/wine_display.sh
stop() {
  stop_wine_display
  rm -rf "$work"
}
trap stop EXIT
start_wine_display nd_wine || exit 1

echo "Windows build under $(wine --version 2>/dev/null), navaids from: ${folder:-a generated field}, $passes passes"
wine build-windows/bin/mirl-nd-wine.exe "$folder" "$passes" </dev/null 2>/dev/null | tr -d '\r'
