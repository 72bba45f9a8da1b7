#!/usr/bin/env bash
# Formatting of the C++ lines changed since the format base (the commit named in scripts/format_base):
#   scripts/check_format.sh        fails, showing the diff, when a changed line differs from .clang-format
#   scripts/check_format.sh --fix  formats those lines in place (git add your edits first)
# Only changed lines count, so files older than the base keep their layout until someone edits them.
# Uncommitted edits count; files git does not track yet do not (git add them to have them checked).
set -euo pipefail
cd "$(dirname "$0")/.."

fail() {
  echo "format check: $*" >&2
  exit 1
}

fix=0
case "${1:-}" in
  "") ;;
  --fix) fix=1 ;;
  *) fail "unknown option '$1' (use no option to check, --fix to format)" ;;
esac

formatter=$(command -v clang-format-14) || fail "clang-format-14 is not installed (scripts/setup.sh installs it)"
driver=$(command -v git-clang-format-14) || fail "git-clang-format-14 is not installed (package clang-format-14)"
git rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
  fail "$(pwd) is not a git checkout; the check compares against a commit, so it needs the repository's history"

base=$(sed -n 's/^\([0-9a-f]\{40\}\)$/\1/p' scripts/format_base | head -n 1)
[ -n "$base" ] || fail "scripts/format_base names no commit (one line of 40 hexadecimal digits)"
git cat-file -e "$base^{commit}" 2>/dev/null ||
  fail "the format base $base (scripts/format_base) is not in this clone's history; a shallow clone lacks it: run 'git fetch --unshallow' (or clone without --depth) and check again"
git merge-base --is-ancestor "$base" HEAD ||
  fail "HEAD does not descend from the format base $base (scripts/format_base); merge main first"

args=(--binary "$formatter" --extensions cpp,h)
if [ "$fix" = 1 ]; then
  exec "$driver" "${args[@]}" "$base"
fi

# git-clang-format-14 ends with status 0 whether or not it found something to change; what it prints says.
set +e
diff=$("$driver" "${args[@]}" --diff "$base" 2>&1)
status=$?
set -e
[ "$status" = 0 ] || { printf '%s\n' "$diff" >&2; fail "git-clang-format-14 stopped with status $status"; }
case "$diff" in
  "no modified files to format" | "clang-format did not modify any files")
    echo "format check: the lines changed since ${base:0:12} follow .clang-format"
    ;;
  "diff --git"*)
    printf '%s\n' "$diff"
    fail "the lines above, changed since ${base:0:12}, differ from .clang-format; run scripts/check_format.sh --fix (after git add), or see Formatting in docs/developing.md"
    ;;
  *)
    printf '%s\n' "$diff" >&2
    fail "git-clang-format-14 said something this check does not know"
    ;;
esac
