#!/usr/bin/env bash
# Takes the pictures of the game in docs/ (board-4.png, board-9.png, board-16.png, which the
# README and the metainfo show): the built game on a private Xvfb, on a copy of the delivered
# levels in which every level before the first of that size counts as cleared, so that the
# game opens that level by itself.
# Usage: screenshots.sh [BUILD_DIR [GAME [FOLDER]]]   (default build, its game, docs; run
# scripts/test.sh or a build first). GAME may be another build of the game, e.g. an older one,
# and FOLDER another place for its pictures (scripts/same-pictures.sh compares two games so).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
game=$(realpath -m "${2:-$build/app/qubrix-sudoku}")
out=${3:-docs}
grab=$build/tests/e2e/window_picture
for program in "$game" "$grab" "$build/Tamrix82.db"; do
  [ -e "$program" ] || { echo "screenshots.sh: $program is not built" >&2; exit 1; }
done
work=$(mktemp -d)
server=""
trap '[ -z "$server" ] || kill "$server" 2>/dev/null; rm -rf "$work"' EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")

for size in 4 9 16; do
  cp "$build/Tamrix82.db" "$work/levels.db"
  chmod u+w "$work/levels.db"
  first=$(sqlite3 "$work/levels.db" "SELECT MIN(关卡号) FROM 关卡表 WHERE 行数 = $size")
  sqlite3 "$work/levels.db" "UPDATE 关卡表 SET 通关否 = -1, 通关秒数 = 60 WHERE 关卡号 < $first"
  (cd "$work" && exec "$game" --database "$work/levels.db") >"$work/game.log" 2>&1 &
  pid=$!
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | tail -n 1) && [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { kill "$pid"; cat "$work/game.log" >&2; echo "screenshots.sh: no window" >&2; exit 1; }
  sleep 1  # the first paint
  "$grab" "$window" "$out/board-$size.png"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$out/board-$size.png: level $first"
done
