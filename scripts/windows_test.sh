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

# One virtual display for the whole run (Wine's desktop keeps the first display it is given), and
# one 32-bit prefix whose server starts once with nothing of ours on its standard streams.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
export WINEARCH=win32 WINEDEBUG=-all
WINEPREFIX=$(cmake -L -N build-windows 2>/dev/null | sed -n 's/^MIRL_WINEPREFIX:PATH=//p')
export WINEPREFIX
stop() {
  wineserver -k </dev/null >/dev/null 2>&1 || true
  kill "$xvfb_pid" 2>/dev/null || true
  rm -f "$display_file"
}
trap stop EXIT
for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
[ -s "$display_file" ] || { echo "windows: the virtual display did not start" >&2; exit 1; }
export DISPLAY=":$(head -1 "$display_file")"
mkdir -p "$WINEPREFIX"
wineserver -p </dev/null >/dev/null 2>&1
wine wineboot </dev/null >/dev/null 2>&1

status=0
test_step windows build-windows/ctest-output.log --preset windows || status=1
echo "windows: the Windows build and its tests took $((SECONDS - started)) s"
exit "$status"
