#!/usr/bin/env bash
# Instructions of one periodic save of the settings file (bench/save_bench.cpp), counted by
# valgrind's callgrind: everything inside the module's PeriodicSave, the platform's one rewrite of
# the file included (the disk's own time is no instruction of ours), averaged over its calls; and
# the wall time of the whole saving frame, fsync included, from the benchmark itself. The figures
# go to the section save-cost of bench/README.md as well.
#   bash bench/save_callgrind.sh [build/bin/mirl-bench]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bench="${1:-build/bin/mirl-bench}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

measure() {
  valgrind --tool=callgrind --callgrind-out-file="$work/save" --toggle-collect='mirl::PeriodicSave(*' \
    "$bench" --benchmark_filter='^SaveFixedFrames/' >/dev/null 2>&1
  callgrind_annotate --tree=caller --inclusive=yes "$work/save" 2>/dev/null | awk '
  /^ *[0-9,]+ .*< / { n = $0; sub(/.*\(/, "", n); sub(/x\).*/, "", n); calls += n; next }
  /^ *[0-9,]+ .*\* / {
    if (!done && index($0, "mirl::PeriodicSave(") > 0) {
      ir = $1; gsub(",", "", ir); printf "%-24s %12.0f instructions (the average of %d saves)\n", "one periodic save", ir / calls, calls; done = 1 }
    calls = 0; next }
  { calls = 0 }'
  "$bench" --benchmark_filter='^SaveFrame$' --benchmark_min_time=0.2 2>/dev/null | awk '/^SaveFrame/ { printf "%-24s %12s %s wall time per saving frame\n", "saving frame", $2, $3 }'
}

measure | tee "$work/figures"
MIRL_BENCH_COMMAND="bash bench/save_callgrind.sh $*" bash "$here/record.sh" save-cost "One periodic save of the settings file" < "$work/figures"
