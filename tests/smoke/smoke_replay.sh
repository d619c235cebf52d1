#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A game played in the real program is recorded into its recordings folder
# and played back by `pelnorat --replay FILE` to the same end; a file that is
# no recording, or one of a room changed since, is refused with a message
# naming it and a non-zero status, before any window opens.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=lib.sh
source "$here/lib.sh"
smoke_begin "$1"
rooms="$SMOKE_WORK/game/Kambariai"
recordings="$SMOKE_WORK/game/recordings"

# Refused at once: a file that is not there, and one that is no recording.
refused() {
  local file="$1" says="$2" code=0
  SDL_AUDIODRIVER=dummy timeout 20 "$SMOKE_GAME" --replay "$file" >"$SMOKE_WORK/refused.log" 2>&1 || code=$?
  [ "$code" != 0 ] && [ "$code" != 124 ] || smoke_fail "--replay $file ended with status $code"
  grep -q -- "$file: $says" "$SMOKE_WORK/refused.log" ||
    smoke_fail "--replay $file did not say '$says': $(cat "$SMOKE_WORK/refused.log")"
}
refused "$SMOKE_WORK/none.rec" "no such recording file"
echo "[kambario dydis]" >"$SMOKE_WORK/room.rec"
refused "$SMOKE_WORK/room.rec" "not a Pelnorat recording"

# A game: the first room, the hero walking right for a second, and the
# program closed while it plays.
smoke_start_game
sleep 1
smoke_point 400 195
xdotool click 1 >/dev/null 2>&1 || smoke_fail "xdotool could not click"
# The room's banner shows for 1.5 s; a key pressed there only ends it.
sleep 2
xdotool keydown Right >/dev/null 2>&1 || smoke_fail "xdotool could not hold Right"
sleep 1
xdotool keyup Right >/dev/null 2>&1 || smoke_fail "xdotool could not let go of Right"
sleep 0.5
kill -TERM "$SMOKE_GAME_PID"
smoke_expect_exit 10 0
recording="$(ls -t "$recordings"/game-*.rec 2>/dev/null | head -n 1)"
[ -n "$recording" ] || smoke_fail "no game was recorded in $recordings"
grep -q '^tick 8 ' "$recording" || smoke_fail "the recording holds no tick with Right held"
echo "recorded: $(wc -l <"$recording") lines"

# Played back to the end the game had when it was closed: the frame it
# ended on stays, with the line that says so in red over it, until a key
# brings the title.
smoke_start_game --replay "$recording"
for _ in $(seq 1 300); do
  grep -q "replayed to the recorded end\|another state\|the game wanted" "$SMOKE_WORK/game.log" && break
  kill -0 "$SMOKE_GAME_PID" 2>/dev/null || break
  sleep 0.1
done
grep -q "$recording: replayed to the recorded end" "$SMOKE_WORK/game.log" ||
  smoke_fail "the replay did not reach the recorded end"
sleep 0.5
smoke_shot held
sleep 1
smoke_shot held-later
[ "$(smoke_difference "$SMOKE_WORK/held.png" "$SMOKE_WORK/held-later.png")" = 0 ] ||
  smoke_fail "the last frame of the replay does not hold"
red="$(convert "$SMOKE_WORK/held.png" -crop 800x50+0+265 +repage -fuzz 15% -fill white -opaque red \
  -fill black +opaque white -format '%[fx:mean]' info:)"
smoke_between "$red" 0.005 0.5 || smoke_fail "no line over the held frame ($red of its band red)"
smoke_key space
smoke_wait_for 10 title smoke_title_shown
kill -TERM "$SMOKE_GAME_PID"
smoke_expect_exit 10 0
echo "replayed to the recorded end, held its last frame and went on to the title"

# The first room changed by a byte: the same recording is refused.
printf ' ' >>"$rooms/Pirmi žingsniai.MG"
refused "$recording" "the room \"Pirmi žingsniai.MG\" has changed"
echo "ok: recorded, replayed, and refused after its room changed"
