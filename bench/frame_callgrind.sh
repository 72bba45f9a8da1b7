#!/usr/bin/env bash
# Instructions per full-panel frame, counted by valgrind's callgrind over 1000 frames, split into
# what the module costs and what the host costs around it:
#   module: everything that runs inside the module's callbacks (gauge callbacks and element
#           updates), including the host services they call (variable fills, the interface module's
#           stand-in) and the C library (formatting);
#   host:   the rest of the frame (clock, ramps, flight model, systems, the frame loop itself).
# Beside each benchmark, where the module's instructions go: the ten gauge callbacks, element updates
# and mouse functions that cost the most (inclusive, as called from the published interface's
# thunks; a gauge's callback carries most of its work), the rest of them, then what the interface
# itself costs on top of them.
#   bash bench/frame_callgrind.sh [build/bin/mirl-bench [BENCHMARK...]]
# Without benchmark names: the default panel over the default flight as mirl-sim flies it, with the
# navigation data it flies over, at each phase at 60 Hz (DefaultFlight*), and the table goes into
# bench/README.md (bench/record.sh). Other benchmarks of bench/frame_bench.cpp: FixedFrames (every
# gauge, parked, no navigation data), ClimbingTurnFixedFrames, ClimbingTurnFirstGaugesFixedFrames. A
# benchmark named here must run 1000 frames through a function called MeasuredFrame.
# MIRL_CALLGRIND_KEEP=DIR keeps callgrind's output there, one file a benchmark, named after it.
set -euo pipefail
cd "$(dirname "$0")/.."
bench="${1:-build/bin/mirl-bench}"
shift || true
benchmarks=("$@")
record=0
if [ ${#benchmarks[@]} -eq 0 ]; then
  benchmarks=(DefaultFlightParked DefaultFlightTaxi DefaultFlightClimbingTurn DefaultFlightCruise DefaultFlightApproach)
  record=1
fi
if [ -n "${MIRL_CALLGRIND_KEEP:-}" ]; then
  work="$MIRL_CALLGRIND_KEEP"
  mkdir -p "$work"
else
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
fi
frames=1000

# Sums the inclusive cost of every call made from the host program into the module, and the
# inclusive cost of the measured frames, from callgrind's raw output (names compressed as "(id)");
# and the calls the interface's thunks make into gauge code, by the callee's namespace.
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
    # A function name without its arguments and template arguments.
    function space(f,    s, depth, i, c, out) {
      out = ""; depth = 0
      for (i = 1; i <= length(f); i++) {
        c = substr(f, i, 1)
        if (c == "(" && depth == 0 && substr(f, i, 21) != "(anonymous namespace)") break
        if (c == "<" || (c == "(" && substr(f, i, 21) != "(anonymous namespace)")) depth++
        else if (c == ">" || (c == ")" && depth > 0)) depth--
        else if (depth == 0) out = out c
      }
      gsub(/\(anonymous namespace\)::/, "", out); gsub(/anonymous namespace\)::/, "", out)
      sub(/^[^ ]* /, "", out)
      return out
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
      if (fn ~ /mirl::published::/ && fn ~ /(RunUpdate|UpdateThunk|GaugeCallbackThunk|MouseThunk)/ && cfn !~ /mirl::published::/ &&
          cob ~ /\/Mirl\.gau$/) {
        gauge_code += $2; by[space(cfn)] += $2
      }
      cob = ob
    }
    END {
      printf "  %-44s %9.0f\n  %-44s %9.0f\n  %-44s %9.0f\n", "frame", total / frames, "host", (total - module) / frames,
             "module", module / frames
      n = 0
      for (s in by) order[++n] = s
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (by[order[j]] > by[order[i]]) { t = order[i]; order[i] = order[j]; order[j] = t }
      rest = 0
      for (i = 11; i <= n; i++) rest += by[order[i]]
      for (i = 1; i <= n && i <= 10; i++) printf "    %-42s %9.0f\n", order[i], by[order[i]] / frames
      printf "    %-42s %9.0f\n", "(the rest of the gauge code)", rest / frames
      printf "    %-42s %9.0f\n", "(the interface and what it calls itself)", (module - gauge_code) / frames
    }' "$1"
}

run() {
  for bench_name in "${benchmarks[@]}"; do
    valgrind --tool=callgrind --callgrind-out-file="$work/$bench_name" --compress-strings=yes --toggle-collect='*MeasuredFrame*' \
      "$bench" --benchmark_filter="^$bench_name/" >/dev/null 2>&1
    echo "$bench_name: instructions per frame"
    split "$work/$bench_name"
  done
}

if [ $record -eq 1 ]; then
  run | tee "$work/table"
  MIRL_BENCH_COMMAND="bash bench/frame_callgrind.sh" bash bench/record.sh frame-cost "Frame cost" < "$work/table"
else
  run
fi
