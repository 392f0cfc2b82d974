#!/usr/bin/env bash
# Installs the Debian packages the game, its tests and benchmarks need, when they are missing.
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  qt6-base-dev libqt6sql6-sqlite qt6-translations-l10n
  fonts-noto-cjk fonts-arphic-ukai
  libgtest-dev libbenchmark-dev
  libqqwing-dev
  xvfb xauth xdotool x11-utils libx11-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
fi
