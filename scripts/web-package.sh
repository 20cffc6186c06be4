#!/usr/bin/env bash
# Lays out what the web page packages:
#   scripts/web-package.sh RESOURCE_TREE OUTDIR [GAME_SOURCES]
# OUTDIR/resources: the generated resource tree, with its fonts cut down to
#   the characters the game's texts use (the download stays small);
# OUTDIR/fonts: the fonts fontconfig picks on the desktop for "Arial" and for
#   Japanese text, as the page has no fontconfig (the Japanese one cut down
#   the same way).
set -euo pipefail
RES=$1
OUT=$2
SOURCES=${3:-}
command -v pyftsubset >/dev/null || { echo "web-package: pyftsubset missing (scripts/install-deps.sh --web)" >&2; exit 1; }
rm -rf "$OUT"
mkdir -p "$OUT/resources" "$OUT/fonts"
cp -rL "$RES/." "$OUT/resources/"

# Every character of every text file the game reads, the texts written in
# the game's code, and printable ASCII (numbers and names the game puts
# together itself).
CHARS="$OUT/characters.txt"
python3 - "$RES" "$CHARS" "$SOURCES" <<'PY'
import pathlib, sys
root, out, sources = pathlib.Path(sys.argv[1]), sys.argv[2], sys.argv[3]
chars = set(chr(c) for c in range(0x20, 0x7f))
chars.update("\u3000\u30fc\uff01\uff1f\u2026")
for path in root.rglob("*"):
    if path.is_file() and path.suffix in (".plist", ".xml", ".json", ".txt", ".csv"):
        chars.update(path.read_text(encoding="utf-8", errors="ignore"))
if sources:
    for path in pathlib.Path(sources).rglob("*"):
        if path.is_file() and path.suffix in (".cpp", ".h"):
            chars.update(c for c in path.read_text(encoding="utf-8", errors="ignore") if ord(c) > 0x7f)
chars.discard("\n")
pathlib.Path(out).write_text("".join(sorted(chars)), encoding="utf-8")
PY

subset() {  # font-file output
  pyftsubset "$1" --text-file="$CHARS" --output-file="$2" --layout-features='*' \
    --notdef-outline --name-IDs='*' --name-languages='*'
}

for font in "$OUT"/resources/fonts/*.ttf "$OUT"/resources/fonts/*.otf; do
  [ -f "$font" ] || continue
  subset "$font" "$font.small" && mv "$font.small" "$font"
done
latin=$(fc-match -f '%{file}' 'Arial')
japanese=$(fc-match -f '%{file}' ':lang=ja')
cp "$latin" "$OUT/fonts/LiberationSans-Regular.ttf"
subset "$japanese" "$OUT/fonts/VL-Gothic-Regular.ttf"
touch "$OUT/stamp"
