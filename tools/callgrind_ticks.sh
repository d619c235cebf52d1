#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Instructions per tick of the headless benchmarks, counted by Callgrind.
#
#   tools/callgrind_ticks.sh [BUILD_DIR] [MIN_TIME] [FILTER]
#
# BUILD_DIR holds pelnorat_bench (default build, RelWithDebInfo); MIN_TIME is
# the benchmark's --benchmark_min_time in seconds of the slowed-down run
# (default 0.1); FILTER an extended regular expression that picks benchmarks
# from the list below (default all of them).
#
# Each benchmark runs alone under Callgrind, which writes a dump right after
# benchmark::State::StartKeepRunning and right before FinishKeepRunning: the
# dump taken before FinishKeepRunning holds the instructions of the measured
# loop alone, without the set-up around it. The benchmark library runs the
# loop a few times while it finds how many iterations fill MIN_TIME; the last
# run is the one it reports, and its loop's instructions divided by its
# iterations are the figure printed. Work the loop does with the timer paused
# (restoring a state between ticks) is counted too, the same before and after
# a change.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
min_time=${2:-0.1}
filter=${3:-.}
bench=$(realpath "$build/pelnorat_bench")
[[ -x $bench ]] || { echo "no $bench: build the target pelnorat_bench first" >&2; exit 2; }
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 2; }

# The benchmarks of a tick of play, of the editor, of the screens and of the
# drawing operations those screens run every tick.
benchmarks=(
  BM_GameTickLargestRoom
  BM_MapLargestRoomScale3
  BM_GameTickEveryWeaponAtItsMost
  BM_GameTickFullCreatureLists
  BM_PlayTickHeaviestRoom
  BM_PlayTickShippedRoom
  BM_PlayTickStanding
  BM_EditorTick
  BM_TitleShownAgain
  BM_TitleTick/0
  BM_TitleTick/3
  BM_OptionsTick
  BM_InfoTick/0
  BM_InfoTick/1
  BM_InfoTick/2
  BM_InfoTick/3
  BM_InfoTick/4
  BM_InfoTick/5
  BM_DrawPictureFullScreen
  BM_DrawWavyLogo
  BM_DrawWavyAddLogo
  BM_DrawRotatedAlphaEmblem
)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "# $(git rev-parse --short HEAD 2>/dev/null || echo '?') $bench, --benchmark_min_time=$min_time"
printf '%-36s %10s %16s\n' benchmark iterations 'Ir per tick'
for name in "${benchmarks[@]}"; do
  [[ $name =~ $filter ]] || continue
  run="$work/${name//\//_}"
  mkdir -p "$run"
  (cd "$run" && valgrind --tool=callgrind --dump-instr=no \
      "--dump-after=benchmark::State::StartKeepRunning*" \
      "--dump-before=benchmark::State::FinishKeepRunning*" \
      "$bench" "--benchmark_filter=^${name}\$" "--benchmark_min_time=$min_time" \
      --benchmark_format=json >out.json 2>err.txt) || {
    echo "$name: the run failed, see below" >&2
    tail -20 "$run/err.txt" >&2
    exit 1
  }
  python3 - "$run" "$name" <<'EOF'
import glob, json, os, re, sys
run, name = sys.argv[1], sys.argv[2]
report = json.load(open(os.path.join(run, 'out.json')))
entries = [b for b in report['benchmarks'] if b['name'] == name and b.get('run_type', 'iteration') == 'iteration']
if len(entries) != 1 or entries[0].get('error_occurred'):
    sys.exit(f'{name}: no result ({entries[0].get("error_message") if entries else "not run"})')
iterations = int(entries[0]['iterations'])
loops = []
for path in glob.glob(os.path.join(run, 'callgrind.out.*.*')):
    text = open(path, encoding='utf-8', errors='replace').read()
    if 'Trigger: --dump-before=benchmark::State::FinishKeepRunning' not in text:
        continue
    part = int(path.rsplit('.', 1)[1])
    total = re.search(r'^(?:summary|totals): (\d+)', text, re.M)
    loops.append((part, int(total.group(1))))
if not loops:
    sys.exit(f'{name}: Callgrind wrote no dump of the measured loop')
last = max(loops)[1]
print(f'{name:<36} {iterations:>10} {last / iterations:>16.0f}')
EOF
done
