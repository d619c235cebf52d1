#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the floor program beside the game: tools/floor/build.sh [OUT]
# (default build/floor), with the same compiler and optimisation as the
# game's RelWithDebInfo build.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="${1:-$here/../../build/floor}"
# shellcheck disable=SC2046
c++ -std=c++20 -O2 -g "$here/floor.cpp" -o "$out" $(pkg-config --cflags --libs sdl2 SDL2_mixer)
echo "$out"
