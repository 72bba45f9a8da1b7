#!/usr/bin/env bash
# Renders the default flight over the default panel and every gallery panel with its scenario into
# one folder, so that two builds' pictures can be compared file by file:
#   bash scripts/render_set.sh OUT [MIRL_SIM]
#   bash scripts/render_set.sh /tmp/a && ... && bash scripts/render_set.sh /tmp/b && cmp ...
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:?usage: render_set.sh OUT [MIRL_SIM]}
sim=${2:-build/bin/mirl-sim}
mkdir -p "$out"
render() { # name panel scenario times [more options]
  local name=$1 panel=$2 scenario=$3 at=$4
  shift 4
  "$sim" render --panel "$panel" --scenario "$scenario" --at "$at" --out "$out/$name" "$@" >/dev/null ||
    echo "render_set: $name did not render" >&2
}
render default data/panels/default/panel.cfg data/scenarios/default.scn 2,36,92,172,600,1000,1110,1132
render pfd-takeoff data/panels/pfd/panel.cfg data/scenarios/pfd_takeoff.scn 42
render pfd-climbing-turn data/panels/pfd/panel.cfg data/scenarios/pfd_climbing_turn.scn 20
render pfd-ils data/panels/pfd/panel.cfg data/scenarios/pfd_ils_approach.scn 12
render nd-rose_ls data/panels/nd/panel.cfg data/scenarios/nd_rose_ls.scn 10
for nd in rose_nav arc plan; do render "nd-$nd" data/panels/nd/panel.cfg "data/scenarios/nd_$nd.scn" 120; done

render standby data/panels/standby/panel.cfg data/scenarios/standby.scn 40
render mcdu data/panels/mcdu/panel.cfg data/scenarios/mcdu_pages.scn 1.9,3.9,5.9,7.9,9.9
render overhead-cold data/panels/default/panel.cfg data/scenarios/overhead.scn 2
render overhead data/panels/default/panel.cfg data/scenarios/overhead.scn 150 --light dusk
render pedestal data/panels/pedestal/panel.cfg data/scenarios/pedestal.scn 9,48
render sd data/panels/ecam/panel.cfg data/scenarios/sd_pages.scn 1.5,2.5,3.5,4.5,5.5,6.5,7.5,8.5,9.5
render ecam-night data/panels/ecam/panel.cfg data/scenarios/sd_pages.scn 9.5,10.25 --light night
find "$out" -name '*.png' | wc -l
