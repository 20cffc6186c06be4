#!/usr/bin/env bash
# The game in a real window on a 1366x768 X server (Xvfb) with a window
# manager (openbox), as on a common laptop: the whole window, its frame
# included, must be on the screen; F11 must make it fullscreen and F11 again
# bring the same window back; a window resized to a new shape is laid out
# again for it. Screenshots of each state go to OUT.
#   BUILD=build/default OUT=build/default/xvfb-window scripts/xvfb-window-check.sh
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build/default}
OUT=${OUT:-$BUILD/xvfb-window}
SCREEN_W=1366
SCREEN_H=768
mkdir -p "$OUT"

pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 ${SCREEN_W}x${SCREEN_H}x24 -nolisten tcp 3>"$displayfile" \
    >"$OUT/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$displayfile" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$displayfile")
rm -f "$displayfile"
openbox >"$OUT/openbox.log" 2>&1 &
pids+=($!)
sleep 1

SDL_AUDIODRIVER=dummy "$BUILD/sunnyward" >"$OUT/game.log" 2>&1 &
pids+=($!)
window=""
for _ in $(seq 100); do
    window=$(xdotool search --name '^Sunnyward$' 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "no game window appeared"; cat "$OUT/game.log"; exit 1; }

geometry() { # prints "X Y W H" of the window's drawing area on the screen
    xwininfo -id "$window" | awk '
        /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}'
}
frame() { # prints "left right top bottom" of the window manager's frame
    xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'
}
wait_for_size() { # W H
    local now_w now_h
    for _ in $(seq 50); do
        read -r _ _ now_w now_h <<<"$(geometry)"
        [ "$now_w" = "$1" ] && [ "$now_h" = "$2" ] && return 0
        sleep 0.1
    done
    echo "the window did not become $1x$2 (it is ${now_w}x${now_h})"
    return 1
}
click() { # design x, design y (480 x 800 layout, bottom-left origin): a mouse click
    local sx sy
    read -r sx sy <<<"$(awk -v x="$1" -v y="$2" -v wx="$x" -v wy="$y" -v w="$w" -v h="$h" 'BEGIN {
        s = w / 480; if (h / 800 < s) s = h / 800
        ox = (w - 480 * s) / 2; oy = (h - 800 * s) / 2
        printf "%d %d\n", wx + ox + x * s, wy + oy + (800 - y) * s }')"
    xdotool mousemove "$sx" "$sy" click 1
}
press_f11() { # as a user would: the window has the focus, a real key press
    xdotool windowactivate --sync "$window"
    xdotool key F11
}

sleep 8  # past the splash screen: the home screen is up
read -r x y w h <<<"$(geometry)"
read -r left right top bottom <<<"$(frame)"
echo "window ${w}x${h} at $x,$y, frame $left $right $top $bottom"
if [ $((x - left)) -lt 0 ] || [ $((y - top)) -lt 0 ] ||
    [ $((x + w + right)) -gt $SCREEN_W ] || [ $((y + h + bottom)) -gt $SCREEN_H ]; then
    echo "the window reaches off the ${SCREEN_W}x${SCREEN_H} screen"
    exit 1
fi
import -window root "$OUT/window.png"
sleep 1

press_f11
wait_for_size $SCREEN_W $SCREEN_H
sleep 1
import -window root "$OUT/fullscreen.png"

press_f11
wait_for_size "$w" "$h"
sleep 1
import -window root "$OUT/back.png"

# A window dragged to a squarer shape: once its size settles the home
# screen is laid out again for 3:4 (its widest laid-out shape), then for
# 480 x 800 again when the window gets its size back.
xdotool windowsize "$window" 600 620
wait_for_size 600 620
sleep 1
import -window root "$OUT/resized.png"
grep -q "laid out for 465x620" "$OUT/game.log" ||
    { echo "the resized window was not laid out again"; exit 1; }
xdotool windowsize "$window" "$w" "$h"
wait_for_size "$w" "$h"
sleep 1

# Into the clinic room: play, skip the story, the first patient, and start
# the examination; the tool menu and the pause button must show, in the
# window and fullscreen.
click 240 208; sleep 1.5; click 240 400; sleep 3
click 80 228; sleep 16
import -window root "$OUT/room_note.png"
click 240 400; sleep 3
import -window root "$OUT/room.png"
press_f11
wait_for_size $SCREEN_W $SCREEN_H
sleep 1
import -window root "$OUT/room_fullscreen.png"
echo "window, fullscreen and back, and the room: screenshots in $OUT"
