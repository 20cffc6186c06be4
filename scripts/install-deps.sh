#!/usr/bin/env bash
# Installs every Debian package Sunnyward needs to build, run, test and
# generate its art and sound. Safe to run again: it only installs what is
# missing. The README, .ci/run and developers all use this one list.
#   --web  also what the web page needs: the Emscripten compiler, Debian's
#          source tools (the page's libraries are built from Debian's
#          sources), the font subsetter, and Chromium for the browser test.
set -euo pipefail

PACKAGES=(
  # build
  cmake ninja-build g++ pkg-config make clang-format
  # engine and game
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libfontconfig-dev libpugixml-dev nlohmann-json3-dev
  # fonts: Japanese text and the "Arial" family through fontconfig
  fonts-vlgothic fonts-liberation2 fontconfig
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev default-jdk-headless
  # asset generators: pictures from SVG, sounds as Ogg Vorbis, voices
  librsvg2-dev libcairo2-dev libvorbis-dev libogg-dev libespeak-ng-dev
  espeak-ng-data
  # looking at the window and screenshots; the window check under Xvfb
  # (a window manager for fullscreen, key presses, window geometry)
  xvfb imagemagick xauth openbox xdotool x11-utils
  # install and package: icons from SVG, the Debian package and its checks
  librsvg2-bin dpkg-dev desktop-file-utils appstream
)

WEB_PACKAGES=(
  emscripten dpkg-dev fonttools chromium
)
if [ "${1:-}" = "--web" ]; then
  PACKAGES+=("${WEB_PACKAGES[@]}")
  # Node.js and npm (for the browser test's driver) may come from
  # elsewhere than Debian; only install Debian's when there are none.
  command -v node >/dev/null || PACKAGES+=(nodejs)
  command -v npm >/dev/null || PACKAGES+=(npm)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
