#!/usr/bin/env bash
# The cost of a whole `mirl-sim render` of the default flight, as scripts/run.sh draws it: the
# default scenario flown over the default panel, every panel window written as PNG at each of its
# phases. Prints the wall and processor times (the best of three runs) and, under valgrind's
# callgrind, the instructions of the whole run and where they go: the flight's frames (the module
# and the host, without the pictures taken at their end), drawing the pictures, writing them as PNG,
# and the rest (start-up, the scenario's own commands, a trace's lines when any were formatted).
# The figures go to the section render-cost of bench/README.md as well.
#   bash bench/render_cost.sh [--wall-only] [build/bin/mirl-sim]
# --wall-only leaves out the count of instructions, which takes some minutes.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/.." && pwd)"
args="$*"
instructions=1
if [ "${1:-}" = "--wall-only" ]; then
  instructions=0
  shift
fi
sim="${1:-$root/build/bin/mirl-sim}"
[ -x "$sim" ] || { echo "render_cost.sh: $sim is missing; build it first (bash scripts/build.sh mirl-sim)" >&2; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The moments scripts/run.sh pictures.
render=("$sim" render --panel "$root/data/panels/default/panel.cfg" --scenario "$root/data/scenarios/default.scn"
  --at 2,39,90,140,176,400,900,1760,1912,1990,2030 --out "$work/out")

measure() {
  local run
  for run in 1 2 3; do
    rm -rf "$work/out"
    TIMEFORMAT='%R %U %S'
    { time "${render[@]}" >"$work/pictures" 2>"$work/errors"; } 2>>"$work/times"
  done
  # Wall time is what a user waits; on a shared machine the processor time (user and system, every
  # thread) says more of the work itself.
  awk -v pictures="$(wc -l <"$work/pictures")" '
    { wall = $1; cpu = $2 + $3; if (NR == 1 || wall < best_wall) best_wall = wall; if (NR == 1 || cpu < best_cpu) best_cpu = cpu }
    END {
      printf "%-22s %14.2f s wall time (the best of %d runs), %d pictures\n", "whole render", best_wall, NR, pictures
      printf "%-22s %14.2f s processor time, user and system (the best of %d runs)\n", "whole render", best_cpu, NR
    }' "$work/times"
  [ "$instructions" = 1 ] || return 0
  rm -rf "$work/out"
  valgrind --tool=callgrind --callgrind-out-file="$work/render.cg" "${render[@]}" >/dev/null 2>&1
  # The pictures are drawn at the end of a frame (the host's after-frame call) and written as PNG on
  # other threads: the frames are RunFrame without the drawing, the rest what is left of the whole.
  callgrind_annotate --inclusive=yes "$work/render.cg" 2>/dev/null | awk '
    function count(text) { gsub(",", "", text); return text + 0 }
    /PROGRAM TOTALS/ { total = count($1) }
    /simhost\/host\.cpp:simhost::Host::RunFrame\(\)/ && !frames { frames = count($1) }
    /panel_render\.cpp:simhost::render::RenderWindow\(/ && !draw { draw = count($1) }
    /panel_render\.cpp:simhost::render::WritePng\(/ && !png { png = count($1) }
    END {
      printf "%-22s %14.0f instructions\n", "whole render", total
      printf "%-22s %14.0f instructions\n", "  the flight'"'"'s frames", frames - draw
      printf "%-22s %14.0f instructions\n", "  drawing the pictures", draw
      printf "%-22s %14.0f instructions\n", "  writing them as PNG", png
      printf "%-22s %14.0f instructions\n", "  the rest", total - frames - png
    }'
}

measure | tee "$work/figures"
MIRL_BENCH_COMMAND="bash bench/render_cost.sh${args:+ $args}" bash "$here/record.sh" render-cost "Whole render of the default flight" <"$work/figures"
