#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a virtual display: the title screen shows, the menu
# item under the pointer lights up, the title screen idles without burning
# the processor, and Esc on the menu ends the program with status 0.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=lib.sh
source "$here/lib.sh"
smoke_begin "$1"
smoke_start_game

# Menu item 3 (options) and the pointer band it answers to; the highlighted
# item is drawn 20 pixels further right, so the box takes in both places.
item3="240x60+290+325"

title_shows() {
  [ "$(smoke_size "$1")" = "800x600" ] || return 1
  # A blank or half-drawn window has a handful of colours at most.
  [ "$(smoke_colours "$1")" -ge 16 ] || return 1
  smoke_between "$(smoke_mean "$1")" 0.03 0.97
}
smoke_wait_for 10 title title_shows

# The pointer off the menu: the items are still pictures, so two
# screenshots a moment apart agree where item 3 is drawn.
smoke_point 700 580
sleep 0.5
smoke_shot away1
sleep 0.3
smoke_shot away2
still="$(smoke_difference "$SMOKE_WORK/away1.png" "$SMOKE_WORK/away2.png" "$item3")"
echo "item 3, pointer off the menu: difference $still"
smoke_between "$still" 0 0.002 || smoke_fail "item 3 changes with the pointer off the menu ($still)"

# The pointer on item 3, in the picture's own coordinates: the item moves
# right and glows.
smoke_point 400 355
item3_lit() {
  local d
  d="$(smoke_difference "$SMOKE_WORK/away2.png" "$1" "$item3")"
  echo "item 3, pointer on it: difference $d"
  smoke_between "$d" 0.02 1
}
smoke_wait_for 3 hover item3_lit

# Idling on the title screen: a tick every 40 ms and sleep between them.
# A loop that never sleeps would use a whole core.
cpu_before="$(smoke_cpu_ticks)"
sleep 5
cpu_after="$(smoke_cpu_ticks)"
hz="$(getconf CLK_TCK)"
percent=$(( (cpu_after - cpu_before) * 100 / (5 * hz) ))
echo "title screen: ${percent}% of one processor core"
[ "$percent" -le 50 ] || smoke_fail "the title screen used ${percent}% of a core"

smoke_key Escape
smoke_expect_exit 5 0
echo "ok: title screen, highlighted item, Esc ends the program"
