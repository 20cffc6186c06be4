#!/usr/bin/env bash
# Builds SDL2, SDL2_image, SDL2_mixer, SDL2_ttf, freetype and pugixml for the
# browser (wasm32, Emscripten) from Debian's source packages of the very
# versions the desktop build links against. Nothing is downloaded but those
# source packages: Emscripten's "ports" are never used.
#
#   scripts/web-libs.sh OUTDIR      (make web passes build/web-libs)
#
# OUTDIR/prefix gets include/ and lib/*.a. A stamp naming every version makes
# a second run a no-op; a new Debian version rebuilds.
#
# The sources come through a private apt configuration inside OUTDIR: its
# deb-src entries are derived from the machine's own apt sources, so no
# mirror is written down here and the system's apt set-up stays untouched.
set -euo pipefail

OUT=$(mkdir -p "${1:-build/web-libs}" && cd "${1:-build/web-libs}" && pwd)
PREFIX="$OUT/prefix"
JOBS=${JOBS:-4}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs:/usr/lib/nodejs}
export EM_FROZEN_CACHE=${EM_FROZEN_CACHE:-1}

# The desktop build's -dev packages tell which versions to build.
declare -A SOURCE_OF=(
  [libsdl2-dev]=libsdl2 [libsdl2-image-dev]=libsdl2-image
  [libsdl2-mixer-dev]=libsdl2-mixer [libsdl2-ttf-dev]=libsdl2-ttf
  [libfreetype-dev]=freetype [libpugixml-dev]=pugixml
)
ORDER=(libsdl2-dev libfreetype-dev libpugixml-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev)

version_of() { dpkg-query -W -f='${Version}' "$1" 2>/dev/null; }

STAMP_TEXT=""
for dev in "${ORDER[@]}"; do
  v=$(version_of "$dev") || { echo "web-libs: $dev is not installed (run scripts/install-deps.sh --web)" >&2; exit 1; }
  STAMP_TEXT+="${SOURCE_OF[$dev]} $v"$'\n'
done
STAMP_TEXT+="emcc $(emcc --version | head -n1)"$'\n'
if [ -f "$OUT/stamp" ] && [ "$(cat "$OUT/stamp")" = "$STAMP_TEXT" ]; then
  exit 0
fi
rm -f "$OUT/stamp"

# --- the sources -----------------------------------------------------------
APT="$OUT/apt"
mkdir -p "$APT/lists/partial" "$APT/archives/partial" "$APT/sources.list.d"
: >"$APT/sources.list"
# One-line lists: every "deb" line becomes a "deb-src" line.
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] || continue
  sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >>"$APT/sources.list"
done
# deb822 files: the same stanzas, as source stanzas.
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  sed -e 's/^Types:.*/Types: deb-src/' "$f" >"$APT/sources.list.d/$(basename "$f")"
done
APT_OPTS=(
  -o "Dir::Etc::SourceList=$APT/sources.list"
  -o "Dir::Etc::SourceParts=$APT/sources.list.d"
  -o "Dir::State::Lists=$APT/lists"
  -o "Dir::Cache::Archives=$APT/archives"
  -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache="
  -o "APT::Sandbox::User=root"
)
echo "web-libs: reading the source lists"
apt-get "${APT_OPTS[@]}" update -qq || echo "web-libs: some source lists failed; trying anyway" >&2

SRC="$OUT/src"
mkdir -p "$SRC"
declare -A DIR_OF
for dev in "${ORDER[@]}"; do
  pkg=${SOURCE_OF[$dev]}
  v=$(version_of "$dev")
  upstream=${v#*:}
  upstream=${upstream%-*}
  upstream=${upstream%+dfsg*}
  found=$(find "$SRC" -maxdepth 1 -type d -name "$pkg-$upstream*" | head -n1)
  if [ -z "$found" ]; then
    echo "web-libs: apt-get source $pkg=$v"
    (cd "$SRC" && apt-get "${APT_OPTS[@]}" source -qq "$pkg=$v" >/dev/null)
    found=$(find "$SRC" -maxdepth 1 -type d -name "$pkg-$upstream*" | head -n1)
  fi
  [ -n "$found" ] || { echo "web-libs: no source tree for $pkg" >&2; exit 1; }
  DIR_OF[$pkg]=$found
done

# --- the builds ------------------------------------------------------------
COMMON=(
  -G Ninja -DCMAKE_BUILD_TYPE=Release
  -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX"
  -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_POLICY_DEFAULT_CMP0074=NEW
)
build() {  # name source-dir cmake-options...
  local name=$1 dir=$2
  shift 2
  echo "web-libs: building $name"
  rm -rf "$OUT/build/$name"
  emcmake cmake -S "$dir" -B "$OUT/build/$name" "${COMMON[@]}" "$@" >"$OUT/$name.log" 2>&1 &&
    cmake --build "$OUT/build/$name" -j "$JOBS" >>"$OUT/$name.log" 2>&1 &&
    cmake --install "$OUT/build/$name" >>"$OUT/$name.log" 2>&1 ||
    { echo "web-libs: $name failed, see $OUT/$name.log" >&2; tail -n 30 "$OUT/$name.log" >&2; return 1; }
}

# Libraries that need nothing but each other's headers build side by side.
pids=()
wait_all() {
  local failed=0
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  pids=()
  [ "$failed" -eq 0 ] || exit 1
}
# SDL without threads: the page runs on the browser's main thread.
build sdl2 "${DIR_OF[libsdl2]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF -DSDL2_DISABLE_SDL2MAIN=ON &
pids+=($!)
build freetype "${DIR_OF[freetype]}" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BROTLI=ON &
pids+=($!)
build pugixml "${DIR_OF[pugixml]}" -DPUGIXML_BUILD_TESTS=OFF &
pids+=($!)
wait_all
SDL_FROM_PREFIX=(-DSDL2_DIR="$PREFIX/lib/cmake/SDL2")
# PNG through the library's own decoder; no other formats.
build sdl2_image "${DIR_OF[libsdl2-image]}" "${SDL_FROM_PREFIX[@]}" -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
  -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF \
  -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
  -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
  -DSDL2IMAGE_XV=OFF &
pids+=($!)
# Ogg Vorbis through the library's own decoder; no other formats.
build sdl2_mixer "${DIR_OF[libsdl2-mixer]}" "${SDL_FROM_PREFIX[@]}" -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=STB \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_CMD=OFF &
pids+=($!)
build sdl2_ttf "${DIR_OF[libsdl2-ttf]}" "${SDL_FROM_PREFIX[@]}" -DSDL2TTF_SAMPLES=OFF \
  -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DFreetype_DIR="$PREFIX/lib/cmake/freetype" \
  -DFREETYPE_INCLUDE_DIRS="$PREFIX/include/freetype2" -DFREETYPE_LIBRARY="$PREFIX/lib/libfreetype.a" &
pids+=($!)
wait_all

printf '%s' "$STAMP_TEXT" >"$OUT/stamp"
echo "web-libs: ready in $PREFIX"
