#!/bin/sh
# Runs every front-screen script into OUT (default /tmp/sunnyward-screens):
# the normal flow at 480 x 800, the waiting room with cleared patients, and
# home, help and the waiting room on a tall (720 x 1280) and a 3:4 screen
# (1536 x 2048). BUILD is the build folder with sunnyward and screens_preview.
set -e
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../../.." && pwd)
BUILD=${BUILD:-$repo/build/screens}
RES=${RES:-$repo/build/default/resources}
OUT=${OUT:-/tmp/sunnyward-screens}
game="$BUILD/sunnyward --headless --seed 1 --resources $RES"
preview="$BUILD/screens_preview --headless --seed 1 --resources $RES"

run() { # folder, command...
    dir="$OUT/$1"; shift
    mkdir -p "$dir"
    (cd "$dir" && "$@" >log.txt 2>&1)
}

run flow $game --script "$here/front_screens.txt"
run skip $game --script "$here/splash_skip.txt"
run help $game --script "$here/help_pages.txt"
run cleared_1_5 $preview --screen selection --cleared 1,5 --script "$here/waiting_room_cleared.txt"
run cleared_all $preview --screen selection --cleared 1,2,3,4,5,6,7 \
    --script "$here/waiting_room_cleared.txt"
for size in 720x1280 1536x2048; do
    for screen in home help selection; do
        run "$size-$screen" $preview --size $size --screen $screen --script "$here/still.txt"
    done
done
echo "shots in $OUT"
