#!/usr/bin/env bash
# Checks of the source tree that need no build: every tracked C++ file is
# formatted (run `make format` to fix), the engine names no game, and the
# generated part of the picture manifest is what its generator writes.
set -euo pipefail
cd "$(dirname "$0")/.."

git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

if git grep -n -i -I sunnyward -- engine/; then
  echo "engine/ names the game (use the program's AppIdentity instead)" >&2
  exit 1
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp tools/artgen/patient_manifest.py tools/artgen/manifest.txt "$scratch/"
python3 "$scratch/patient_manifest.py"
if ! diff -u tools/artgen/manifest.txt "$scratch/manifest.txt"; then
  echo "tools/artgen/manifest.txt: run tools/artgen/patient_manifest.py" >&2
  exit 1
fi
echo "static checks passed"
