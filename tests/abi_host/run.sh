#!/usr/bin/env bash
# Runs the C host of the published gauge interface (tests/abi_host/abi_host.c) on the installed
# package: a fresh simulator folder holding only what the simmer installs from dist/Mirl.zip
# (Gauges\, Sound\, and the panel.cfg in an aircraft's panel folder), under Wine.
#   bash tests/abi_host/run.sh [--zip PACKAGE] [--module MIRL.GAU] [--frames N]
# --zip takes another package than dist/Mirl.zip (made by scripts/package.sh when missing); --module
# tries another build of Mirl.gau in the package's place (for instance a worktree's
# build-windows/release/Mirl.gau). Prints the host's report, one line per problem and "N problems";
# exits with the host's status (0: no problem).
set -euo pipefail
cd "$(dirname "$0")/../.."
zip=dist/Mirl.zip
module=""
frames=300
while [ $# -gt 0 ]; do
  case $1 in
    --zip) zip=$2; shift 2 ;;
    --module) module=$2; shift 2 ;;
    --frames) frames=$2; shift 2 ;;
    *) echo "usage: run.sh [--zip PACKAGE] [--module MIRL.GAU] [--frames N]" >&2; exit 2 ;;
  esac
done

[ -f "$zip" ] || bash scripts/package.sh "$(dirname "$zip")" >/dev/null
[ -f build-windows/bin/abi_host.exe ] || cmake --build --preset windows --target mirl-abi-host >/dev/null
host=build-windows/bin/abi_host.exe

folder=$(mktemp -d /tmp/mirl-simulator.XXXXXX)
trap 'rm -rf "$folder"' EXIT
unpacked=$folder/unpacked
unzip -q "$zip" -d "$unpacked"
mkdir -p "$folder/FS/Aircraft/Mirl/panel"
mv "$unpacked/Gauges" "$unpacked/Sound" "$folder/FS/"
mv "$unpacked/Panel/panel.cfg" "$folder/FS/Aircraft/Mirl/panel/"
rm -rf "$unpacked"
[ -z "$module" ] || cp "$module" "$folder/FS/Gauges/Mirl.gau"

export WINEARCH=win32 WINEDEBUG=-all
export WINEPREFIX=${WINEPREFIX:-$PWD/build-windows/wine-prefix}
mkdir -p "$WINEPREFIX"
export ABI_HOST_PANEL="Z:${folder//\//\\}\\FS\\Aircraft\\Mirl\\panel\\panel.cfg"
run=(wine "$host" "Z:${folder//\//\\}\\FS" "$frames")
if [ -n "${DISPLAY:-}" ]; then
  "${run[@]}" </dev/null
else
  xvfb-run -a -s "-screen 0 1024x768x24" "${run[@]}" </dev/null
fi
