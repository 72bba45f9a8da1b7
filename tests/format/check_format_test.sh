#!/usr/bin/env bash
# The format check on a fresh clone with its whole history: the unchanged tree passes, however its older
# files are laid out; one badly formatted changed line fails with the diff shown; a base commit the
# clone lacks fails with a message that says so. Runs the working tree's check script inside the clone.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

expect() { # expect WHAT STATUS TEXT : the last run ended with STATUS and printed TEXT
  if [ "$status" != "$2" ] || ! grep -qF -- "$3" "$work/out"; then
    echo "FAIL: $1: status $status (expected $2), output:" >&2
    cat "$work/out" >&2
    exit 1
  fi
  echo "ok: $1"
}
run() { set +e; bash "$clone/scripts/check_format.sh" >"$work/out" 2>&1; status=$?; set -e; }

clone="$work/clone"
git clone -q "$source_dir" "$clone"
# The clone holds the last commit; the check itself is taken as the working tree has it, committed in
# the clone so that it is part of what the clone's HEAD checks.
cp "$source_dir/scripts/check_format.sh" "$source_dir/scripts/format_base" "$clone/scripts/"
cp "$source_dir/.clang-format" "$clone/.clang-format"
git -C "$clone" add scripts/check_format.sh scripts/format_base .clang-format
git -C "$clone" -c user.name=test -c user.email=test@localhost commit -qm "the check as in the working tree" >/dev/null || true

run
expect "the committed tree passes" 0 "follow .clang-format"

# A file laid out against .clang-format, committed, and the base moved past it: an old file, which the
# check leaves as it is. (The test makes its own, so it does not depend on the tree's older files.)
old=tests/format/old_layout.cpp
printf '%s\n' "int   old_layout( int a ,int b ){return a+b ;}" "" "int   more_old_layout( ){return 2 ;}" >"$clone/$old"
git -C "$clone" add "$old"
git -C "$clone" -c user.name=test -c user.email=test@localhost commit -qm "an old file" >/dev/null
git -C "$clone" rev-parse HEAD >"$clone/scripts/format_base"
run
expect "an old file that differs from .clang-format passes" 0 "follow .clang-format"

echo "int   badly_formatted_line(  ){return 1 ;}" >>"$clone/$old"
run
expect "a badly formatted changed line fails" 1 "badly_formatted_line() { return 1; }"
grep -qF "differ from .clang-format" "$work/out" || { echo "FAIL: no reason given" >&2; exit 1; }
# Only the changed line is shown: the file's older, differently laid out lines are left alone.
[ "$(grep -c '^-[^-]' "$work/out")" = 1 ] || { echo "FAIL: lines besides the changed one were reformatted:" >&2; cat "$work/out" >&2; exit 1; }
echo "ok: only the changed line is reformatted"

git -C "$clone" checkout -q -- "$old"
echo "0123456789abcdef0123456789abcdef01234567" >"$clone/scripts/format_base"
run
expect "a base the clone lacks fails clearly" 1 "is not in this clone's history"

# A shallow clone has not got the base either, and is told how to fetch it.
shallow="$work/shallow"
git clone -q --depth 1 "file://$clone" "$shallow"
set +e; bash "$shallow/scripts/check_format.sh" >"$work/out" 2>&1; status=$?; set -e
expect "a shallow clone fails clearly" 1 "git fetch --unshallow"
