#!/usr/bin/env bash
# Builds the package a simmer installs: dist/Mirl.zip, holding
#   Gauges/Mirl.gau      the release DLL (the Windows build's, exporting Linkage and ImportTable only)
#   Sound/*.wav          the cockpit's sound files
#   Panel/panel.cfg      for an aircraft's panel folder: the 42 gauges in the default panel's windows
#   INSTALL.txt          where each goes, and what the gauges need besides
# and checks the packaged DLL's tables (exports, imports, bitmap resources) with objdump, and that
# our host places the package's panel whole. Needs the Windows tools (scripts/windows_setup.sh
# installs them) and the Linux build's art generator and mirl-sim, which it builds when missing.
#   bash scripts/package.sh [OUT]     OUT defaults to dist/
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-dist}

bash scripts/setup.sh >/dev/null
bash scripts/windows_setup.sh >/dev/null
for program in mirl-art mirl-sim; do
  [ -x build/bin/$program ] || { cmake --preset release >/dev/null && cmake --build --preset release --target $program; }
done
[ -f build-windows/build.ninja ] || cmake --preset windows >/dev/null
cmake --build --preset windows --target mirl_module_release

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir -p "$stage/Gauges" "$stage/Sound" "$stage/Panel"
cp build-windows/release/Mirl.gau "$stage/Gauges/"
cp data/sounds/Sound/*.wav "$stage/Sound/"

# The default panel, in the simulator's own format already, with what the simulator adds: each
# window's identifier (the main panel and the overhead by the simulator's names, the others as
# panels of the aircraft's own) and line ends as Windows writes them.
awk '
  BEGIN { ident["Window00"] = "MAIN_PANEL"; ident["Window01"] = "OVERHEAD_PANEL";
          ident["Window02"] = "10002"; ident["Window03"] = "10003"; ident["Window04"] = "10004"
          print "// Mirl.gau: the 42 gauges in five panel windows and the virtual cockpit. Put this file into"
          print "// the aircraft'"'"'s panel folder (keep the one it replaces). See INSTALL.txt."
          print "// gaugeNN=Mirl!Gauge Name, x, y, width, height[, parameter text]" }
  # The default panel'"'"'s own opening note is about our simulated host; the rest is the panel.
  !started && /^\/\// { next }
  { started = 1; print }
  /^\[Window0[0-9]\]/ { name = substr($0, 2, 8); if (name in ident) print "ident=" ident[name] }
  /^\[VCockpit01\]/ {
    print "// texture= must name the aircraft model'"'"'s virtual-cockpit display texture; $VC_Displays"
    print "// stands for it. With a name the model does not have, the three gauges below are not drawn."
    print "size_mm=639,209"; print "pixel_size=1024,512"; print "texture=$VC_Displays"; print "background_color=0,0,0"
  }
' data/panels/default/panel.cfg | sed 's/$/\r/' >"$stage/Panel/panel.cfg"

cp docs/INSTALL.txt "$stage/INSTALL.txt"
sed -i 's/$/\r/' "$stage/INSTALL.txt"

placed=$(grep -c '^gauge[0-9]*=Mirl!' "$stage/Panel/panel.cfg")
[ "$placed" -eq 42 ] || { echo "package: the panel places $placed gauges, not 42" >&2; exit 1; }
# Our host reads the simulator's panel format: the package's panel loads without a complaint and
# shows its five windows and the virtual cockpit.
pictures=$(mktemp -d)
if ! build/bin/mirl-sim render --panel "$stage/Panel/panel.cfg" --at 0 --out "$pictures" >"$pictures.out" 2>"$pictures.err" ||
  [ -s "$pictures.err" ] || [ "$(wc -l <"$pictures.out")" -ne 6 ]; then
  echo "package: mirl-sim does not place the package's panel whole:" >&2
  cat "$pictures.err" "$pictures.out" >&2
  exit 1
fi
rm -rf "$pictures" "$pictures.out" "$pictures.err"

mkdir -p "$out"
rm -f "$out/Mirl.zip"
(cd "$stage" && zip -q -r -X - Gauges Sound Panel INSTALL.txt) >"$out/Mirl.zip"

# The tables of the DLL as it lies in the zip.
check=$(mktemp -d)
trap 'rm -rf "$stage" "$check"' EXIT
unzip -q "$out/Mirl.zip" -d "$check"
cmake -DOBJDUMP=i686-w64-mingw32-objdump -DRELEASE="$check/Gauges/Mirl.gau" -DBITMAPS=module/bitmaps.def \
      -P cmake/check_dll_tables.cmake
echo "package: $out/Mirl.zip ($(du -k "$out/Mirl.zip" | cut -f1) KiB)"
unzip -l "$out/Mirl.zip" | tail -n +2
