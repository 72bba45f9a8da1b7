#!/usr/bin/env bash
# What the host's stand-in for the simulator's interface module costs under the E/WD in cruise
# (bench/ewd_bench.cpp, the host's records forgotten after every frame as the scenario runner does),
# counted by valgrind's callgrind inside the double's window procedure: its answer, its log and the
# host's journal. Two runs, of 1000 and 2000 frames after the same set-up, and their difference:
# instructions and heap allocations (calls of operator new and malloc) per frame and per
# transaction once the log has grown to its steady size. The figures go to the section
# standin-cost of bench/README.md as well.
#   bash bench/standin_callgrind.sh [build/bin/mirl-bench]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bench="${1:-build/bin/mirl-bench}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Prints "instructions allocations" of a run: everything inside the window procedure, and the calls
# of the allocator made from it (edges out of the allocator itself not counted twice).
count() {
  valgrind --tool=callgrind --callgrind-out-file="$work/$1" --compress-strings=no \
    --toggle-collect='simhost::FsuipcDouble::Procedure*' "$bench" --benchmark_filter="^$1/" >"$work/$1.txt" 2>/dev/null
  awk '
    /^summary:/ { ir = $2 }
    /^fn=/ { fn = substr($0, 4) }
    /^cfn=/ { cfn = substr($0, 5); next }
    /^calls=/ {
      split($1, c, "=")
      if (cfn ~ /^(operator new|malloc$|calloc$|realloc$)/ && fn !~ /^(operator new|malloc$|calloc$|realloc$)/) allocations += c[2]
    }
    END { printf "%.0f %.0f\n", ir, allocations }' "$work/$1"
}

measure() {
  read -r ir1 alloc1 < <(count EwdCruiseForgettingFixedFrames)
  read -r ir2 alloc2 < <(count EwdCruiseForgettingLongerFixedFrames)
  transactions="$(awk '/^EwdCruiseForgettingFixedFrames/ { for (i = 1; i <= NF; ++i) if ($i ~ /^transactions=/) { sub("transactions=", "", $i); print $i } }' "$work/EwdCruiseForgettingFixedFrames.txt")"
  awk -v ir="$((ir2 - ir1))" -v alloc="$((alloc2 - alloc1))" -v t="$transactions" -v set_up="$alloc1" 'BEGIN {
    printf "%-36s %10.0f\n", "transactions a frame", t
    printf "%-36s %10.0f instructions\n", "the stand-in, a frame", ir / 1000
    printf "%-36s %10.0f instructions\n", "the stand-in, a transaction", ir / 1000 / t
    printf "%-36s %10.0f (over 1000 frames)\n", "heap allocations in steady state", alloc
    printf "%-36s %10.0f (the log growing to its size)\n", "heap allocations in the set-up", set_up - alloc
  }'
}

measure | tee "$work/figures"
MIRL_BENCH_COMMAND="bash bench/standin_callgrind.sh $*" bash "$here/record.sh" standin-cost "The interface module's stand-in under the E/WD" <"$work/figures"
