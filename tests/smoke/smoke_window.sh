#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window without a window manager: resized, the picture keeps its shape
# with bars and the pointer still answers in picture coordinates; Alt+Enter
# covers the whole screen and brings the window back to the same place and
# size.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=lib.sh
source "$here/lib.sh"
smoke_begin "$1"
smoke_start_game

item3="240x60+290+325"
title_shows() { [ "$(smoke_colours "$1")" -ge 16 ]; }
smoke_wait_for 10 title title_shows
smoke_point 700 580
sleep 0.5
smoke_shot windowed

full_shows_menu() {
  smoke_shot_root full
  convert "$SMOKE_WORK/full.png" -resize 800x600\! "$SMOKE_WORK/full.small.png" || return 1
  smoke_between "$(smoke_difference "$SMOKE_WORK/windowed.png" "$SMOKE_WORK/full.small.png" "$item3")" 0 0.04
}
smoke_full_screen_and_back smoke_retry 21 "full screen without a window manager does not show the whole menu" \
  full_shows_menu
echo "full screen and back without a window manager: $(smoke_window_geometry)"

# 1000x700 at the screen's corner (a screenshot holds only what is on the
# screen): the picture 933x700 between bars 33 pixels wide.
xdotool windowmove --sync "$SMOKE_WINDOW" 0 0 >/dev/null 2>&1 || smoke_fail "xdotool could not move the window"
xdotool windowsize --sync "$SMOKE_WINDOW" 1000 700 >/dev/null 2>&1 || smoke_fail "xdotool could not resize"
smoke_wait_window_size 5 1000x700
bars_and_picture() {
  [ "$(smoke_size "$1")" = "1000x700" ] || return 1
  [ "$(smoke_colours "$1" "30x700+0+0")" -eq 1 ] || return 1
  [ "$(smoke_colours "$1" "30x700+970+0")" -eq 1 ] || return 1
  [ "$(smoke_colours "$1" "900x700+50+0")" -ge 16 ]
}
smoke_wait_for 5 resized bars_and_picture
# Picture (400, 355), item 3, lies at window (33 + 400 * 933 / 800, 355 * 700 / 600).
xdotool mousemove --sync --window "$SMOKE_WINDOW" 499 414 >/dev/null 2>&1 || smoke_fail "xdotool could not point"
lit() {
  convert "$1" -crop 933x700+33+0 +repage -resize 800x600\! "$1.small.png" || return 1
  smoke_between "$(smoke_difference "$SMOKE_WORK/windowed.png" "$1.small.png" "$item3")" 0.02 1
}
smoke_wait_for 5 lit lit
echo "resized to 1000x700: bars beside the picture, item 3 lit under the pointer"
smoke_key Escape
smoke_expect_exit 5 0
echo "ok: window resized and full screen without a window manager"
