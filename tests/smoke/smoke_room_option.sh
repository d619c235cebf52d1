#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `pelnorat --room NAME` starts a game at that room of the list: the room
# shows at once instead of the title. A name the list does not hold, or
# --room without a name, is refused on stderr with status 2.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=lib.sh
source "$here/lib.sh"
smoke_begin "$1"

# The refusals end the program before any play: SDL may draw nowhere.
refused() {
  local want="$1" status=0
  shift
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 20 "$SMOKE_GAME" "$@" \
    >"$SMOKE_WORK/refused.log" 2>&1 || status=$?
  [ "$status" = 2 ] || smoke_fail "pelnorat $* ended with status $status, not 2"
  grep -qF -- "$want" "$SMOKE_WORK/refused.log" ||
    smoke_fail "pelnorat $* did not say '$want': $(cat "$SMOKE_WORK/refused.log")"
}
refused 'no room named "Nėra"' --room Nėra
refused '"Tortų virtuvė"' --room=Nėra
refused '--room needs NAME' --room
echo "refused: a name not in the list, and --room without a name"

# The title as a plain start shows it, to tell the room from it.
smoke_start_game
title_shows() {
  [ "$(smoke_size "$1")" = "800x600" ] || return 1
  [ "$(smoke_colours "$1")" -ge 16 ]
}
smoke_wait_for 10 title title_shows
smoke_key Escape
smoke_expect_exit 5 0

smoke_start_game --room "Tortų virtuvė"
floor="780x60+0+540"
side="20x600+780+0"
room_shows() {
  smoke_between "$(smoke_difference "$SMOKE_WORK/title.png" "$1")" 0.05 1 || return 1
  [ "$(smoke_colours "$1" "$floor")" -ge 4 ] || return 1
  smoke_between "$(smoke_mean "$1" "$side")" 0.02 1
}
smoke_wait_for 10 room room_shows
# The room's number and name show over it for 1.5 s, and a key there would
# only end them: the quit question is asked once they are gone.
sleep 1.6
smoke_key Escape
sleep 0.5
smoke_key Left
sleep 0.2
smoke_key Return
sleep 0.5
smoke_key Escape
smoke_expect_exit 5 0
echo "ok: --room starts the named room at once and refuses a name not in the list"
