#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page formats without a single warning from groff or man.
set -euo pipefail
page="$1"
[ -s "$page" ] || { echo "FAILED: no manual page at $page"; exit 1; }
warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null || true)"
if [ -n "$warnings" ]; then
  echo "FAILED: the manual page has warnings:"
  echo "$warnings"
  exit 1
fi
text="$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null)"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS FILES ENVIRONMENT; do
  grep -q "^$section" <<<"$text" || { echo "FAILED: the manual page has no $section section"; exit 1; }
done
grep -q '@' "$page" && { echo "FAILED: a placeholder was left in the manual page"; exit 1; }
echo "PASSED: the manual page formats cleanly"
