#!/usr/bin/env bash
# Installs what is missing, builds what it runs (mirl-sim with the module, its art and the sound
# library; not the tests), flies the default scenario over the default panel and writes a picture of
# every panel window into out/, printing each path: at the title screen, the engine start, the
# takeoff roll, in cruise, on the final approach and on the roll-out.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh mirl-sim
echo "flying the default scenario and drawing its pictures"
build/bin/mirl-sim render --panel data/panels/default/panel.cfg --scenario data/scenarios/default.scn \
  --at 2,36,172,600,1000,1132 --out out "$@"
