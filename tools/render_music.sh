#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders one MIDI track of the game to Ogg Vorbis at build time: FluidSynth
# with the TimGM6mb sound font plays it into a WAV file, musiclevel cuts it to
# the track's length and levels it, oggenc encodes it.
#   tools/render_music.sh MUSICLEVEL SOUNDFONT TRACK.mid OUT.ogg LOUDNESS_DB CEILING_DB
set -euo pipefail
level="$1" font="$2" mid="$3" ogg="$4" loudness="$5" ceiling="$6"
for tool in fluidsynth oggenc; do
  command -v "$tool" >/dev/null || { echo "render_music: $tool is missing (tools/install-deps.sh)" >&2; exit 1; }
done
[ -f "$font" ] || { echo "render_music: no sound font at $font (tools/install-deps.sh)" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Reverb and chorus as FluidSynth plays them by default; a low gain keeps the
# synthesiser itself from clipping before the levelling.
fluidsynth -n -i -q -g 0.3 -r 44100 -O float -T wav -F "$work/raw.wav" "$font" "$mid" >/dev/null
"$level" "$work/raw.wav" "$mid" "$work/level.wav" "$loudness" "$ceiling"
oggenc -Q -q 4 -o "$work/out.ogg" "$work/level.wav"
mv "$work/out.ogg" "$ogg"
