#!/usr/bin/env bash
# A picture of a panel window as a browser shows it from `mirl-sim serve`: the server on a free
# loopback port, Debian's headless Chromium at a tablet's size, its screenshot.
#   bash scripts/serve_screenshot.sh OUT.png [WINDOW [WIDTHxHEIGHT [mirl-sim serve options...]]]
# The README's picture of the MCDU on a tablet:
#   bash scripts/serve_screenshot.sh docs/gallery/serve-mcdu-tablet.png 0 820x1180 \
#     --panel data/panels/mcdu/panel.cfg --scenario data/scenarios/mcdu_nice_marseille.scn
set -euo pipefail
[ $# -ge 1 ] || { sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
out="$1"
window="${2:-0}"
size="${3:-820x1180}"
shift $(( $# < 3 ? $# : 3 ))
here="$(cd "$(dirname "$0")/.." && pwd)"
sim="${MIRL_SIM:-$here/build/bin/mirl-sim}"
chromium="${MIRL_CHROMIUM:-$(command -v chromium)}"
log="$(mktemp)"
profile="$(mktemp -d)"
"$sim" serve --port 0 --for 120 "$@" >"$log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null; rm -rf "$log" "$profile"' EXIT
url=""
for _ in $(seq 1 600); do # the scenario runs first, as fast as it goes
  url="$(grep -o 'http://[0-9.:]*/' "$log" || true)"
  [ -n "$url" ] && break
  kill -0 $server 2>/dev/null || { cat "$log" >&2; exit 2; }
  sleep 0.1
done
[ -n "$url" ] || { echo "mirl-sim serve did not start" >&2; exit 2; }
flags=(--headless=new --disable-gpu --disable-quic --no-first-run --disable-background-networking
       --disable-component-update --disable-sync --hide-scrollbars --user-data-dir="$profile")
[ "$(id -u)" -eq 0 ] && flags+=(--no-sandbox) # Chromium will not start as root without it
"$chromium" "${flags[@]}" --window-size="${size/x/,}" --virtual-time-budget=3000 \
  --screenshot="$(realpath -m "$out")" "${url}window/$window" 2>/dev/null
echo "$out"
