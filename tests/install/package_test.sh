#!/usr/bin/env bash
# Makes the Debian package with cpack and checks its control fields, its files and what
# lintian --pedantic says of it (no error, no warning).
# Usage: package_test.sh BUILD_DIR APP_ID VERSION
set -uo pipefail
build=$1
id=$2
version=$3-1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; echo "FAIL: cpack" >&2; exit 1; }
deb=$(ls "$work"/qubrix-sudoku_"$version"_*.deb 2>/dev/null)
[ -f "$deb" ] || { echo "FAIL: no qubrix-sudoku_${version}_<arch>.deb in: $(ls "$work")" >&2; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = qubrix-sudoku ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
[ -n "$(field Homepage)" ] || fail "no Homepage"
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends: $(field Recommends)"
depends=$(field Depends)
depend_names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')
for package in libqt6widgets6 libqt6sql6 libqt6sql6-sqlite libqt6gui6 libqt6core6 qt6-translations-l10n \
  fonts-arphic-gbsn00lp fonts-arphic-ukai libc6 libstdc++6; do
  grep -qxF "$package" <<<"$depend_names" || fail "Depends lacks $package: $depends"
done

dpkg-deb -c "$deb" | awk '{print $6}' >"$work/files"
for file in ./usr/games/qubrix-sudoku ./usr/games/qubrix-levels ./usr/share/qubrix-sudoku/Tamrix82.db \
  ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
  ./usr/share/icons/hicolor/scalable/apps/$id.svg ./usr/share/icons/hicolor/48x48/apps/$id.png \
  ./usr/share/man/man6/qubrix-sudoku.6.gz ./usr/share/man/man6/qubrix-levels.6.gz \
  ./usr/share/doc/qubrix-sudoku/copyright ./usr/share/doc/qubrix-sudoku/changelog.gz \
  ./usr/share/doc/qubrix-sudoku/changelog.Debian.gz; do
  grep -qxF "$file" "$work/files" || fail "the package lacks $file"
done
grep -q '/qubrix-sudoku/tool/qubrix-levels-store\.so$' "$work/files" || fail "the package lacks the store module of qubrix-levels"
dpkg-deb -c "$deb" | grep -F ./usr/share/qubrix-sudoku/Tamrix82.db | grep -q '^-r--r--r--' ||
  fail "the delivered database is not read-only in the package"
! grep -q '^\./usr/bin/' "$work/files" || fail "programs in /usr/bin: $(grep '^\./usr/bin/' "$work/files")"

# The manual pages name the files where the package puts them.
mkdir "$work/root"
dpkg-deb -x "$deb" "$work/root"
for page in qubrix-sudoku qubrix-levels; do
  zcat "$work/root/usr/share/man/man6/$page.6.gz" | grep -qx '\.I /usr/share/qubrix-sudoku/Tamrix82\.db' ||
    fail "$page.6 does not name /usr/share/qubrix-sudoku/Tamrix82.db"
done

# The built-in faces are cut from Arphic's fonts, whose licence goes with them.
grep -qx 'ARPHIC PUBLIC LICENSE' "$work/root/usr/share/doc/qubrix-sudoku/copyright" ||
  fail "the copyright file lacks the Arphic Public License of the built-in faces"

# lintian as a Debian maintainer runs it: an error or a warning fails, infos pass.
lintian --pedantic --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
  fail "lintian --pedantic: $(grep -v 'running with root privileges' "$work/lintian.log")"

[ $failures = 0 ] && echo "package $(basename "$deb") sound: Depends: $depends" || exit 1
