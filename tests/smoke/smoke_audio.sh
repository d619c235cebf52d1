#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's sound recorded through SDL's disk driver while a player goes
# from the title into play, walks (footsteps over the play music), leaves
# back to the title and quits: no sample reaches full scale, and no stretch
# of silence opens when the screens change their music.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=lib.sh
source "$here/lib.sh"
smoke_begin "$1"
export SMOKE_AUDIO=disk SDL_DISKAUDIOFILE="$SMOKE_WORK/sound.raw"
smoke_start_game

title_shows() { [ "$(smoke_colours "$1")" -ge 16 ]; }
smoke_wait_for 10 title title_shows
sleep 2
smoke_point 400 195
xdotool click 1 >/dev/null 2>&1 || smoke_fail "xdotool could not click"
in_play() { smoke_between "$(smoke_difference "$SMOKE_WORK/title.png" "$1")" 0.05 1; }
smoke_wait_for 10 room in_play
sleep 1
xdotool keydown Right >/dev/null 2>&1 || smoke_fail "xdotool could not hold Right"
sleep 1.5
xdotool keyup Right >/dev/null 2>&1 || smoke_fail "xdotool could not let go of Right"
sleep 1
# The quit question opens on "Ne": Left moves to "Taip", Enter answers.
smoke_key Escape
sleep 0.5
smoke_key Left
sleep 0.2
smoke_key Return
back_on_title() { smoke_between "$(smoke_difference "$SMOKE_WORK/room.png" "$1")" 0.05 1; }
smoke_wait_for 5 title_again back_on_title
sleep 2
smoke_key Escape
smoke_expect_exit 5 0

# 16-bit stereo at 44100 Hz. Silence is both channels under -60 dBFS; the
# recording's first sound (the start-up jingle) begins the count.
[ -s "$SMOKE_WORK/sound.raw" ] || smoke_fail "nothing was recorded"
report="$(od -An -v -t d2 -w4 "$SMOKE_WORK/sound.raw" | awk '
  function abs(v) { return v < 0 ? -v : v }
  {
    l = abs($1); r = abs($2)
    if (l >= 32767 || r >= 32767) clipped++
    if (l < 33 && r < 33) { if (heard) run++ }
    else { heard = 1; if (run > longest) longest = run; run = 0 }
    frames++
  }
  END { printf "%d %d %.0f\n", clipped, frames, 1000 * longest / 44100 }')"
read -r clipped frames gap <<<"$report"
echo "recorded $((frames / 44100)) s: $clipped clipped samples, longest silence $gap ms"
[ "$frames" -gt $((44100 * 8)) ] || smoke_fail "only $frames frames were recorded"
[ "$clipped" -eq 0 ] || smoke_fail "$clipped samples reached full scale"
[ "$gap" -lt 250 ] || smoke_fail "a silence of $gap ms"
echo "ok: title, play, footsteps and back recorded with no clipping and no gap"
