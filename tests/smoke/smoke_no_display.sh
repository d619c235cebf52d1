#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Started where there is no display, the game says so and ends with status 1
# instead of running where nobody can see it.
set -uo pipefail
game="$1/pelnorat"
[ -x "$game" ] || { echo "FAILED: no game program at $game" >&2; exit 1; }
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
  timeout 20 "$game" >"$out" 2>&1
status=$?
if [ "$status" = 124 ]; then
  echo "FAILED: the game kept running with no display" >&2
  exit 1
fi
if [ "$status" != 1 ]; then
  echo "FAILED: status $status with no display, not 1" >&2
  cat "$out" >&2
  exit 1
fi
if ! grep -q "Pelnorat negali atidaryti lango" "$out"; then
  echo "FAILED: the game did not say why it could not start" >&2
  cat "$out" >&2
  exit 1
fi
echo "ok: no display, status 1 and the reason on stderr"
