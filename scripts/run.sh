#!/usr/bin/env bash
# Installs what is missing, builds what it runs (mirl-sim with the module, its art and the sound
# library; not the tests), flies the default scenario over the default panel and writes a picture of
# every panel window into out/, printing each path, at each phase of the flight from Nice to
# Marseille: cold and dark, engine start, ready to taxi, taxi, takeoff roll, climb, cruise, final
# approach on the ILS, roll-out on the reversers, taxi in, parked.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh mirl-sim
echo "flying the default scenario and drawing its pictures"
build/bin/mirl-sim render --panel data/panels/default/panel.cfg --scenario data/scenarios/default.scn \
  --at 2,39,90,140,176,400,900,1760,1917,1995,2035 --out out "$@"
