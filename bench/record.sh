#!/usr/bin/env bash
# Writes what a benchmark script measured into its own section of bench/README.md, so the figures
# there are always the last ones a script printed, never typed by hand.
#   some_script | bash bench/record.sh SECTION "Title of the section"
# The section runs from "<!-- SECTION -->" to "<!-- /SECTION -->"; it is replaced when present and
# added at the end otherwise. Standard input (the script's output) goes in as a preformatted block,
# with the date, the machine and the commit it was measured on.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: SCRIPT | bash bench/record.sh SECTION \"Title\"" >&2; exit 2; }
section="$1" title="$2"
[[ "$section" =~ ^[a-z0-9-]+$ ]] || { echo "record.sh: a section name is lower-case letters, digits and '-': $section" >&2; exit 2; }
here="$(cd "$(dirname "$0")" && pwd)"
readme="$here/README.md"
body="$(cat)"
commit="$(git -C "$here" rev-parse --short HEAD 2>/dev/null || echo unknown)"
dirty="$(git -C "$here" status --porcelain --untracked-files=no -- . ':!README.md' 2>/dev/null | head -c1)"
[ -z "$dirty" ] || commit="$commit + changes"
cpu="$(grep -m1 'model name' /proc/cpuinfo 2>/dev/null | sed 's/.*: //' || echo unknown)"
block="$(printf '<!-- %s -->\n## %s\n\nMeasured %s on %s, commit %s, by `%s`.\n\n```\n%s\n```\n<!-- /%s -->' \
  "$section" "$title" "$(date -u +%Y-%m-%d)" "$cpu" "$commit" "${MIRL_BENCH_COMMAND:-bench script}" "$body" "$section")"
[ -f "$readme" ] || printf '# Measurements\n\nEvery section below is written by the script it names (`bench/record.sh`); run it again to refresh the figures.\n' > "$readme"
tmp="$(mktemp "$readme.XXXXXX")"
BLOCK="$block" SECTION="$section" awk '
  BEGIN { start = "<!-- " ENVIRON["SECTION"] " -->"; stop = "<!-- /" ENVIRON["SECTION"] " -->" }
  $0 == start { print ENVIRON["BLOCK"]; skipping = 1; done = 1; next }
  skipping && $0 == stop { skipping = 0; next }
  !skipping { print }
  END { if (!done) { print ""; print ENVIRON["BLOCK"] } }' "$readme" > "$tmp"
mv "$tmp" "$readme"
echo "bench/README.md: section $section written"
