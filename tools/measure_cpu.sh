#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-process processor use of the real program under Xvfb, with its music
# playing (SDL's disk sound driver writing into /dev/null, so the mixer and
# the music decoder run as with a sound card): SECONDS on the title screen,
# then SECONDS in play standing still and SECONDS walking left and right.
# Prints the time from exec to the first title frame shown (the game writes
# the moment into the file PELNORAT_FIRST_FRAME names), the peak resident
# memory once the title shows, the share of one core for each part, the
# resident memory at the end of each and the peak resident memory of the
# whole run.
#   tools/measure_cpu.sh [GAME_DIR] [SECONDS]
# GAME_DIR is the built program folder (default build/game); SECONDS defaults
# to 30. Needs Xvfb, xdotool and ImageMagick (as the smoke runs). Measure on a
# quiet machine: `uptime` before and after says how quiet it was.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
game_dir="$(cd "${1:-$here/../build/game}" && pwd)"
seconds="${2:-30}"
# shellcheck source=../tests/smoke/lib.sh
source "$here/../tests/smoke/lib.sh"
smoke_begin "$game_dir"
export SMOKE_AUDIO=disk SDL_DISKAUDIOFILE=/dev/null
export PELNORAT_FIRST_FRAME="$SMOKE_WORK/first_frame"
echo "load before: $(uptime | sed 's/.*load average: //')"
exec_ns="$(date +%s%N)"
smoke_start_game
hz="$(getconf CLK_TCK)"

title_shows() { [ "$(smoke_colours "$1")" -ge 16 ]; }
smoke_wait_for 10 title title_shows

status_kb() { awk -v k="$1:" '$1 == k { print $2 }' "/proc/$SMOKE_GAME_PID/status"; }

[ -s "$PELNORAT_FIRST_FRAME" ] || smoke_fail "the game wrote no time of its first title frame"
awk -v f="$(cat "$PELNORAT_FIRST_FRAME")" -v e="$exec_ns" -v hwm="$(status_kb VmHWM)" \
  'BEGIN { printf "start    first title frame %.0f ms after exec, peak rss by then %.1f MB\n", (f - e) / 1e6, hwm / 1024 }'

# Share of one core used while `during` runs for `seconds`, in percent.
measure() {
  local label="$1" during="$2" before after
  before="$(smoke_cpu_ticks)"
  "$during"
  after="$(smoke_cpu_ticks)"
  awk -v a="$after" -v b="$before" -v hz="$hz" -v s="$seconds" -v l="$label" -v rss="$(status_kb VmRSS)" \
    'BEGIN { printf "%-8s cpu %5.1f%% of one core over %d s, rss %.1f MB\n", l, 100 * (a - b) / hz / s, s, rss / 1024 }'
}
stand() { sleep "$seconds"; }
# The hero walks right for two seconds, then left, and so on.
walk() {
  local end=$((SECONDS + seconds)) key=Right
  while [ "$SECONDS" -lt "$end" ]; do
    xdotool keydown "$key" >/dev/null 2>&1
    sleep 2
    xdotool keyup "$key" >/dev/null 2>&1
    if [ "$key" = Right ]; then key=Left; else key=Right; fi
  done
}

# The pointer rests off the menu, as a player reading the title would leave it.
smoke_point 700 580
measure title stand

# Menu item 1 starts the first room of the list.
smoke_point 400 200
sleep 0.3
xdotool click 1 >/dev/null 2>&1 || smoke_fail "xdotool could not click"
in_play() {
  local d
  d="$(smoke_difference "$SMOKE_WORK/title.png" "$1")"
  smoke_between "$d" 0.02 1
}
smoke_wait_for 5 play in_play
measure standing stand
measure walking walk
kill -0 "$SMOKE_GAME_PID" || smoke_fail "the game ended during the measurement"
awk -v hwm="$(status_kb VmHWM)" 'BEGIN { printf "peak rss %.1f MB\n", hwm / 1024 }'
echo "load after: $(uptime | sed 's/.*load average: //')"
