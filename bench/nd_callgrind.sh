#!/usr/bin/env bash
# Instructions per ND drawing pass at its densest (bench/nd_bench.cpp), counted by valgrind's
# callgrind, with and without leaving out what lies off the surface, with every label and line
# through the platform's calls (direct:0, the labels by the host's text rasteriser) or drawn by the
# module into the surface's pixels (direct:1: labels from its cache, solid lines): the whole pass,
# and the part spent in the module's own code (the rest is the platform's drawing calls and the
# host's text drawing inside them). Then the first pass at a new place, the label cache empty. The navaids are a real
# import around Frankfurt from Debian's flightgear-data-base when it is installed, made here into a
# temporary folder; else the benchmark's generated field.
#   bash bench/nd_callgrind.sh [build/bin/mirl-bench] [build/bin/mirl-navdata]
set -euo pipefail
bench="${1:-build/bin/mirl-bench}"
navdata="${2:-$(dirname "$bench")/mirl-navdata}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fg=/usr/share/games/flightgear
passes=20 # the fixed benchmark's iterations

if [[ -z "${MIRL_ND_BENCH_FOLDER:-}" && -f "$fg/Navaids/nav.dat.gz" ]]; then
  "$navdata" import --nav "$fg/Navaids/nav.dat.gz" --fix "$fg/Navaids/fix.dat.gz" --apt "$fg/Airports/apt.dat.gz" \
    --out "$work/sim" --region 42,-2,58,19 --lenient >/dev/null 2>&1
  export MIRL_ND_BENCH_FOLDER="$work/sim"
fi
echo "navaids from: ${MIRL_ND_BENCH_FOLDER:-a generated field}"

printf "%-20s %14s %14s %14s\n" layout pass module platform
for layout in cull:0/arc:0/direct:0 cull:1/arc:0/direct:0 cull:0/arc:1/direct:0 cull:1/arc:1/direct:0 \
  cull:0/arc:0/direct:1 cull:1/arc:0/direct:1 cull:0/arc:1/direct:1 cull:1/arc:1/direct:1 first-pass; do
  out="$work/cg.${layout//[:\/]/-}"
  filter="NdDensestPassFixed/$layout/" n="$passes"
  [[ "$layout" != first-pass ]] || { filter="NdFirstPassFixed/"; n=1; }
  valgrind --tool=callgrind --callgrind-out-file="$out" --toggle-collect='*MeasuredPass*' \
    "$bench" --benchmark_filter="$filter" --benchmark_min_time=0.01 >/dev/null 2>&1
  # The platform's part: everything inside its drawing calls, as callgrind counts them inclusively.
  callgrind_annotate --inclusive=yes --threshold=100 "$out" 2>/dev/null | awk -v n="$n" -v layout="$layout" '
    /PROGRAM TOTALS/ { total = $1; gsub(",", "", total) }
    /^ *[0-9,]+ .*platform::(SelectObject|GetStockObject|MoveToEx|LineTo|Rectangle|Ellipse|DrawTextA|SetTextColor|SetBkMode)\(/ {
      if ($0 ~ /=>/ || $0 !~ /\[.*libmirl_platform/) next
      ir = $1; gsub(",", "", ir); platform += ir }
    END { printf "%-20s %14.0f %14.0f %14.0f\n", layout, total / n, (total - platform) / n, platform / n }'
done
"$bench" --benchmark_filter='NdDensestPass/' --benchmark_min_time=0.01 2>/dev/null | grep -o 'NdDensestPass/cull:.*'
