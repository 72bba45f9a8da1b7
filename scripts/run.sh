#!/usr/bin/env bash
# Installs what is missing, builds, and runs the default scenario over the default panel, printing its trace.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh >/dev/null
exec build/bin/mirl-sim trace --scenario data/scenarios/default.scn --panel data/panels/default/panel.cfg "$@"
