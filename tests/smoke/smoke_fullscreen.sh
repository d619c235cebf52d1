#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Alt+Enter switches the window to full screen and back. In full screen the
# 800x600 picture fills the 1024x768 screen (the same shape, so no bars) and
# the pointer still answers in the picture's own coordinates.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=lib.sh
source "$here/lib.sh"
smoke_begin "$1"
# Full screen needs a window manager to hand the screen over.
smoke_start_wm
smoke_start_game

menu="240x400+290+155"   # the five menu items, highlighted ones included
item3="240x60+290+325"

title_shows() { [ "$(smoke_colours "$1")" -ge 16 ]; }
smoke_wait_for 10 title title_shows
[ "$(smoke_window_size)" = "800x600" ] || smoke_fail "the window starts as $(smoke_window_size)"

smoke_point 700 580   # off the menu, before and after the switch
sleep 0.5
smoke_shot windowed

# The full screen, brought back to the picture's size, shows the same menu.
same_menu() {
  convert "$1" -resize 800x600\! "$1.small.png" || return 1
  local d
  d="$(smoke_difference "$SMOKE_WORK/windowed.png" "$1.small.png" "$menu")"
  echo "menu in full screen: difference $d"
  smoke_between "$d" 0 0.04
}
full_shows_menu() { smoke_shot_root full && same_menu "$SMOKE_WORK/full.png"; }
item3_lit() {
  smoke_shot_root lit
  convert "$SMOKE_WORK/lit.png" -resize 800x600\! "$SMOKE_WORK/lit.small.png" || return 1
  local d
  d="$(smoke_difference "$SMOKE_WORK/windowed.png" "$SMOKE_WORK/lit.small.png" "$item3")"
  echo "item 3 under the pointer in full screen: difference $d"
  smoke_between "$d" 0.02 1
}
full_screen_checks() {
  smoke_retry 21 "the full screen does not show the menu scaled to fit" full_shows_menu
  # Item 3's band at picture (400, 355) lies at screen (512, 454) in full screen.
  smoke_point_screen 512 454
  smoke_retry 13 "the pointer over item 3 in full screen did not light it up" item3_lit
}
smoke_full_screen_and_back full_screen_checks

smoke_key Escape
smoke_expect_exit 5 0
echo "ok: full screen and back, pointer in picture coordinates"
