#!/usr/bin/env bash
# Instructions of the map layer's drawing calls on a 300 x 300 surface, counted by valgrind's
# callgrind over 20 passes (bench/gdi_bench.cpp): per pass, a clear, 1000 lines and 500 labels,
# and per line and per label.
#   bash bench/gdi_callgrind.sh [build/bin/mirl-bench]
set -euo pipefail
bench="${1:-build/bin/mirl-bench}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
passes=20

valgrind --tool=callgrind --callgrind-out-file="$work/gdi" --compress-strings=yes \
  --toggle-collect='*Clear(platform::DeviceContext*)*' --toggle-collect='*Lines(platform::DeviceContext*,*' \
  --toggle-collect='*Labels(platform::DeviceContext*,*' \
  "$bench" --benchmark_filter='^GdiFixedPasses/' >/dev/null 2>&1

# The inclusive cost of the calls into each part, from callgrind's raw output.
awk -v passes="$passes" '
  function named(text,    id, rest) {
    if (match(text, /^\([0-9]+\)/)) {
      id = substr(text, 2, RLENGTH - 2); rest = substr(text, RLENGTH + 1); sub(/^ /, "", rest)
      if (rest != "") names[id] = rest
      return names[id]
    }
    return text
  }
  /^fn=/ { fn = named(substr($0, 4)); next }
  /^cfn=/ { cfn = named(substr($0, 5)); next }
  /^calls=/ { call = 1; next }
  call {
    call = 0
    if (fn ~ /DrawingPass/) {
      if (cfn ~ /Clear\(/) clear += $2
      else if (cfn ~ /Lines\(/) lines += $2
      else if (cfn ~ /Labels\(/) labels += $2
    }
  }
  END {
    printf "%-22s %12.0f\n", "clear (300 x 300)", clear / passes
    printf "%-22s %12.0f %10.0f per line\n", "1000 lines", lines / passes, lines / passes / 1000
    printf "%-22s %12.0f %10.0f per label\n", "500 labels", labels / passes, labels / passes / 500
  }' "$work/gdi"
