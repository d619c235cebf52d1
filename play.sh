#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DPELNORAT_TESTS=OFF -DPELNORAT_BENCH=OFF >/dev/null
cmake --build build --target pelnorat
exec build/game/pelnorat
