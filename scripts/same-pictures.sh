#!/usr/bin/env bash
# Checks that two builds of the game draw the same window: the pictures screenshots.sh takes at
# 4, 9 and 16 rows, byte for byte, e.g. of this build against a copy of an older one whose
# start-up drew differently. Exits 1 and names the sizes whose pictures differ.
# Usage: same-pictures.sh OTHER_GAME [BUILD_DIR]   (default build; the grabber and the levels
# come from BUILD_DIR, and so does the game compared with OTHER_GAME)
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 1 ] || { echo "usage: same-pictures.sh OTHER_GAME [BUILD_DIR]" >&2; exit 2; }
other=$(realpath -m "$1")
build=${2:-build}
pictures=$(mktemp -d)
trap 'rm -rf "$pictures"' EXIT
mkdir "$pictures/this" "$pictures/other"
bash scripts/screenshots.sh "$build" "$build/app/qubrix-sudoku" "$pictures/this" >/dev/null
bash scripts/screenshots.sh "$build" "$other" "$pictures/other" >/dev/null
differ=0
for size in 4 9 16; do
  if cmp -s "$pictures/this/board-$size.png" "$pictures/other/board-$size.png"; then
    echo "board-$size.png: the same"
  else
    echo "board-$size.png: differs" >&2
    differ=1
  fi
done
exit "$differ"
