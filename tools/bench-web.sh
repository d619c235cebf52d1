#!/usr/bin/env bash
# The heaviest play tick natively and in the browser's engine (the same
# benchmark source, built with em++ as the game is and run under node, whose
# WebAssembly engine is Chromium's), and their ratio. Both in processor time,
# so that a busy machine slows neither figure.
#   tools/bench-web.sh      after tools/build-web.sh; NATIVE_BUILD as there
set -euo pipefail
cd "$(dirname "$0")/.."
native=${NATIVE_BUILD:-build-web/native}
export NODE_PATH=/usr/share/nodejs
cmake -S . -B "$native" -DPELNORAT_BENCH=ON >/dev/null
cmake --build "$native" -j "$(nproc)" --target pelnorat_bench
emcmake cmake -S . -B build-web/wasm -DPELNORAT_BENCH=ON >/dev/null
cmake --build build-web/wasm -j "$(nproc)" --target bench_heaviest

line=$("$native/pelnorat_bench" --benchmark_filter=BM_PlayTickHeaviestRoom --benchmark_min_time=1 | grep '^BM_PlayTickHeaviestRoom')
native_us=$(awk '{print $4}' <<<"$line")  # the CPU column
echo "native:  $line"
web_line=$(node --no-experimental-fetch build-web/wasm/bench_heaviest.js BM_PlayTickHeaviestRoom | grep '^BM_PlayTickHeaviestRoom')
web_us=$(awk '{print $2}' <<<"$web_line")
echo "browser: $web_line"
awk -v w="$web_us" -v n="$native_us" 'BEGIN { printf "the browser tick costs %.2f times the native one\n", w / n }'
