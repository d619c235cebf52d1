#!/usr/bin/env bash
# Whole-process processor use of the real program under Xvfb: SECONDS on the
# title screen, then SECONDS in play after a click on the new game item.
#   tools/measure_cpu.sh [GAME_DIR] [SECONDS]
# GAME_DIR is the built program folder (default build/game); SECONDS defaults
# to 30. Prints the share of one core for each screen and the resident memory
# at the end of each. Needs Xvfb, xdotool and ImageMagick (as the smoke runs).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
game_dir="$(cd "${1:-$here/../build/game}" && pwd)"
seconds="${2:-30}"
# shellcheck source=../tests/smoke/lib.sh
source "$here/../tests/smoke/lib.sh"
smoke_begin "$game_dir"
smoke_start_game
hz="$(getconf CLK_TCK)"

title_shows() { [ "$(smoke_colours "$1")" -ge 16 ]; }
smoke_wait_for 10 title title_shows

# Share of one core used over the next `seconds`, in percent.
measure() {
  local label="$1" before after rss
  before="$(smoke_cpu_ticks)"
  sleep "$seconds"
  after="$(smoke_cpu_ticks)"
  rss="$(awk '/^VmRSS/ { print $2 }' "/proc/$SMOKE_GAME_PID/status")"
  awk -v a="$after" -v b="$before" -v hz="$hz" -v s="$seconds" -v l="$label" -v rss="$rss" \
    'BEGIN { printf "%-6s cpu %5.1f%% of one core over %d s, rss %.1f MB\n", l, 100 * (a - b) / hz / s, s, rss / 1024 }'
}

# The pointer rests off the menu, as a player reading the title would leave it.
smoke_point 700 580
measure title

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
measure play
kill -0 "$SMOKE_GAME_PID" || smoke_fail "the game ended during the measurement"
