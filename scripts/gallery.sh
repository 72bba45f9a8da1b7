#!/usr/bin/env bash
# Draws every picture of docs/gallery/ anew from its panel and scenario, so the gallery shows what the
# code draws today. Needs the optimised build (bash scripts/build.sh).
#   bash scripts/gallery.sh            writes the pictures into docs/gallery/
#   bash scripts/gallery.sh --check    writes nothing; lists the pictures that differ and fails if any does
# The browser picture serve-mcdu-tablet.png needs Chromium and comes from scripts/serve_screenshot.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

check=0
case "${1:-}" in
  "") ;;
  --check) check=1 ;;
  -h | --help) sed -n '2,5p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
  *) echo "gallery: unknown option '$1' (use --check, or nothing to write the pictures)" >&2; exit 2 ;;
esac

sim=build/bin/mirl-sim
[ -x "$sim" ] || { echo "gallery: $sim is missing; run bash scripts/build.sh first" >&2; exit 2; }

# One row a picture: the gallery's name | panel | scenario | light | time | the file render writes
# (with --gauge NAME when the picture is one gauge cut from its window).
table='
pfd-takeoff-roll|pfd|pfd_takeoff|day|42|window00-pfd-t42.png
pfd-climbing-turn|pfd|pfd_climbing_turn|day|20|window00-pfd-t20.png
pfd-ils-approach|pfd|pfd_ils_approach|day|12|window00-pfd-t12.png
nd-rose-ls|nd|nd_rose_ls|day|3|window00-nd-t3.png
nd-rose-nav|nd|nd_rose_nav|day|120|window00-nd-t120.png
nd-arc|nd|nd_arc|day|120|window00-nd-t120.png
nd-plan|nd|nd_plan|day|120|window00-nd-t120.png
ewd-title|ewd|default|day|2|window00-e-wd-t2.png
ewd-engine-start|ewd|default|day|39|window00-e-wd-t39.png
ewd-takeoff-roll|ewd|default|day|176|window00-e-wd-t176.png
ewd-cruise|ewd|default|day|900|window00-e-wd-t900.png
ewd-final-approach|ewd|default|day|1760|window00-e-wd-t1760.png
standby-instruments|standby|standby|day|40|window00-standby-t40.png
mcdu-init|mcdu|mcdu_pages|day|1.9|window00-mcdu-t1_9.png
mcdu-flight-plan|mcdu|mcdu_pages|day|3.9|window00-mcdu-t3_9.png
mcdu-airport-info|mcdu|mcdu_pages|day|5.9|window00-mcdu-t5_9.png
mcdu-progress|mcdu|mcdu_pages|day|7.9|window00-mcdu-t7_9.png
mcdu-status|mcdu|mcdu_pages|day|9.9|window00-mcdu-t9_9.png
overhead-cold-and-dark|default|overhead|day|2|window01-overhead-t2.png
overhead-in-flight|default|overhead|dusk|150|window01-overhead-t150.png
adirs-fire-cold-and-dark|default|overhead|day|2|window04-overhead-adirs-and-fire-t2.png
adirs-fire-in-flight|default|overhead|dusk|150|window04-overhead-adirs-and-fire-t150.png
throttle-in-flight|default|overhead|dusk|150|window02-pedestal-throttle-t150.png --gauge Throttle
pedestal-gate|pedestal|pedestal|day|9|window00-pedestal-t9.png
pedestal-roll-out|pedestal|pedestal|day|48|window00-pedestal-t48.png
main-panel|default|default|day|900|window00-main-panel-t900.png
default-pedestal-gate|default|default|day|90|window02-pedestal-t90.png
default-pedestal-roll-out|default|default|day|1917|window02-pedestal-t1917.png
default-main-panel-roll-out|default|default|day|1917|window00-main-panel-t1917.png
sd-engine|ecam|sd_pages|day|1.5|window00-sd-t1_5.png
sd-cabin-pressure|ecam|sd_pages|day|2.5|window00-sd-t2_5.png
sd-electrical|ecam|sd_pages|day|3.5|window00-sd-t3_5.png
sd-hydraulics|ecam|sd_pages|day|4.5|window00-sd-t4_5.png
sd-fuel|ecam|sd_pages|day|5.5|window00-sd-t5_5.png
sd-doors|ecam|sd_pages|day|6.5|window00-sd-t6_5.png
sd-wheels|ecam|sd_pages|day|7.5|window00-sd-t7_5.png
sd-flight-controls|ecam|sd_pages|day|8.5|window00-sd-t8_5.png
sd-cruise|ecam|sd_pages|day|9.5|window00-sd-t9_5.png
ecam-panel-unlit|ecam|sd_pages|night|9.5|window01-ecam-panel-t9_5.png
ecam-panel-lit|ecam|sd_pages|night|10.25|window01-ecam-panel-t10_25.png
'

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One render per panel, scenario, light and cut gauge, at all of its times.
declare -A times
while IFS='|' read -r name panel scenario light time file; do
  [ -n "$name" ] || continue
  gauge=""
  case "$file" in *" --gauge "*) gauge=${file#* --gauge } ;; esac
  key="$panel|$scenario|$light|$gauge"
  times[$key]="${times[$key]:+${times[$key]},}$time"
done <<<"$table"
for key in "${!times[@]}"; do
  IFS='|' read -r panel scenario light gauge <<<"$key"
  out="$work/$panel-$scenario-$light${gauge:+-$gauge}"
  args=(render --panel "data/panels/$panel/panel.cfg" --scenario "data/scenarios/$scenario.scn" --light "$light"
        --at "${times[$key]}" --out "$out")
  [ -n "$gauge" ] && args+=(--gauge "$gauge")
  # A scenario whose expectations fail still draws its pictures; its own test reports the failure.
  "$sim" "${args[@]}" >/dev/null 2>"$out.log" || grep -q . "$out"/*.png 2>/dev/null ||
    { cat "$out.log" >&2; echo "gallery: $sim ${args[*]} drew nothing" >&2; exit 1; }
done

differ=0
while IFS='|' read -r name panel scenario light time file; do
  [ -n "$name" ] || continue
  gauge=""
  case "$file" in *" --gauge "*) gauge=${file#* --gauge }; file=${file%% --gauge *} ;; esac
  drawn="$work/$panel-$scenario-$light${gauge:+-$gauge}/$file"
  [ -f "$drawn" ] || { echo "gallery: $name: the render wrote no $file" >&2; exit 1; }
  target="docs/gallery/$name.png"
  if ! cmp -s "$drawn" "$target"; then
    differ=$((differ + 1))
    if [ "$check" = 1 ]; then echo "gallery: $target differs from what the code draws"; else cp "$drawn" "$target"; echo "$target"; fi
  fi
done <<<"$table"

if [ "$check" = 1 ] && [ "$differ" -gt 0 ]; then
  echo "gallery: $differ pictures are out of date; bash scripts/gallery.sh draws them anew" >&2
  exit 1
fi
[ "$check" = 1 ] && echo "gallery: every picture is what the code draws"
exit 0
