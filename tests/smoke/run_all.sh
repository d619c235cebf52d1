#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Smoke runs of the real program under a virtual display.
set -euo pipefail
game_dir="$1"
here="$(cd "$(dirname "$0")" && pwd)"
status=0
for t in "$here"/smoke_*.sh; do
  [ -e "$t" ] || continue
  echo "== $(basename "$t")"
  bash "$t" "$game_dir" || status=1
done
exit $status
