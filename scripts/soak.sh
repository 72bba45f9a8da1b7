#!/usr/bin/env bash
# The soak: the default scenario (a whole flight over the whole panel) looped on one host for HOURS
# of simulation time (default 24), resident memory and CPU time sampled every simulated minute.
# Writes the samples to build/soak-samples.txt and plots them to docs/soak-memory.png.
set -euo pipefail
cd "$(dirname "$0")/.."
hours=${1:-24}
bash scripts/setup.sh gnuplot-nox
cmake --preset release >/dev/null
cmake --build --preset release --target mirl-sim
samples=build/soak-samples.txt
# Expectations after the first run fail by design: the clock and the aircraft carry on from the last
# flight. The soak is about memory, so its exit status is not the verdict.
build/bin/mirl-sim soak --scenario data/scenarios/default.scn --hours "$hours" --samples "$samples" \
  2> build/soak-summary.txt || true
cat build/soak-summary.txt
gnuplot <<PLOT
set terminal pngcairo size 1000,600 font "DejaVu Sans,11"
set output "docs/soak-memory.png"
set title "mirl-sim soak: default flight looped on one host, default panel (all gauges)"
set xlabel "simulated hours"
set ylabel "resident memory (MB)"
set y2label "CPU seconds"
set y2tics
set ytics nomirror
set yrange [0:*]
set grid
set key bottom right
plot "$samples" using 1:(\$4/1024.0) with lines lw 2 title "resident memory", \
     "$samples" using 1:3 axes x1y2 with lines lw 1 dt 2 title "CPU time"
PLOT
echo "docs/soak-memory.png"
