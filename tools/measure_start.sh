#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The start and memory of the real program beside the floor program
# (tools/floor: the same window opened the same way, the same title music
# streamed, one frame), measured the same way for both, RUNS times each,
# alternating: under Xvfb, the music going to SDL's disk sound driver
# (/dev/null), each program started, its first frame's moment read from the
# file PELNORAT_FIRST_FRAME names, then SECONDS later its peak resident
# memory (VmHWM) and processor time (user + system, all threads, from
# /proc/PID/task/*/schedstat) read before it is ended. Processor time is not
# inflated by other programs on a busy machine; the time to the first frame is.
#   tools/measure_start.sh [GAME_DIR] [FLOOR] [RUNS] [SECONDS]
# GAME_DIR defaults to build/game, FLOOR to build/floor (tools/floor/build.sh
# makes it), RUNS to 5, SECONDS to 3. Needs Xvfb (as the smoke runs).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
game_dir="$(cd "${1:-$here/../build/game}" && pwd)"
floor="$(realpath "${2:-$here/../build/floor}")"
runs="${3:-5}"
seconds="${4:-3}"
# shellcheck source=../tests/smoke/lib.sh
source "$here/../tests/smoke/lib.sh"
[ -x "$floor" ] || { echo "no floor program at $floor (tools/floor/build.sh builds it)" >&2; exit 1; }
smoke_begin "$game_dir"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null
music="$SMOKE_WORK/game/Music/Desktop.ogg"
[ -s "$music" ] || smoke_fail "no title music at $music"

# Processor time of a process, all its threads, in milliseconds.
cpu_ms() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ ns += $1 } END { printf "%.0f", ns / 1e6 }'
}

# One run of a program: prints "first-frame-ms cpu-ms-by-first-frame peak-kB cpu-ms-by-end".
one_run() {
  local mark="$SMOKE_WORK/first_frame" exec_ns pid first="" cpu_first hwm cpu_end
  rm -f "$mark"
  exec_ns="$(date +%s%N)"
  PELNORAT_FIRST_FRAME="$mark" "$@" >>"$SMOKE_WORK/game.log" 2>&1 &
  pid=$!
  for _ in $(seq 1 2000); do
    [ -s "$mark" ] && break
    kill -0 "$pid" 2>/dev/null || smoke_fail "$1 ended before its first frame"
    sleep 0.005
  done
  [ -s "$mark" ] || smoke_fail "$1 showed no frame within 10 s"
  cpu_first="$(cpu_ms "$pid")"
  first="$(cat "$mark")"
  sleep "$seconds"
  hwm="$(awk '$1 == "VmHWM:" { print $2 }' "/proc/$pid/status")"
  cpu_end="$(cpu_ms "$pid")"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  awk -v f="$first" -v e="$exec_ns" -v c="$cpu_first" -v h="$hwm" -v ce="$cpu_end" \
    'BEGIN { printf "%.0f %d %d %d\n", (f - e) / 1e6, c, h, ce }'
}

echo "load before: $(uptime | sed 's/.*load average: //')"
printf '%-6s %4s %16s %14s %12s %14s\n' program run "first frame ms" "cpu by then ms" "peak rss MB" "cpu by end ms"
for run in $(seq 1 "$runs"); do
  for program in game floor; do
    if [ "$program" = game ]; then
      set -- $(cd "$SMOKE_WORK/game" && one_run "$SMOKE_GAME")
    else
      set -- $(one_run "$floor" "$music")
    fi
    printf '%-6s %4d %16d %14d %12.1f %14d\n' "$program" "$run" "$1" "$2" "$(echo "$3" | awk '{ print $1 / 1024 }')" "$4"
  done
done
echo "load after: $(uptime | sed 's/.*load average: //')"
