#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the optimised build, then the same tests
# under AddressSanitizer and UndefinedBehaviorSanitizer (MIRL_SANITIZERS=0 leaves that run out).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
ctest --preset release
if [ "${MIRL_SANITIZERS:-1}" != 0 ]; then
  cmake --preset asan >/dev/null
  cmake --build --preset asan
  ctest --preset asan
fi
