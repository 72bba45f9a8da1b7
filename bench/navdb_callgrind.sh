#!/usr/bin/env bash
# Instructions per nearby-navaid search, counted by valgrind's callgrind: the scan from the first
# index entry against the bisected index, for boxes at the far west, the middle and the far east of
# a world-scale index, and the 320 NM boxes at San Francisco and Sydney and the 40 NM one at London
# (see bench/navdb_bench.cpp; MIRL_NAVDB_BENCH_FOLDER names a simulator folder with real data). Without
# it, the world import of Debian's flightgear-data-base is made into a temporary folder when the
# package's files are there (MIRL_FLIGHTGEAR_DATA names another copy of its folder); else the
# benchmark's generated world.
#   bash bench/navdb_callgrind.sh [build/bin/mirl-bench] [build/bin/mirl-navdata]
set -euo pipefail
bench="${1:-build/bin/mirl-bench}"
navdata="${2:-$(dirname "$bench")/mirl-navdata}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fg="${MIRL_FLIGHTGEAR_DATA:-/usr/share/games/flightgear}"

if [[ -z "${MIRL_NAVDB_BENCH_FOLDER:-}" && -f "$fg/Navaids/nav.dat.gz" ]]; then
  "$navdata" import --nav "$fg/Navaids/nav.dat.gz" --fix "$fg/Navaids/fix.dat.gz" --apt "$fg/Airports/apt.dat.gz" \
    --out "$work/sim" >/dev/null 2>&1 || { echo "navdb_callgrind.sh: the import from $fg failed" >&2; exit 1; }
  export MIRL_NAVDB_BENCH_FOLDER="$work/sim"
fi
echo "navigation data: ${MIRL_NAVDB_BENCH_FOLDER:-a generated world}"

# Inclusive instructions of a function and how often it was called, from callgrind's caller tree.
per_call() {
  local out="$1" function="$2"
  callgrind_annotate --tree=caller --inclusive=yes "$out" 2>/dev/null | awk -v f="mirl::fms::$function(" '
    /^ *[0-9,]+ .*< / { n = $0; sub(/.*\(/, "", n); sub(/x\).*/, "", n); calls += n; next }
    /^ *[0-9,]+ .*\* / {
      if (index($0, f) > 0) { ir = $1; gsub(",", "", ir); if (calls > 0) printf "%.0f %d\n", ir / calls, calls; exit }
      calls = 0; next }
    { calls = 0 }'
}

printf "%-18s %18s %18s %8s\n" place from-start bisected ratio
for place in west middle east san-francisco-320 sydney-320 london-40; do
  declare -A ir=()
  for function in SearchFromStart Search; do
    valgrind --tool=callgrind --callgrind-out-file="$work/$function.$place" --toggle-collect="mirl::fms::$function(*" \
      "$bench" --benchmark_filter="NavSearch(FromStart|Bisected)/$place\$" --benchmark_min_time=0.01 >/dev/null 2>&1
    read -r ir[$function] _ < <(per_call "$work/$function.$place" "$function")
  done
  printf "%-18s %18s %18s %7.1fx\n" "$place" "${ir[SearchFromStart]}" "${ir[Search]}" \
    "$(awk -v a="${ir[SearchFromStart]}" -v b="${ir[Search]}" 'BEGIN { print a / b }')"
done
