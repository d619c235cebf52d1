#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target for a while: tools/fuzz.sh [SECONDS_EACH] [TARGET...]
# Builds the targets with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/. An input that breaks a target is
# left in build-fuzz/crashes/<target>/; keep it in fuzz/regressions/<target>/
# once the fault is fixed, so that the tests run it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(room_file room_list picture_list sound_list text_file midi)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPELNORAT_FUZZ=ON -DPELNORAT_SANITIZE=ON -DPELNORAT_GAME=OFF -DPELNORAT_TESTS=OFF \
  -DPELNORAT_BENCH=OFF >/dev/null
cmake --build build-fuzz --target $(printf 'fuzz_%s ' "${targets[@]}") >/dev/null

status=0
for t in "${targets[@]}"; do
  corpus="build-fuzz/corpus/$t"
  crashes="build-fuzz/crashes/$t"
  mkdir -p "$corpus" "$crashes"
  cp -n fuzz/corpus/"$t"/* "$corpus"/ 2>/dev/null || true
  [ -d "fuzz/regressions/$t" ] && cp -n fuzz/regressions/"$t"/* "$corpus"/ 2>/dev/null || true
  if [ "$t" = room_file ]; then cp -n assets/rooms/*.MG "$corpus"/ 2>/dev/null || true; fi
  if [ "$t" = room_list ]; then cp -n assets/rooms/info.MG "$corpus"/ 2>/dev/null || true; fi
  echo "== fuzz_$t for ${seconds}s"
  if ! build-fuzz/fuzz_"$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$crashes/" -print_final_stats=1 "$corpus" 2>"build-fuzz/$t.log"; then
    echo "fuzz_$t FAILED: see build-fuzz/$t.log and $crashes/"
    tail -n 30 "build-fuzz/$t.log"
    status=1
  else
    grep -E 'stat::number_of_executed_units|cov:' "build-fuzz/$t.log" | tail -n 2
  fi
done
exit $status
