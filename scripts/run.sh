#!/usr/bin/env bash
# Installs what is missing, builds, flies the default scenario over the default panel and writes a
# picture of every panel window at 30, 90 and 300 s into out/, printing each path.
set -euo pipefail
cd "$(dirname "$0")/.."
# Quiet while it works; the whole build output when it fails.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
bash scripts/build.sh >"$log" 2>&1 || { cat "$log"; exit 1; }
build/bin/mirl-sim render --panel data/panels/default/panel.cfg --scenario data/scenarios/default.scn \
  --at 30,90,300 --out out "$@"
