#!/usr/bin/env bash
# Instructions per frame of the default panel over the default flight at 60 Hz, cold and dark at the
# gate and in the climbing turn (bench/on_change_bench.cpp), counted by callgrind over 1000 frames:
# with the map passes that would draw the picture already shown left out ("on change") and with every
# pass drawn ("every pass"). Each row: the whole frame, the host's and the module's part (as in
# frame_callgrind.sh), and the ND's drawing service alone (key, pass and drawing; inside the module's
# part).
# The table goes to bench/README.md (bench/record.sh, section on-change).
#   bash bench/on_change.sh [build/bin/mirl-bench]
set -euo pipefail
bench="${1:-build/bin/mirl-bench}"
here="$(dirname "$0")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
frames=1000
names=(OnChangeColdAndDarkFixedFrames EveryPassColdAndDarkFixedFrames OnChangeClimbingTurnFixedFrames
       EveryPassClimbingTurnFixedFrames)

# Two at a time: each callgrind run is one process.
for pair in "0 1" "2 3"; do
  for i in $pair; do
    MIRL_CALLGRIND_KEEP="$work" bash "$here/frame_callgrind.sh" "$bench" "${names[$i]}" > "$work/${names[$i]}.split" &
  done
  wait
done

{
printf "%-34s %12s %12s %12s %12s\n" benchmark frame host module "ND drawing"
for name in "${names[@]}"; do
  nd="$(callgrind_annotate --inclusive=yes --threshold=100 "$work/$name" 2>/dev/null |
    awk -v n="$frames" '/displays::.*NdCallback\(/ { ir = $1; gsub(",", "", ir); if (ir + 0 > best) best = ir + 0 }
                        END { printf "%.0f", best / n }')"
  awk -v name="$name" -v nd="$nd" '
    $1 == "frame" { f = $2 } $1 == "host" { h = $2 } $1 == "module" { m = $2 }
    END { printf "%-34s %12s %12s %12s %12s\n", name, f, h, m, nd }' "$work/$name.split"
done
} | tee "$work/table"
MIRL_BENCH_COMMAND="bash bench/on_change.sh" bash "$here/record.sh" on-change "Work only on change" < "$work/table"
