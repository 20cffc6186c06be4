#!/bin/sh
# Screenshots of the zoom views of one visit through the game's own taps: the
# zoom button, the picker, each view, the scroll arrow, back to the room.
# Taps are placed from design points, so the same run works on every shape.
#   zoom_shots.sh WxH PATTERN OUTDIR [BUILD_DIR]
set -eu
pattern=$2
. "$(dirname "$0")/shots_lib.sh"
shots_begin "$1" "$3" ${4:+"$4"}
glass() { tap 437 "$(at 'H / 4')"; echo "wait 0.6"; }
# The picker's icons by zoom part: 1 eyes, 2 mouth, 3 and 4 arms, 5 body.
icon() {
    case $1 in
        1) tap 182 "$(at 'H * 4 / 5')" ;;
        2) tap 240 "$(at 'H * 3 / 5 + 40')" ;;
        3) tap 360 "$(at 'H / 3')" ;;
        4) tap 120 "$(at 'H / 3')" ;;
        5) tap 240 "$(at 'H * 2 / 5')" ;;
    esac
    echo "wait 1.5"
}
{
    to_room
    glass; echo "shot $out/00_picker.png"
    tap 20 "$(at 'H / 2')"; echo "wait 0.5"
    for part in 1 2 3 4 5; do
        glass; icon $part
        echo "shot $out/part${part}_home.png"
        if [ "$part" -ge 3 ]; then
            tap 420 "$(at 'H * 5 / 6')"; echo "wait 1.2"
            echo "shot $out/part${part}_scrolled.png"
        fi
        glass
    done
    echo "shot $out/99_room.png"
    echo "quit"
} >"$out/run.txt"
shots_run "$pattern"
