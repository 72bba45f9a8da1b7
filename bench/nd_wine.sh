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

# A display for Wine's desktop and a 32-bit prefix whose server starts with nothing of ours on its
# standard streams, as for the Windows tests.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
export WINEARCH=win32 WINEDEBUG=-all
WINEPREFIX=$(cmake -L -N build-windows 2>/dev/null | sed -n 's/^MIRL_WINEPREFIX:PATH=//p')
export WINEPREFIX
stop() {
  wineserver -k </dev/null >/dev/null 2>&1 || true
  kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$display_file" "$work"
}
trap stop EXIT
for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
[ -s "$display_file" ] || { echo "nd_wine: the virtual display did not start" >&2; exit 1; }
export DISPLAY=":$(head -1 "$display_file")"
mkdir -p "$WINEPREFIX"
wineserver -p </dev/null >/dev/null 2>&1
wine wineboot </dev/null >/dev/null 2>&1

echo "Windows build under $(wine --version 2>/dev/null), navaids from: ${folder:-a generated field}, $passes passes"
wine build-windows/bin/mirl-nd-wine.exe "$folder" "$passes" </dev/null 2>/dev/null | tr -d '\r'
