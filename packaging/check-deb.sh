#!/bin/sh
# Checks a built Debian package: its file list holds the executable, every
# file of the resource tree, the desktop entry, the icons and the metainfo,
# and its control data names the package and its library dependencies.
#   check-deb.sh PACKAGE.deb RESOURCE_TREE
set -eu
deb=$1
tree=$2
list=$(mktemp)
files=$(mktemp)
trap 'rm -f "$list" "$files"' EXIT
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$list"

missing=0
need() {
    if ! grep -qxF "$1" "$list"; then
        echo "missing from the package: $1"
        missing=$((missing + 1))
    fi
}
need /usr/bin/sunnyward
need /usr/share/applications/com.brellomo.Sunnyward.desktop
need /usr/share/metainfo/com.brellomo.Sunnyward.metainfo.xml
need /usr/share/icons/hicolor/scalable/apps/com.brellomo.Sunnyward.svg
for size in 48 128 256; do
    need /usr/share/icons/hicolor/${size}x${size}/apps/com.brellomo.Sunnyward.png
done
(cd "$tree" && find -L . -type f | sed 's|^\./||') >"$files"
count=0
while IFS= read -r f; do
    need "/usr/share/sunnyward/$f"
    count=$((count + 1))
done <"$files"
if [ "$count" -eq 0 ]; then
    echo "the resource tree $tree is empty"
    exit 1
fi

dpkg-deb -f "$deb" Package | grep -qx sunnyward || { echo "package name is not sunnyward"; exit 1; }
for lib in libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf fonts-liberation2; do
    dpkg-deb -f "$deb" Depends | grep -q "$lib" || { echo "Depends lacks $lib"; missing=$((missing + 1)); }
done

if [ "$missing" -ne 0 ]; then
    echo "$missing problem(s) in $deb"
    exit 1
fi
echo "$deb: executable, $count resource files, desktop entry, icons and metainfo present"
