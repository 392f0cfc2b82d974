#!/usr/bin/env bash
# Installs the Debian packages that are missing: what building and running the game needs,
# and with --tests also what the tests, the benchmarks and the package check need.
# Usage: install-deps.sh [--tests]
set -euo pipefail
game_packages=(
  build-essential cmake pkg-config
  qt6-base-dev libfontconfig-dev libqt6sql6-sqlite qt6-translations-l10n
  fonts-arphic-gbsn00lp fonts-arphic-ukai
  librsvg2-bin python3-fonttools
)
test_packages=(
  libgtest-dev libbenchmark-dev libqqwing-dev
  clang libclang-rt-14-dev
  xvfb xauth xdotool x11-utils libx11-dev libxdamage-dev
  desktop-file-utils appstream sqlite3 dpkg-dev file lintian
  at-spi2-core python3-pyatspi dbus-x11 qt6-gtk-platformtheme
)
packages=("${game_packages[@]}")
case "${1:-}" in
  --tests) packages+=("${test_packages[@]}") ;;
  "") ;;
  *) echo "usage: $0 [--tests]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  # No questions, whatever the terminal: the front end is told through sudo's environment too.
  # Another install running at the same time holds dpkg's lock: wait for it, up to ten minutes.
  # apt-get update does not wait for the lock of the package lists, so it is tried again.
  apt_get=($sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
  for attempt in $(seq 30); do
    "${apt_get[@]}" update -q && break
    [ "$attempt" -lt 30 ] || exit 1
    sleep 10
  done
  "${apt_get[@]}" install -y -q "${missing[@]}"
fi
