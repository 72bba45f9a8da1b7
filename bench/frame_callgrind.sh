#!/usr/bin/env bash
# Instructions per full-panel frame, counted by valgrind's callgrind over 1000 frames, split into
# what the module costs and what the host costs around it:
#   module: everything that runs inside the module's callbacks (gauge callbacks and element
#           updates), including the host services they call (variable fills) and the C library
#           (formatting);
#   host:   the rest of the frame (clock, ramps, flight model, systems, the frame loop itself).
#   bash bench/frame_callgrind.sh [build/bin/mirl-bench [BENCHMARK...]]
# Without benchmark names, the full panel parked and in the climbing turn, and the first gauges in it; a benchmark named here must run 1000 frames
# through a function called MeasuredFrame. MIRL_CALLGRIND_KEEP=DIR keeps callgrind's output there, one
# file a benchmark, named after it.
set -euo pipefail
bench="${1:-build/bin/mirl-bench}"
shift || true
benchmarks=("$@")
[ ${#benchmarks[@]} -gt 0 ] || benchmarks=(FixedFrames ClimbingTurnFixedFrames ClimbingTurnFirstGaugesFixedFrames)
if [ -n "${MIRL_CALLGRIND_KEEP:-}" ]; then
  work="$MIRL_CALLGRIND_KEEP"
else
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
fi
frames=1000

# Sums the inclusive cost of every call made from the host program into the module, and the
# inclusive cost of the measured frames, from callgrind's raw output (names compressed as "(id)").
split() {
  awk -v frames="$frames" '
    function named(kind, text,    id, rest) {
      if (match(text, /^\([0-9]+\)/)) {
        id = substr(text, 2, RLENGTH - 2); rest = substr(text, RLENGTH + 1); sub(/^ /, "", rest)
        if (rest != "") names[kind, id] = rest
        return names[kind, id]
      }
      return text
    }
    /^ob=/ { ob = named("ob", substr($0, 4)); cob = ob; next }
    /^cob=/ { cob = named("ob", substr($0, 5)); next }
    /^fn=/ { fn = named("fn", substr($0, 4)); cob = ob; next }
    /^cfn=/ { cfn = named("fn", substr($0, 5)); next }
    /^calls=/ { call = 1; next }
    call {
      call = 0
      if (ob ~ /mirl-bench$/ && cob ~ /\/Mirl\.gau$/) module += $2
      if (cfn ~ /MeasuredFrame/ && fn !~ /MeasuredFrame/) total += $2
      cob = ob
    }
    END {
      printf "%-8s %12.0f\n%-8s %12.0f\n%-8s %12.0f\n", "frame", total / frames, "host", (total - module) / frames,
             "module", module / frames
    }' "$1"
}

for bench_name in "${benchmarks[@]}"; do
  valgrind --tool=callgrind --callgrind-out-file="$work/$bench_name" --compress-strings=yes --toggle-collect='*MeasuredFrame*' \
    "$bench" --benchmark_filter="^$bench_name/" >/dev/null 2>&1
  echo "$bench_name: instructions per frame"
  split "$work/$bench_name"
done
