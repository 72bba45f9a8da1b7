#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the optimised build, the Windows DLL and its
# tests under Wine (MIRL_WINDOWS=0 leaves them out; without the packages they are skipped with a
# note), then the same tests under AddressSanitizer and UndefinedBehaviorSanitizer
# (MIRL_SANITIZERS=0 leaves that run out).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
ctest --preset release
if [ "${MIRL_WINDOWS:-1}" != 0 ]; then
  bash scripts/windows_test.sh
fi
if [ "${MIRL_SANITIZERS:-1}" != 0 ]; then
  cmake --preset asan >/dev/null
  cmake --build --preset asan
  ctest --preset asan
fi
