#!/usr/bin/env bash
# Every speed figure at once, each by its own script: instructions per frame of the full panel
# parked and in the climbing turn and of the first gauges in it, split host / module; the nearby-
# navaid search against the scan it is defined by (on the flightgear-data-base world import when it
# is there, see navdb_callgrind.sh); the map layer's clear, lines and labels on a 300 x 300 surface;
# one periodic save of the settings file; the interface module's stand-in under the E/WD.
#   bash bench/speed_figures.sh [build/bin/mirl-bench]
set -euo pipefail
bench="${1:-build/bin/mirl-bench}"
here="$(dirname "$0")"
bash "$here/frame_callgrind.sh" "$bench"
bash "$here/navdb_callgrind.sh" "$bench"
bash "$here/gdi_callgrind.sh" "$bench"
bash "$here/save_callgrind.sh" "$bench"
bash "$here/standin_callgrind.sh" "$bench"
