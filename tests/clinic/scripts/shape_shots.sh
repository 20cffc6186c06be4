#!/bin/sh
# Screenshots of one visit's front screens, medical note and pause menu at a
# screen size: taps are placed from design points, so the same run works on
# every shape.  shape_shots.sh WxH OUTDIR [BUILD_DIR]
set -eu
. "$(dirname "$0")/shots_lib.sh"
shots_begin "$@"
shots_on_the_way=1
{
    to_room
    tap 240 "$((H - 19))"; echo "wait 1"; echo "shot $out/06_note_down.png"
    tap 240 "$((H - 584))"; echo "wait 2"
    tap 46 "$((H - 46))"; echo "wait 0.5"; echo "shot $out/07_pause.png"
    echo "dump $out/07_pause.json"
    echo "quit"
} >"$out/run.txt"
shots_run 0
