#!/bin/sh
# Installs the build into a fresh prefix and runs the installed game from
# there: it must find its resources through its own prefix (nothing else is
# given), reach the home screen, and carry no path of the build or the
# source tree.
#   installed_prefix.sh BUILD_DIR SOURCE_DIR|- WORK_DIR   (- : skip the source check)
set -eu
build=$1
source=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
prefix="$work/some place/prefix"  # a space in the path on purpose
cmake --install "$build" --prefix "$prefix" --strip >"$work/install.log"
exe="$prefix/bin/sunnyward"
test -x "$exe" || { echo "no executable at $exe"; exit 1; }

for tree in "$build" "$source"; do
    [ "$tree" = "-" ] && continue
    if grep -qaF "$tree" "$exe"; then
        echo "the installed executable names $tree"
        exit 1
    fi
done

printf 'wait 9\ndump %s\nquit\n' "$work/state.json" >"$work/run.txt"
# Run from elsewhere so that nothing relative to the working folder helps.
(cd / && "$exe" --headless --seed 1 --script "$work/run.txt") >"$work/run.log" 2>&1 || {
    cat "$work/run.log"
    exit 1
}
grep -q '"HomeScene"' "$work/state.json" || { echo "the home screen was not reached"; exit 1; }
if grep -q 'missing\|not found\|cannot' "$work/run.log"; then
    echo "the installed game missed files:"
    cat "$work/run.log"
    exit 1
fi
echo "installed into $prefix and ran from there"
