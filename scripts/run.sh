#!/usr/bin/env bash
# Installs what is missing, builds, flies the default scenario over the default panel and writes a
# picture of every panel window into out/, printing each path: at the title screen, the engine
# start, the takeoff roll, in cruise, on the final approach and on the roll-out.
set -euo pipefail
cd "$(dirname "$0")/.."
# Quiet while it works; the whole build output when it fails.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
bash scripts/build.sh >"$log" 2>&1 || { cat "$log"; exit 1; }
build/bin/mirl-sim render --panel data/panels/default/panel.cfg --scenario data/scenarios/default.scn \
  --at 2,36,172,600,1000,1132 --out out "$@"
