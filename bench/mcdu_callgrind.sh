#!/usr/bin/env bash
# Instructions of the MCDU per frame, counted by valgrind's callgrind over the 1000 fixed frames of
# each page of bench/mcdu_bench.cpp: the gauge's callback (formatting every 0.2 s, the auto-tune
# check, the INOP timing) and its twelve line updates, nothing of the host or the other gauges.
#   bash bench/mcdu_callgrind.sh [build/bin/mirl-bench]
set -euo pipefail
bench="${1:-build/bin/mirl-bench}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
frames=1000
pages=(Menu Progress FlightPlan AirportInfo Status)

here="$(dirname "$0")"
{
printf "%-12s %14s\n" page "MCDU per frame"
for i in "${!pages[@]}"; do
  out="$work/mcdu.$i"
  valgrind --tool=callgrind --callgrind-out-file="$out" \
    --toggle-collect='*McduCallback*' --toggle-collect='*LabelLine*' --toggle-collect='*DataLine*' \
    --toggle-collect='*LineKeyPress*' --toggle-collect='*FunctionKey*' \
    "$bench" --benchmark_filter="McduFixedFrames/$i/" >/dev/null 2>&1
  total="$(callgrind_annotate "$out" 2>/dev/null | awk '/PROGRAM TOTALS/ && !done { gsub(",", "", $1); print $1; done = 1 }')"
  printf "%-12s %14.0f\n" "${pages[$i]}" "$(awk -v t="$total" -v n="$frames" 'BEGIN { print t / n }')"
done
} | tee "$work/table"
MIRL_BENCH_COMMAND="bash bench/mcdu_callgrind.sh" bash "$here/record.sh" mcdu-cost "The MCDU per frame, by page" < "$work/table"
