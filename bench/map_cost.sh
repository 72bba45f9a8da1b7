#!/usr/bin/env bash
# The densest map and the drawing layer, measured and written into bench/README.md (section
# map-cost): instructions per densest ND pass with the host's text drawing (bench/nd_callgrind.sh),
# the drawing layer's calls alone (bench/gdi_callgrind.sh), and the Windows build's densest pass
# timed under Wine (bench/nd_wine.sh; left out with a note when the Windows tools cannot be had).
#   bash bench/map_cost.sh
set -euo pipefail
cd "$(dirname "$0")/.."
export MIRL_BENCH_COMMAND="bash bench/map_cost.sh"
{
  echo "Densest ND pass (Frankfurt, 320 NM, 5000 navaids with names and frequencies, 100 waypoints, 96 traffic),"
  echo "instructions per pass, text drawn by the host's rasteriser (bench/nd_callgrind.sh):"
  bash bench/nd_callgrind.sh
  echo
  echo "The drawing layer's calls on a 300 x 300 surface, instructions per pass (bench/gdi_callgrind.sh):"
  bash bench/gdi_callgrind.sh
  echo
  echo "The Windows build's densest pass under Wine, milliseconds (bench/nd_wine.sh):"
  bash bench/nd_wine.sh 50 || echo "(not measured: the Windows build or Wine could not run here)"
} | bash bench/record.sh map-cost "The densest map and the drawing layer"
