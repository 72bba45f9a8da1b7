#!/usr/bin/env bash
# Draws every picture of docs/gallery/ again from its panel and scenario, as the scenarios' opening
# comments say, into the folder given (docs/gallery/ when none is), with the already built
# build/bin/mirl-sim. Compare before replacing: `bash scripts/gallery.sh /tmp/g && diff -r ...`.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/gallery}
sim=build/bin/mirl-sim
[ -x "$sim" ] || { echo "gallery.sh: $sim is missing; build first (bash scripts/build.sh)" >&2; exit 1; }
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# render NAME PANEL SCENARIO TIMES [render options...]: the pictures into $work/NAME/.
render() {
  local name=$1 panel=$2 scenario=$3 at=$4
  shift 4
  echo "gallery.sh: $scenario at $at s" >&2
  "$sim" render --panel "$panel" --scenario "$scenario" --at "$at" --out "$work/$name" "$@" >/dev/null
}
# take NAME PICTURE TARGET: copy one picture of a render into the gallery.
take() { cp "$work/$1/$2" "$out/$3.png"; }

render pfd data/panels/pfd/panel.cfg data/scenarios/pfd_takeoff.scn 42
take pfd window00-pfd-t42.png pfd-takeoff-roll
render pfd data/panels/pfd/panel.cfg data/scenarios/pfd_climbing_turn.scn 20
take pfd window00-pfd-t20.png pfd-climbing-turn
render pfd data/panels/pfd/panel.cfg data/scenarios/pfd_ils_approach.scn 12
take pfd window00-pfd-t12.png pfd-ils-approach

render nd data/panels/nd/panel.cfg data/scenarios/nd_rose_ls.scn 3
take nd window00-nd-t3.png nd-rose-ls
for mode in rose_nav arc plan; do
  render "nd-$mode" data/panels/nd/panel.cfg "data/scenarios/nd_$mode.scn" 120
  take "nd-$mode" window00-nd-t120.png "nd-${mode//_/-}"
done

render ewd data/panels/ewd/panel.cfg data/scenarios/default.scn 2,36,172,600,1000
take ewd window00-e-wd-t2.png ewd-title
take ewd window00-e-wd-t36.png ewd-engine-start
take ewd window00-e-wd-t172.png ewd-takeoff-roll
take ewd window00-e-wd-t600.png ewd-cruise
take ewd window00-e-wd-t1000.png ewd-final-approach

render standby data/panels/standby/panel.cfg data/scenarios/standby.scn 40
take standby window00-standby-t40.png standby-instruments

render mcdu data/panels/mcdu/panel.cfg data/scenarios/mcdu_pages.scn 1.9,3.9,5.9,7.9,9.9
take mcdu window00-mcdu-t1_9.png mcdu-init
take mcdu window00-mcdu-t3_9.png mcdu-flight-plan
take mcdu window00-mcdu-t5_9.png mcdu-airport-info
take mcdu window00-mcdu-t7_9.png mcdu-progress
take mcdu window00-mcdu-t9_9.png mcdu-status

render overhead data/panels/default/panel.cfg data/scenarios/overhead.scn 2
take overhead window01-overhead-t2.png overhead-cold-and-dark
render overhead-dusk data/panels/default/panel.cfg data/scenarios/overhead.scn 150 --light dusk
take overhead-dusk window01-overhead-t150.png overhead-in-flight
# The thrust levers are the pedestal window's Throttle gauge, cut out at its place in the panel.
throttle=$(grep -m1 'Mirl!Throttle,' data/panels/default/panel.cfg | sed 's/.*Throttle, *//; s/ //g')
IFS=, read -r tx ty tw th <<<"$throttle"
python3 - "$work/overhead-dusk/window02-pedestal-t150.png" "$out/throttle-in-flight.png" "$tx" "$ty" "$tw" "$th" <<'PY'
# Cuts a rectangle out of an 8-bit RGB PNG (as mirl-sim writes them) with the standard library alone.
import struct, sys, zlib
src, dst, x, y, w, h = sys.argv[1], sys.argv[2], *map(int, sys.argv[3:])
data = open(src, "rb").read()
pos, idat, width, height = 8, b"", 0, 0
while pos < len(data):
    n, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + n]
    if kind == b"IHDR":
        width, height, depth, colour = struct.unpack(">IIBB", body[:10])
        assert (depth, colour) == (8, 2), "only 8-bit RGB pictures"
    elif kind == b"IDAT":
        idat += body
    pos += 12 + n
raw, bpp, stride = zlib.decompress(idat), 3, width * 3
rows, prev = [], bytearray(stride)
for r in range(height):
    f, line = raw[r * (stride + 1)], bytearray(raw[r * (stride + 1) + 1:(r + 1) * (stride + 1)])
    for i in range(stride):
        a = line[i - bpp] if i >= bpp else 0
        b, c = prev[i], (prev[i - bpp] if i >= bpp else 0)
        if f == 1: line[i] = (line[i] + a) & 255
        elif f == 2: line[i] = (line[i] + b) & 255
        elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    rows.append(line)
    prev = line
cut = b"".join(b"\0" + bytes(rows[r][x * 3:(x + w) * 3]) for r in range(y, y + h))
def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
open(dst, "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
                      + chunk(b"IDAT", zlib.compress(cut, 9)) + chunk(b"IEND", b""))
PY

render pedestal data/panels/pedestal/panel.cfg data/scenarios/pedestal.scn 9,48
take pedestal window00-pedestal-t9.png pedestal-gate
take pedestal window00-pedestal-t48.png pedestal-roll-out

render default data/panels/default/panel.cfg data/scenarios/default.scn 92,600,1110
take default window02-pedestal-t92.png default-pedestal-gate
take default window02-pedestal-t1110.png default-pedestal-roll-out
take default window00-main-panel-t1110.png default-main-panel-roll-out
take default window00-main-panel-t600.png main-panel

render sd data/panels/ecam/panel.cfg data/scenarios/sd_pages.scn 1.5,2.5,3.5,4.5,5.5,6.5,7.5,8.5,9.5
pages=(engine cabin-pressure electrical hydraulics fuel doors wheels flight-controls cruise)
for i in "${!pages[@]}"; do take sd "window00-sd-t$((i + 1))_5.png" "sd-${pages[$i]}"; done
render ecam data/panels/ecam/panel.cfg data/scenarios/sd_pages.scn 9.5,10.25 --light night
take ecam window01-ecam-panel-t9_5.png ecam-panel-unlit
take ecam window01-ecam-panel-t10_25.png ecam-panel-lit
echo "gallery.sh: pictures in $out" >&2
