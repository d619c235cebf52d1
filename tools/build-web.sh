#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game for the browser and leaves the whole site in build-web/site/
# (index.html with everything it loads beside it, see tools/pack-web-site.py). Installs what is missing:
# Debian's emscripten, FluidSynth with the TimGM6mb sound font and the Ogg
# Vorbis encoder, besides the native build's own packages.
#   tools/build-web.sh [--tests]    --tests also builds the core test suites for node
# NATIVE_BUILD names a native build folder to take the assets from (default
# build-web/native, configured here when missing).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=$(nproc)
tests=OFF
[ "${1:-}" = "--tests" ] && tests=ON

# shellcheck source=tools/install-deps.sh
source tools/install-deps.sh
install_missing "${game_packages[@]}"
install_missing emscripten nodejs fluidsynth timgm6mb-soundfont vorbis-tools brotli

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

# The pictures, sounds, rooms, glyph atlas and rendered music, built natively.
native=${NATIVE_BUILD:-build-web/native}
if [ ! -f "$native/CMakeCache.txt" ]; then
  cmake -S . -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
    -DPELNORAT_TESTS=OFF -DPELNORAT_BENCH=OFF -DPELNORAT_GAME=OFF >/dev/null
fi
cmake --build "$native" -j "$jobs" --target web_assets
native=$(cd "$native" && pwd)

# emcc needs node's modules (acorn) from Debian's folder.
export NODE_PATH=/usr/share/nodejs
wasm=build-web/wasm
emcmake cmake -S . -B "$wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" \
  -DPELNORAT_NATIVE_DIR="$native" -DPELNORAT_TESTS="$tests" -DPELNORAT_BENCH=OFF >/dev/null
cmake --build "$wasm" -j "$jobs"

# The site as served: content hashes in the names, compressed copies beside
# the files, and the transfer of a first visit checked.
site=build-web/site
python3 tools/pack-web-site.py "$wasm/site" "$site"
echo "The site is in $root/$site ($(du -sh --apparent-size "$site" | cut -f1) with its compressed copies); tools/serve-web.sh serves it."
