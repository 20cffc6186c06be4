# Shared by the screenshot scripts (sourced, not run): the screen size, taps
# placed from design points (so one run works on every shape), the way from
# the home screen to the clinic room, and the headless run.
#   shots_begin WxH OUTDIR [BUILD_DIR]   sets size, out, build, scale, H
shots_begin() {
    size=$1
    out=$2
    build=${3:-$(cd "$(dirname "$0")/../../.." && pwd)/build/default}
    w=${size%x*}
    h=${size#*x}
    mkdir -p "$out"
    # design height and pixels per design point, as the director computes them
    scale=$(awk -v w="$w" 'BEGIN { print w / 480 }')
    H=$(awk -v w="$w" -v h="$h" 'BEGIN { d = h / (w / 480); c = int(d); if (c < d - 0.001) c++; print c }')
}
tap() { # design x, design y (bottom-left origin)
    awk -v x="$1" -v y="$2" -v s="$scale" -v H="$H" 'BEGIN { printf "tap %d %d\n", x * s, (H - y) * s }'
}
at() { # an expression of H
    awk -v H="$H" "BEGIN { print $1 }"
}
shot() { # NAME: a shot into OUTDIR, when the caller wants the way shot
    [ -z "${shots_on_the_way:-}" ] || echo "shot $out/$1.png"
}
# Home, the waiting room, the patient picked, the medical note read, the room.
to_room() {
    echo "wait 1"; tap 240 400; echo "wait 8"
    shot 01_home
    tap 240 "$(at 'H / 3.5 - 20')"; echo "wait 1"; tap 240 400
    echo "wait 10"; shot 02_selection
    tap 80 "$(at 'H / 3.5')"
    echo "wait 15.3"; shot 03_note
    echo "wait 1"; shot 04_note_balloon
    tap 240 "$(at 'H / 2')"; echo "wait 2"
    shot 05_room
}
# Runs OUTDIR/run.txt headless with seed 1 and the given complaint pattern.
shots_run() {
    "$build/sunnyward" --headless --seed 1 --pattern "$1" --size "$size" --script "$out/run.txt" \
        >"$out/log.txt" 2>&1
    echo "shots in $out"
}
