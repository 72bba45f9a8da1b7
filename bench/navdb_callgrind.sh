#!/usr/bin/env bash
# Instructions per nearby-navaid search, counted by valgrind's callgrind, and written into
# bench/README.md (section navaid-search):
# - the world grid (bench/navdb_grid.cpp): the 320 NM box around the middle of every 4° x 5° cell of
#   the globe and the boxes at the poles, searched through the grid of the index (the module's
#   search) and through the bisected index file; the worst box, the poles and how many boxes cost
#   more than 2 M and 5 M instructions. First every box's rows are compared with those of the scan
#   from the first index entry (run natively): the script fails if one differs.
# - the scan from the first entry, the bisected index file and the grid for boxes at the far west,
#   the middle and the far east of the index, and the 320 NM boxes at San Francisco and Sydney and
#   the 40 NM one at London (bench/navdb_bench.cpp).
# The data: MIRL_NAVDB_BENCH_FOLDER names a simulator folder with real data. Without it, the world
# import of Debian's flightgear-data-base (apt-get install flightgear-data-base; about 1.3 GB) is
# made into a temporary folder when the package's files are there (MIRL_FLIGHTGEAR_DATA names
# another copy of its folder); else the places use the benchmark's generated world and the world
# grid is left out.
#   bash bench/navdb_callgrind.sh [build/bin/mirl-bench] [build/bin/mirl-navdata] [build/bin/mirl-navdb-grid]
set -euo pipefail
bench="${1:-build/bin/mirl-bench}"
navdata="${2:-$(dirname "$bench")/mirl-navdata}"
grid="${3:-$(dirname "$bench")/mirl-navdb-grid}"
here="$(dirname "$0")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fg="${MIRL_FLIGHTGEAR_DATA:-/usr/share/games/flightgear}"

if [[ -z "${MIRL_NAVDB_BENCH_FOLDER:-}" && -f "$fg/Navaids/nav.dat.gz" ]]; then
  # The package's apt.dat holds a few rows with control bytes, which the import skips.
  "$navdata" import --lenient --nav "$fg/Navaids/nav.dat.gz" --fix "$fg/Navaids/fix.dat.gz" --apt "$fg/Airports/apt.dat.gz" \
    --out "$work/sim" >/dev/null 2>&1 || { echo "navdb_callgrind.sh: the import from $fg failed" >&2; exit 1; }
  export MIRL_NAVDB_BENCH_FOLDER="$work/sim"
fi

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

# The world grid under callgrind: part 1 is the opening, then one part a box, in the order of the
# boxes that the program prints. Prints "latitude longitude rows instructions" a box.
grid_costs() {
  local search="$1" function="$2" out="$work/grid.$1"
  mkdir -p "$out"
  valgrind --tool=callgrind --callgrind-out-file="$out/part" --collect-atstart=no \
    --toggle-collect="mirl::fms::$function(*" --toggle-collect='mirl::fms::Open(*' \
    "$grid" "$MIRL_NAVDB_BENCH_FOLDER" --search "$search" --dump > "$out/boxes" 2>"$out/log"
  grep -h '^totals:' "$out/part.1" | awk '{ print $2 }' > "$out/open"
  local part=2
  while read -r lat lon rows; do
    printf '%s %s %s %s\n' "$lat" "$lon" "$rows" "$(awk '/^totals:/ { print $2 }' "$out/part.$part")"
    part=$((part + 1))
  done < <(grep -v '^#' "$out/boxes")
}

# The worst box, the poles and the boxes over 2 M and 5 M, from grid_costs' lines.
summary() {
  awk -v name="$1" '
    function place(lat, lon) { return sprintf("%g %s %g %s", lat < 0 ? -lat : lat, lat < 0 ? "S" : "N", lon < 0 ? -lon : lon, lon < 0 ? "W" : "E") }
    { n++; if ($4 > 2e6) over2++; if ($4 > 5e6) over5++
      if ($1 == 90 || $1 == -90) { if ($4 > pole) { pole = $4; pole_rows = $3 } } else if ($4 > worst) { worst = $4; at = place($1, $2); worst_rows = $3 } }
    END { printf "%-9s %-15s %5d %12.0f %12.0f %5d %9d %9d\n", name, at, worst_rows, worst, pole, pole_rows, over2, over5 }'
}

{
  if [[ -n "${MIRL_NAVDB_BENCH_FOLDER:-}" && -x "$grid" ]]; then
    "$grid" "$MIRL_NAVDB_BENCH_FOLDER" --compare > "$work/compare" 2>"$work/compare.log" || {
      cat "$work/compare.log" >&2; echo "navdb_callgrind.sh: the grid's rows differ from the scan from the first entry" >&2; exit 1; }
    boxes="$(grep -vc '^#' "$work/compare")"
    grid_costs grid Search > "$work/grid.costs"
    grid_costs bisected SearchBisected > "$work/bisected.costs"
    echo "World grid: the 320 NM box around the middle of every 4 x 5 degree cell and 4 boxes at the poles"
    echo "($boxes boxes); every box's rows and their order are those of the scan from the first index entry."
    sed -n 's/^# grid: \([0-9]*\) entries, \([0-9]*\) bytes/grid of the index: \1 entries in \2 bytes,/p' "$work/grid.grid/boxes" | tr -d '\n'
    printf ' built in %s instructions when the database opens\n\n' "$(cat "$work/grid.grid/open")"
    printf "%-9s %-15s %5s %12s %12s %5s %9s %9s\n" search "worst box" rows instructions "at a pole" rows "over 2 M" "over 5 M"
    summary bisected < "$work/bisected.costs"
    summary grid < "$work/grid.costs"
    echo
  else
    echo "World grid left out: no navigation data of the world (see bench/navdb_callgrind.sh)"
    echo
  fi

  data="a generated world"
  [[ -z "${MIRL_NAVDB_BENCH_FOLDER:-}" ]] || data="$MIRL_NAVDB_BENCH_FOLDER"
  [[ "${MIRL_NAVDB_BENCH_FOLDER:-}" != "$work/sim" ]] || data="the import of flightgear-data-base"
  echo "Places, instructions per search (navigation data: $data):"
  printf "%-18s %14s %14s %14s %6s\n" place from-start bisected grid rows
  for place in west middle east san-francisco-320 sydney-320 london-40; do
    declare -A ir=()
    for pair in FromStart:SearchFromStart Bisected:SearchBisected Grid:Search; do
      benchmark="${pair%%:*}" function="${pair##*:}"
      valgrind --tool=callgrind --callgrind-out-file="$work/$function.$place" --toggle-collect="mirl::fms::$function(*" \
        "$bench" --benchmark_filter="NavSearch$benchmark/$place\$" --benchmark_min_time=0.01 > "$work/$function.$place.out" 2>&1
      read -r ir[$function] _ < <(per_call "$work/$function.$place" "$function")
    done
    rows="$(awk '/NavSearchGrid/ { for (i = 1; i <= NF; i++) if ($i ~ /^rows=/) { sub("rows=", "", $i); print $i } }' "$work/Search.$place.out")"
    printf "%-18s %14s %14s %14s %6s\n" "$place" "${ir[SearchFromStart]}" "${ir[SearchBisected]}" "${ir[Search]}" "$rows"
  done
} | tee "$work/table"
MIRL_BENCH_COMMAND="bash bench/navdb_callgrind.sh" bash "$here/record.sh" navaid-search "Navaid search over the world grid" < "$work/table"
