#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the optimised build, the Windows DLL and its
# tests under Wine (MIRL_WINDOWS=0 leaves them out; without the packages they are skipped with a
# note), then the same tests under AddressSanitizer and UndefinedBehaviorSanitizer
# (MIRL_SANITIZERS=0 leaves that run out). Each stage says its progress in a few lines, shows the
# output of every test that fails and ctest's closing lines, and keeps its whole output in a log; a
# summary of the stages ends the run. A failing stage does not stop the next; the exit status is
# nonzero when any failed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/steps.sh
MIRL_TEST_SUMMARY=$(mktemp)
export MIRL_TEST_SUMMARY
trap 'rm -f "$MIRL_TEST_SUMMARY"' EXIT
status=0
if ! bash scripts/build.sh; then
  note_step release "the build FAILED; no test ran"
  summary
  exit 1
fi
test_step release build/ctest-output.log --preset release || status=1
if [ "${MIRL_WINDOWS:-1}" != 0 ]; then
  bash scripts/windows_test.sh || status=1
fi
if [ "${MIRL_SANITIZERS:-1}" != 0 ]; then
  cmake --preset asan >/dev/null
  if build_step asan --preset asan; then
    test_step asan build-asan/ctest-output.log --preset asan || status=1
  else
    note_step asan "the build FAILED; no test ran"
    status=1
  fi
fi
summary
exit "$status"
