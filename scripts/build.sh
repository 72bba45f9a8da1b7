#!/usr/bin/env bash
# Installs what is missing, then configures and builds the optimised tree in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
