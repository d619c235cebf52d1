#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The room editor with the keyboard only: from the title menu into the editor
# on an empty room of the default size, a hero start and a few walls placed
# with the arrows, Enter and Space, saved with Esc under a typed name. The
# room file and its line in the room list must then be in the game folder.
# The game runs from a copy of the built game folder, so the build's own
# Kambariai is never touched.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=lib.sh
source "$here/lib.sh"

smoke_begin "$1"
smoke_need cmp iconv

cp -a "$1" "$SMOKE_WORK/game"
SMOKE_GAME="$SMOKE_WORK/game/pelnorat"
rooms="$SMOKE_WORK/game/Kambariai"
name="Šulinys"
cp "$rooms/info.MG" "$SMOKE_WORK/list_before" 2>/dev/null || : >"$SMOKE_WORK/list_before"

room_changed() { smoke_between "$(smoke_difference "$SMOKE_WORK/empty.png" "$1" 780x600+0+0)" 0.002 1; }

smoke_start_game
smoke_wait_for 10 title smoke_title_shown
smoke_open_empty_editor

# Tool 1, a green wall: a few blocks down, then three walls in a row. The
# last one lies under the cursor, which the view always shows.
smoke_key Return
smoke_hold Down 0.3
smoke_hold space 0.3
smoke_hold Right 0.1
smoke_hold space 0.3
smoke_hold Right 0.1
smoke_hold space 0.3
smoke_wait_for 5 built room_changed
# Back to the top-left corner, where nothing was put (held long enough for
# the view to scroll back too), and round the ten tools to tool 0: the hero.
smoke_hold Up 2.0
smoke_hold Left 2.0
for _ in 1 2 3 4 5 6 7 8 9; do smoke_key Return; sleep 0.05; done
smoke_hold space 0.3

smoke_save_room "$name"

room_file="$rooms/$name.MG"
[ -f "$room_file" ] || smoke_fail "no room file $name.MG in Kambariai: $(ls "$rooms")"
head -c 22 "$room_file" | cmp -s - <(printf '[kambario dydis]\r\n4040') ||
  smoke_fail "the room file does not start with the size line 4040"
grep -aq $'^   0   0\r$' "$room_file" || smoke_fail "the hero start at 0,0 is not in the room file"
[ "$(grep -ao 't 0' "$room_file" | wc -l)" -ge 1 ] || smoke_fail "no wall in the saved room"

# The list keeps its old lines and gains the name, stored in Windows-1257.
{
  cat "$SMOKE_WORK/list_before"
  printf '%s.MG' "$name" | iconv -f UTF-8 -t WINDOWS-1257
  printf '\r\n'
} >"$SMOKE_WORK/list_expected"
cmp -s "$SMOKE_WORK/list_expected" "$rooms/info.MG" ||
  smoke_fail "the room list is not the old list with the new name added in Windows-1257"

# Esc on the title menu ends the program.
smoke_key Escape
smoke_expect_exit 10 0
echo "PASSED: a room built with keys was saved as $name.MG and listed"
