#!/usr/bin/env bash
# Builds the game, installs it into a folder of the build and starts it with --player-data:
# the player's level database lives in the player's data folder ($XDG_DATA_HOME/qubrix-sudoku,
# by default ~/.local/share/qubrix-sudoku), where the game itself copies the delivered
# Tamrix82.db the first time and never overwrites it.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
build_dir=$source_dir/build-play
prefix=$build_dir/install

bash scripts/install-deps.sh
cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DQUBRIX_BENCH=OFF
cmake --build "$build_dir" -j"$(nproc)"
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
exec "$prefix/bin/qubrix-sudoku" --player-data
