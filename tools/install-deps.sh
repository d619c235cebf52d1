#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the game and its tests need, when missing.
# Sourced, it only defines them and install_missing, for scripts that need
# more packages (the browser build).
set -euo pipefail

game_packages=(cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev fonts-dejavu-core
  libfreetype-dev libharfbuzz-dev
  libgtest-dev libgmock-dev libbenchmark-dev gettext
  xvfb xauth xdotool imagemagick openbox
  fluidsynth timgm6mb-soundfont vorbis-tools libvorbis-dev
  appstream desktop-file-utils dpkg-dev file man-db lintian)

# Installs those of the packages named that are not installed yet.
install_missing() {
  local p sudo=""
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  install_missing "${game_packages[@]}"
fi
