#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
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
native_us=$(awk '{print $4}' <<<"$line")  # the CPU column, in microseconds
unit=$(awk '{print $5}' <<<"$line")
[ "$unit" = us ] || { echo "the native benchmark speaks in $unit, not us" >&2; exit 1; }
# node's WebAssembly engine as it runs by default (a quick first compile,
# hot code compiled again by the optimising tier), and with the optimising
# tier only, as a page that has played for a while runs.
web() {
  local line
  line=$(node --no-experimental-fetch "$@" build-web/wasm/bench_heaviest.js BM_PlayTickHeaviestRoom | grep '^BM_PlayTickHeaviestRoom')
  [ "$(awk '{print $3}' <<<"$line")" = us ] || { echo "the WebAssembly benchmark gave: $line" >&2; exit 1; }
  awk '{print $2}' <<<"$line"
}
web_default=$(web)
web_optimised=$(web --no-liftoff --no-wasm-tier-up)
printf '%-44s %10s\n' "the heaviest play tick, processor time" "us"
printf '%-44s %10.1f\n' "native" "$native_us"
printf '%-44s %10.1f  (%.2f times native)\n' "WebAssembly, node's default tiers" "$web_default" \
  "$(awk -v w="$web_default" -v n="$native_us" 'BEGIN { print w / n }')"
printf '%-44s %10.1f  (%.2f times native)\n' "WebAssembly, node's optimising tier only" "$web_optimised" \
  "$(awk -v w="$web_optimised" -v n="$native_us" 'BEGIN { print w / n }')"
