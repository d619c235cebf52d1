#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the game and its tests, and runs every
# test: once in an ordinary build and once under AddressSanitizer and
# UndefinedBehaviorSanitizer; then the browser build's tests.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/install-deps.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs")
# The folders depend one way, and no files include or call each other in a
# circle (the calls read from the ordinary build's object files).
python3 tools/check_folders.py . --objects build

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPELNORAT_SANITIZE=ON \
  -DPELNORAT_GAME=OFF -DPELNORAT_BENCH=OFF >/dev/null
cmake --build build-sanitize -j "$jobs"
(cd build-sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j "$jobs")

# Every fuzz target for a short while; the long runs are tools/fuzz.sh's.
bash tools/fuzz.sh "${FUZZ_SECONDS:-8}"

# The browser build, from the assets of the ordinary build: the core suites
# under node and the site in a real browser.
NATIVE_BUILD=build bash tools/test-web.sh
