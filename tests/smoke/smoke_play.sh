#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a virtual display plays a shipped room: menu item 1
# starts a game, the room is drawn, holding Right walks the hero, and Esc
# answered Yes returns to the title, where Esc ends the program.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=lib.sh
source "$here/lib.sh"
smoke_begin "$1"
smoke_start_game

title_shows() {
  [ "$(smoke_size "$1")" = "800x600" ] || return 1
  [ "$(smoke_colours "$1")" -ge 16 ] || return 1
  smoke_between "$(smoke_mean "$1")" 0.03 0.97
}
smoke_wait_for 10 title title_shows

# The first room: the floor of blocks along the bottom of the view, the side
# column at the right, and a picture unlike the title's.
floor="780x60+0+540"
side="20x600+780+0"
room_shows() {
  local changed
  changed="$(smoke_difference "$SMOKE_WORK/title.png" "$1")"
  smoke_between "$changed" 0.05 1 || return 1
  [ "$(smoke_colours "$1" "$floor")" -ge 4 ] || return 1
  smoke_between "$(smoke_mean "$1" "$floor")" 0.05 1 || return 1
  smoke_between "$(smoke_mean "$1" "$side")" 0.02 1
}
smoke_point 400 195
xdotool click 1 >/dev/null 2>&1 || smoke_fail "xdotool could not click"
smoke_wait_for 10 room room_shows
echo "the room is drawn: difference from the title $(smoke_difference "$SMOKE_WORK/title.png" "$SMOKE_WORK/room.png")"

# The hero stands in row 9 near the left; a second of Right walks it on.
# The room's banner shows for its first 1.5 s, and a key pressed there only
# ends it, so the keys wait it out.
sleep 1.8
smoke_shot before
row9="780x60+0+480"
xdotool keydown Right >/dev/null 2>&1 || smoke_fail "xdotool could not hold Right"
sleep 1
xdotool keyup Right >/dev/null 2>&1 || smoke_fail "xdotool could not let go of Right"
sleep 0.5
smoke_shot after
moved="$(smoke_difference "$SMOKE_WORK/before.png" "$SMOKE_WORK/after.png" "$row9")"
echo "row 9 before and after Right: difference $moved"
smoke_between "$moved" 0.005 1 || smoke_fail "the hero did not move while Right was held ($moved)"
above="$(smoke_difference "$SMOKE_WORK/before.png" "$SMOKE_WORK/after.png" "780x60+0+0")"
echo "row 1 before and after Right: difference $above"
smoke_between "$above" 0 0.002 || smoke_fail "row 1 changed although only the hero moved ($above)"

# Esc then Enter, the next-weapon key, out of habit: "Ne" is focused and the
# game goes on.
smoke_key Escape
sleep 0.5
smoke_key Return
sleep 0.5
smoke_shot kept
room_shows "$SMOKE_WORK/kept.png" || smoke_fail "Esc then Enter left the game"

# Esc asks whether to leave, with "Ne" focused; Left moves to "Taip" and
# Enter answers with it.
smoke_key Escape
sleep 0.5
smoke_key Left
sleep 0.2
smoke_key Return
back_on_title() {
  smoke_between "$(smoke_difference "$SMOKE_WORK/room.png" "$1")" 0.05 1
}
smoke_wait_for 5 title_again back_on_title
smoke_key Escape
smoke_expect_exit 5 0
echo "ok: a game started from the menu, the room drawn, the hero walked, Esc and Yes went back"
