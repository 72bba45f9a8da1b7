# Sourced by the build and test scripts: long steps said in a few lines, their whole output kept in a
# log and shown when they fail.
#   build_step LABEL CMAKE_BUILD_ARGUMENTS...   cmake --build, with its progress every tenth
#   test_step LABEL LOG CTEST_ARGUMENTS...      ctest: the failed tests' output and ctest's closing lines
# With MIRL_TEST_SUMMARY naming a file, test_step adds a line "LABEL|PASSED|FAILED|SECONDS|STATUS" to
# it, note_step a line "LABEL|WHAT HAPPENED", and summary prints those lines as a table.

build_step() {
  local label=$1
  shift
  local log started=$SECONDS status
  log=$(mktemp)
  local errexit=${-//[^e]/}
  set +e
  cmake --build "$@" 2>&1 | tee "$log" | {
    local line next=10 percent tty=0
    [ -t 1 ] && tty=1
    while IFS= read -r line; do
      [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]] || continue
      percent=$((BASH_REMATCH[1] * 100 / BASH_REMATCH[2]))
      if [ "$tty" = 1 ]; then
        printf '\r%s: building, %d %% (%d of %d steps, %d s)' "$label" "$percent" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" \
          $((SECONDS - started))
      elif [ "$percent" -ge "$next" ]; then
        echo "$label: building, $percent % (${BASH_REMATCH[1]} of ${BASH_REMATCH[2]} steps, $((SECONDS - started)) s)"
        next=$((percent / 10 * 10 + 10))
      fi
    done
    [ "$tty" = 1 ] && printf '\r\033[K'
    true
  }
  status=${PIPESTATUS[0]}
  [ -n "$errexit" ] && set -e
  if [ "$status" != 0 ]; then
    cat "$log"
    rm -f "$log"
    echo "$label: the build FAILED (its output above)"
    return "$status"
  fi
  if grep -q "no work to do" "$log"; then
    echo "$label: built already"
  else
    echo "$label: built in $((SECONDS - started)) s"
  fi
  rm -f "$log"
}

test_step() {
  local label=$1 log=$2
  shift 2
  local started=$SECONDS status
  mkdir -p "$(dirname "$log")"
  echo "$label: testing (the whole output goes to $log)"
  local errexit=${-//[^e]/}
  set +e
  ctest "$@" >"$log" 2>&1
  status=$?
  [ -n "$errexit" ] && set -e
  # A failed test's result line and its output (up to the next test's line), then ctest's closing lines.
  awk '
    /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / { failed = /\*\*\*/; if (failed) print; next }
    /^ *Start +[0-9]+: / { failed = 0; next }
    /tests passed, .*tests? failed out of/ { closing = 1 }
    closing || failed { print }
  ' "$log"
  if [ -n "${MIRL_TEST_SUMMARY:-}" ]; then
    local counts passed="?" failed="?" total
    counts=$(sed -n 's/.*tests passed, \([0-9]*\) tests\{0,1\} failed out of \([0-9]*\).*/\1 \2/p' "$log" | tail -1)
    if [ -n "$counts" ]; then
      read -r failed total <<<"$counts"
      passed=$((total - failed))
    fi
    echo "$label|$passed|$failed|$((SECONDS - started))|$status" >>"$MIRL_TEST_SUMMARY"
  fi
  return "$status"
}

# A stage that did not get to its tests: "LABEL|WHAT HAPPENED" in the summary.
note_step() {
  [ -n "${MIRL_TEST_SUMMARY:-}" ] && echo "$1|$2" >>"$MIRL_TEST_SUMMARY"
  return 0
}

summary() {
  [ -s "${MIRL_TEST_SUMMARY:-}" ] || return 0
  echo
  echo "Summary:"
  local label passed failed seconds status
  while IFS='|' read -r label passed failed seconds status; do
    if [[ $passed =~ ^[0-9]+$ ]]; then
      printf '  %-8s %5s passed, %s failed  (%s s)%s\n' "$label" "$passed" "$failed" "$seconds" \
        "$([ "$status" != 0 ] && echo "  FAILED")"
    else
      printf '  %-8s %s\n' "$label" "$passed"
    fi
  done <"$MIRL_TEST_SUMMARY"
}
