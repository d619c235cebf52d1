#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as Debian's own checker sees it: no error and no warning
# from lintian, the program in /usr/games, its data under /usr/share/games,
# the licence, the changelog and the screenshots where Debian keeps them, and
# a program built with the distribution's hardening.
#   lintian_test.sh BUILD_FOLDER
set -euo pipefail
build="$(cd "$1" && pwd)"
if ! command -v lintian >/dev/null 2>&1; then
  echo "SKIPPED: lintian is not installed"
  exit 0
fi
fail() { echo "FAILED: $*" >&2; exit 1; }
work="$(mktemp -d "${TMPDIR:-/tmp}/pelnorat-lintian.XXXXXX")"
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work/package") >"$work/cpack.log" 2>&1 ||
  fail "cpack failed: $(tail -5 "$work/cpack.log")"
deb="$(ls "$work"/package/pelnorat_*.deb 2>/dev/null | head -n 1)"
[ -n "$deb" ] || fail "cpack made no pelnorat_*.deb"

dpkg-deb -c "$deb" | awk '{print $6}' >"$work/files"
for f in ./usr/games/pelnorat ./usr/share/games/pelnorat/Kambariai/info.MG \
  ./usr/share/doc/pelnorat/copyright ./usr/share/doc/pelnorat/changelog.gz \
  ./usr/share/man/man6/pelnorat.6.gz; do
  grep -qx -- "$f" "$work/files" || fail "the package has no $f"
done
grep -q '^\./usr/bin/' "$work/files" && fail "the package still has a program in /usr/bin"

# The screenshots the build drew from the game itself: the title, a room in
# play and the editor, each a whole 800x600 frame with the game's colours.
dpkg-deb -x "$deb" "$work/unpacked"
for shot in title play editor; do
  f=usr/share/doc/pelnorat/screenshots/$shot.png
  grep -qx -- "./$f" "$work/files" || fail "the package has no $f"
  file -b "$work/unpacked/$f" | grep -q '^PNG image data, 800 x 600, 8-bit/color RGB' ||
    fail "$f is not an 800x600 PNG: $(file -b "$work/unpacked/$f")"
  if command -v identify >/dev/null 2>&1; then
    colours="$(identify -format %k "$work/unpacked/$f")"
    [ "$colours" -ge 16 ] || fail "$f has only $colours colours: no frame of the game"
  fi
done

# Every tag at warning level or above fails; information and pedantic notes
# are shown but pass. Running as root, lintian says so first: that is no tag.
lintian --fail-on error,warning --display-level '>=warning' --tag-display-limit 0 "$deb" \
  >"$work/lintian.log" 2>&1 || fail "lintian: $(cat "$work/lintian.log")"
cat "$work/lintian.log"
echo "PASSED: lintian finds no error and no warning in $(basename "$deb")"
