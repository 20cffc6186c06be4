#!/bin/sh
# Screenshots of one visit's front screens, medical note and pause menu at a
# screen size: taps are placed from design points, so the same run works on
# every shape.  shape_shots.sh WxH OUTDIR [BUILD_DIR]
set -eu
size=$1
out=$2
build=${3:-$(cd "$(dirname "$0")/../../.." && pwd)/build/default}
w=${size%x*}
h=${size#*x}
mkdir -p "$out"
# design height and pixels per design point, as the director computes them
scale=$(awk -v w="$w" 'BEGIN { print w / 480 }')
H=$(awk -v w="$w" -v h="$h" 'BEGIN { d = h / (w / 480); c = int(d); if (c < d - 0.001) c++; print c }')
tap() { # design x, design y (bottom-left origin)
    awk -v x="$1" -v y="$2" -v s="$scale" -v H="$H" 'BEGIN { printf "tap %d %d\n", x * s, (H - y) * s }'
}
{
    echo "wait 1"; tap 240 400; echo "wait 8"
    echo "shot $out/01_home.png"
    tap 240 "$(awk -v H="$H" 'BEGIN { print H / 3.5 - 20 }')"; echo "wait 1"; tap 240 400
    echo "wait 10"; echo "shot $out/02_selection.png"
    tap 80 "$(awk -v H="$H" 'BEGIN { print H / 3.5 }')"
    echo "wait 15.3"; echo "shot $out/03_note.png"
    echo "wait 1"; echo "shot $out/04_note_balloon.png"
    tap 240 "$(awk -v H="$H" 'BEGIN { print H / 2 }')"; echo "wait 2"
    echo "shot $out/05_room.png"
    tap 240 "$((H - 19))"; echo "wait 1"; echo "shot $out/06_note_down.png"
    tap 240 "$((H - 584))"; echo "wait 2"
    tap 46 "$((H - 46))"; echo "wait 0.5"; echo "shot $out/07_pause.png"
    echo "dump $out/07_pause.json"
    echo "quit"
} >"$out/run.txt"
"$build/sunnyward" --headless --seed 1 --pattern 0 --size "$size" --script "$out/run.txt" \
    >"$out/log.txt" 2>&1
echo "shots in $out"
