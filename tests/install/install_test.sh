#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the installed tree as a player meets it.
# Usage: install_test.sh BUILD_DIR APP_ID BINDIR DATADIR
#   BINDIR: bin, or games as the package has it; DATADIR: the configured prefix's data folder,
#   which the manual pages name whatever prefix the install is given
# Words: a start runs the installed game for a few seconds on the offscreen platform; one that
# is still running then started and opened its window.
set -uo pipefail
build=$1
id=$2
bindir=$3
datadir=$4
docs=$(cd "$(dirname "$0")/../../docs" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install" >&2; exit 1; }
game=$prefix/$bindir/qubrix-sudoku
delivered=$prefix/share/qubrix-sudoku/Tamrix82.db

# The installed tree.
for file in $bindir/qubrix-sudoku $bindir/qubrix-levels share/qubrix-sudoku/Tamrix82.db \
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/icons/hicolor/scalable/apps/$id.svg \
  share/man/man6/qubrix-sudoku.6.gz share/man/man6/qubrix-levels.6.gz \
  share/doc/qubrix-sudoku/LICENSE share/doc/qubrix-sudoku/copyright; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
[ "$(stat -c %a "$delivered")" = 444 ] || fail "the delivered database is not read-only: $(stat -c %a "$delivered")"
for size in 16 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  dimensions=$(od -An -tu1 -j16 -N8 "$png" 2>/dev/null | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$dimensions" = "${size}x${size}" ] || fail "$png is '$dimensions', not ${size}x${size}"
done
grep -qx "Exec=qubrix-sudoku --player-data" "$prefix/share/applications/$id.desktop" ||
  fail "the menu entry does not start the game with --player-data"
for page in qubrix-sudoku qubrix-levels; do
  zcat "$prefix/share/man/man6/$page.6.gz" | grep -q "^\.TH ${page^^} 6" || fail "$page.6 has no title line"
  zcat "$prefix/share/man/man6/$page.6.gz" | grep -qxF ".I $datadir/qubrix-sudoku/Tamrix82.db" ||
    fail "$page.6 does not name $datadir/qubrix-sudoku/Tamrix82.db"
  ! zcat "$prefix/share/man/man6/$page.6.gz" | grep -q @ || fail "$page.6 keeps a placeholder"
done

# The validators: nothing above a hint from the one, above an info from the other.
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
desktop-file-validate "$desktop" >"$work/validate" 2>&1 && ! grep -qE 'error|warning' "$work/validate" ||
  fail "desktop-file-validate: $(cat "$work/validate")"
appstreamcli validate --no-net --pedantic "$metainfo" >"$work/validate" 2>&1 && ! grep -qE '^[EW]: ' "$work/validate" ||
  fail "appstreamcli validate: $(cat "$work/validate")"
# The launcher: Chinese desktops show today's texts, task bars find the window by its class.
for key in Name GenericName Comment Keywords; do
  grep -q "^$key=" "$desktop" && grep -q "^$key\[zh_CN\]=" "$desktop" || fail "$key lacks its English or Chinese form"
done
grep -qx 'StartupNotify=true' "$desktop" || fail "no StartupNotify=true"
# Every screenshot in the metainfo is a picture kept in docs/.
images=$(grep -o '<image>[^<]*</image>' "$metainfo" | sed 's|</image>||; s|.*/||')
[ "$(wc -w <<<"$images")" -ge 3 ] || fail "fewer than three screenshots: $images"
for image in $images; do
  [ "$(od -An -c -j1 -N3 "$docs/$image" 2>/dev/null | tr -d ' ')" = PNG ] || fail "docs/$image is no PNG"
done

# --help and --version need no display; a wrong option ends with 2 and a message, no window.
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
help=$("${no_display[@]}" "$game" --help) || fail "--help exits $?"
grep -q "^用法：qubrix-sudoku" <<<"$help" && grep -q -- "--player-data" <<<"$help" || fail "--help printed: $help"
version=$("${no_display[@]}" "$game" --version) || fail "--version exits $?"
[ "$version" = "qubrix-sudoku 3.0.0" ] || fail "--version printed: $version"
"${no_display[@]}" "$prefix/$bindir/qubrix-levels" --help >/dev/null || fail "qubrix-levels --help exits $?"
# the database commands run from the installed store module
"${no_display[@]}" "$prefix/$bindir/qubrix-levels" check "$delivered" >"$work/out" 2>&1 ||
  fail "qubrix-levels check of the delivered database exits $?: $(tail -n 3 "$work/out")"
"${no_display[@]}" "$game" --no-such-option >"$work/out" 2>"$work/err"
status=$?
[ $status = 2 ] || fail "an unknown option exits $status, not 2: $(cat "$work/err")"
grep -q -- "--no-such-option" "$work/err" || fail "an unknown option is not named: $(cat "$work/err")"
[ ! -s "$work/out" ] || fail "an unknown option printed on standard output"

start() {  # start WAIT FOLDER XDG_DATA_HOME ARGUMENTS...: runs until the file WAIT is there (at
  # most 30 s), or for 1 s when WAIT is "-", and then 2 s more
  local wait_for=$1 folder=$2 data_home=$3
  shift 3
  (cd "$folder" && exec env XDG_DATA_HOME="$data_home" QT_QPA_PLATFORM=offscreen "$game" "$@") >"$work/game.log" 2>&1 &
  local pid=$!
  for tenth in $(seq 300); do
    sleep 0.1
    if [ "$wait_for" = - ]; then [ "$tenth" -ge 10 ] && break; else [ -e "$wait_for" ] && break; fi
  done
  sleep 2  # the start-up reads the levels from it
  if kill -TERM $pid 2>/dev/null; then
    wait $pid 2>/dev/null
  else
    wait $pid
    fail "the game ended with $? instead of running: $(cat "$work/game.log")"
  fi
}

# First start with --player-data and an empty data home: the delivered database is copied.
mkdir -p "$work/cwd" "$work/data"
player=$work/data/qubrix-sudoku/Tamrix82.db
start "$player" "$work/cwd" "$work/data" --player-data
cmp -s "$player" "$delivered" || fail "the player's database is not the delivered one"
[ "$(ls -A "$work/data/qubrix-sudoku")" = Tamrix82.db ] || fail "left in the data folder: $(ls -A "$work/data/qubrix-sudoku")"
[ -z "$(ls -A "$work/cwd")" ] || fail "the game wrote into its working folder: $(ls -A "$work/cwd")"
[ -w "$player" ] || fail "the player's database is not writable"

# Progress made between starts stays: the second start copies nothing over it.
sqlite3 "$player" "UPDATE 关卡表 SET 通关否 = -1, 通关秒数 = 42 WHERE 关卡号 = 1" || fail "sqlite3 update"
start "$player" "$work/cwd" "$work/data" --player-data
[ "$(sqlite3 "$player" "SELECT 通关否, 通关秒数 FROM 关卡表 WHERE 关卡号 = 1")" = "-1|42" ] ||
  fail "the second start lost the progress"

# A file in the data folder is never overwritten, even one that is no database.
mkdir -p "$work/other/qubrix-sudoku"
echo "not a level database" >"$work/other/qubrix-sudoku/Tamrix82.db"
start "$work/other/qubrix-sudoku/Tamrix82.db" "$work/cwd" "$work/other" --player-data
[ "$(cat "$work/other/qubrix-sudoku/Tamrix82.db")" = "not a level database" ] || fail "an existing file was replaced"

# A data folder that cannot be made, and a --database that names no file: the window opens as
# at a missing database, and nothing is created.
echo "a file, not a folder" >"$work/blocked"
start - "$work/cwd" "$work/blocked" --player-data
[ "$(cat "$work/blocked")" = "a file, not a folder" ] || fail "the blocking file changed"
start - "$work/cwd" "$work/data" --database "$work/missing.db"
[ ! -e "$work/missing.db" ] || fail "--database created the missing file"
[ -z "$(ls -A "$work/cwd")" ] || fail "the game wrote into its working folder: $(ls -A "$work/cwd")"

[ $failures = 0 ] && echo "installed tree sound" || exit 1
