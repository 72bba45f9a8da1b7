#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 60), up to four at once,
# each from its committed seeds (fuzz/seeds/TARGET) and the corpus it grew before
# (build-fuzz/corpus/TARGET). A finding leaves its input in fuzz/findings/; once mended, it goes to
# fuzz/regressions/TARGET/, which the test suite replays. Each run's log is build-fuzz/logs/TARGET.log;
# the last line of each is printed at the end (executions, coverage, features).
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(profile text fsuipc ewd_exchange navdb import settings parameters fsuipc_answer gps
                                      variables scenario panel)
bash scripts/setup.sh clang libclang-rt-14-dev
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
mkdir -p fuzz/findings build-fuzz/logs
run() {
  local target=$1 max_len=4096
  # The navigation database seed is the five committed files; mutations may grow it by half.
  [ "$target" = navdb ] && max_len=$(( $(stat -c %s fuzz/seeds/navdb/committed) * 3 / 2 ))
  mkdir -p build-fuzz/corpus/"$target"
  build-fuzz/bin/mirl-fuzz-"$target" -max_total_time="$seconds" -max_len="$max_len" -rss_limit_mb=2048 \
    -timeout=30 -print_final_stats=1 -artifact_prefix=fuzz/findings/"$target"- \
    build-fuzz/corpus/"$target" fuzz/seeds/"$target" > build-fuzz/logs/"$target".log 2>&1 || true
}
running=0
for target in "${targets[@]}"; do
  run "$target" &
  running=$((running + 1))
  if [ "$running" -ge 4 ]; then wait -n; running=$((running - 1)); fi
done
wait
for target in "${targets[@]}"; do
  last=$(grep -E "^#[0-9]+.*(DONE|pulse|NEW|REDUCE)" build-fuzz/logs/"$target".log | tail -1 || true)
  verdict=$(grep -qE "ERROR|==[0-9]+==|deadly signal|Timeout|out-of-memory" build-fuzz/logs/"$target".log && echo FINDING || echo clean)
  echo "$target: $verdict  $last"
done
ls fuzz/findings
