#!/usr/bin/env bash
# The figures of `mirl-sim serve` (bench/serve_bench.cpp): the server thread's CPU time per host
# frame in cruise with no page, one page and four pages on the main panel (window 0) and on the
# pedestal with the MCDU (window 2), and the bytes and frames each page gets per second.
#   bash bench/serve_cost.sh [build/bin/mirl-serve-bench]
set -euo pipefail
bench="${1:-build/bin/mirl-serve-bench}"
here="$(dirname "$0")"
table="$(mktemp)"
trap 'rm -f "$table"' EXIT
"$bench" --benchmark_counters_tabular=true --benchmark_repetitions=3 --benchmark_report_aggregates_only=true | tee "$table"
MIRL_BENCH_COMMAND="bash bench/serve_cost.sh" bash "$here/record.sh" serve-cost "The web server per host frame" < "$table"
