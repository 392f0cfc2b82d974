#!/usr/bin/env bash
# Builds the game and starts it. The player's level database lives in the player's data folder
# ($XDG_DATA_HOME/qubrix-sudoku, by default ~/.local/share/qubrix-sudoku): the delivered
# Tamrix82.db is copied there only when no file is there yet, since that file holds the
# player's progress. The game runs with that folder as its working directory.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
build_dir=$source_dir/build-play
data_dir=${XDG_DATA_HOME:-$HOME/.local/share}/qubrix-sudoku
database=Tamrix82.db

bash scripts/install-deps.sh
cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DQUBRIX_BENCH=OFF
cmake --build "$build_dir" -j"$(nproc)" --target qubrix-sudoku delivered_db

mkdir -p "$data_dir"
if [ ! -e "$data_dir/$database" ]; then
  cp -n "$build_dir/$database" "$data_dir/$database"
fi
cd "$data_dir"
exec "$build_dir/app/qubrix-sudoku"
