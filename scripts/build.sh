#!/usr/bin/env bash
# Installs what is missing, then configures and builds the optimised tree in build/: every target, or
# only the targets named (scripts/run.sh names mirl-sim, which brings the module, its art and the
# sound library). Says its progress every tenth; the whole build output when it fails.
#   bash scripts/build.sh [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/steps.sh
bash scripts/setup.sh
cmake --preset release >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
build_step release --preset release "${targets[@]}"
