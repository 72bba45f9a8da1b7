#!/usr/bin/env bash
# The Windows build and its tests: Mirl.gau as a 32-bit Windows DLL (mingw-w64), the harness tests
# run by the Windows host under Wine, the DLL's tables, and the exchanges with the Linux build.
# Needs the Linux build in build/ (its mirl-art draws the bitmaps; its programs are the other side
# of the exchange tests). Exit 0 with a clear note, having tested nothing, when the packages cannot
# be installed; any failure after that fails.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/steps.sh
started=$SECONDS

if ! bash scripts/windows_setup.sh >/tmp/mirl-windows-setup.log 2>&1; then
  echo "windows: SKIPPED: the Windows tools (mingw-w64, 32-bit Wine, xvfb) cannot be installed here;"
  echo "windows: the Windows build and its tests did not run. The installer said:"
  tail -5 /tmp/mirl-windows-setup.log | sed 's/^/windows:   /'
  note_step windows "SKIPPED: the Windows tools cannot be installed here"
  exit 0
fi

cmake --preset windows >/dev/null
build_step windows --preset windows || { note_step windows "the build FAILED; no test ran"; exit 1; }

. scripts/wine_display.sh
stop() {
  stop_wine_display
}
trap stop EXIT
start_wine_display windows || exit 1

status=0
test_step windows build-windows/ctest-output.log --preset windows || status=1
echo "windows: the Windows build and its tests took $((SECONDS - started)) s"
exit "$status"
