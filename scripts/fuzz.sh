#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 60), starting from the
# project's own scenarios and panels. A crash leaves its input in fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
bash scripts/setup.sh clang libclang-rt-14-dev
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
mkdir -p fuzz/findings
for target in text fsuipc profile ewd_exchange navdb; do
  corpus=$(mktemp -d)
  max_len=4096
  [ "$target" = text ] && cp data/scenarios/*.scn data/panels/default/panel.cfg "$corpus"/
  # The five files of the committed database, each ended by a NUL byte.
  if [ "$target" = navdb ]; then
    for f in idx apt vor ndb int; do cat data/navdata/NavData/$f.dat; printf '\0'; done > "$corpus"/nice
    max_len=$(( $(stat -c %s "$corpus"/nice) * 2 ))
  fi
  echo "== $target, $seconds s"
  build-fuzz/bin/mirl-fuzz-$target -max_total_time="$seconds" -max_len=$max_len -artifact_prefix=fuzz/findings/ "$corpus"
  rm -rf "$corpus"
done
