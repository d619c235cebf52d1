#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game installed as a player gets it: `cmake --install` into a fresh
# prefix, the files checked and validated, the installed program run from
# another folder with a fresh home under a virtual display, a room built and
# saved in its editor and a setting changed, both found in the player's own
# folders and the prefix untouched; the prefix ~/.local installed twice with a
# room saved between, the room still there and playable; then the Debian
# package made, unpacked with dpkg-deb and started from there.
#   install_test.sh BUILD_FOLDER SOURCE_FOLDER
set -euo pipefail
build="$(cd "$1" && pwd)"
source_folder="$(cd "$2" && pwd)"
# shellcheck source=../smoke/lib.sh
source "$source_folder/tests/smoke/lib.sh"

app_id=org.pelnorat.Pelnorat
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "SKIPPED: no Xvfb"
  exit 0
fi
smoke_need xdotool import convert appstreamcli desktop-file-validate dpkg-deb cpack cmp
SMOKE_WORK="$(mktemp -d "${TMPDIR:-/tmp}/pelnorat-install.XXXXXX")"
trap smoke_cleanup EXIT
trap 'exit 1' INT TERM

# ---- install into a fresh prefix and look at what came ----------------------
prefix="$SMOKE_WORK/prefix"
cmake --install "$build" --prefix "$prefix" >"$SMOKE_WORK/install.log" 2>&1 ||
  smoke_fail "cmake --install failed: $(tail -5 "$SMOKE_WORK/install.log")"
data="$prefix/share/games/pelnorat"
expected=(bin/pelnorat share/games/pelnorat/Kambariai/info.MG
  "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$app_id.svg" share/man/man6/pelnorat.6.gz)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x$size/apps/$app_id.png")
done
for f in "${expected[@]}"; do
  [ -s "$prefix/$f" ] || smoke_fail "not installed: $f"
done
[ -x "$prefix/bin/pelnorat" ] || smoke_fail "the installed program cannot be run"
for size in 16 48 256; do
  [ "$(smoke_size "$prefix/share/icons/hicolor/${size}x$size/apps/$app_id.png")" = "${size}x$size" ] ||
    smoke_fail "the ${size}x$size icon has another size"
done
for f in "$source_folder"/assets/rooms/*; do
  cmp -s "$f" "$data/Kambariai/$(basename "$f")" || smoke_fail "shipped room $(basename "$f") not installed as it is"
done
# Every picture, sound and track the build makes for the game, as the build
# lists them.
built=0
while IFS= read -r relative; do
  built=$((built + 1))
  cmp -s "$build/game/$relative" "$data/$relative" || smoke_fail "$relative was not installed as built"
done <"$build/dist/data_files.txt"
[ "$built" -ge 8 ] || smoke_fail "the build lists only $built data files"
desktop-file-validate "$prefix/share/applications/$app_id.desktop" >"$SMOKE_WORK/validate.log" 2>&1 ||
  smoke_fail "installed desktop entry: $(cat "$SMOKE_WORK/validate.log")"
[ ! -s "$SMOKE_WORK/validate.log" ] || smoke_fail "installed desktop entry: $(cat "$SMOKE_WORK/validate.log")"
# The tree as a whole: the metainfo, the desktop entry it launches and the icon.
appstreamcli validate-tree --no-net "$prefix" >"$SMOKE_WORK/validate.log" 2>&1 ||
  smoke_fail "appstreamcli validate-tree: $(cat "$SMOKE_WORK/validate.log")"
grep -Eq '(^|[^a-z])(W|E):' "$SMOKE_WORK/validate.log" &&
  smoke_fail "appstreamcli validate-tree: $(cat "$SMOKE_WORK/validate.log")"

# Every file of the prefix with its contents, for the end.
snapshot() { (cd "$1" && find . -printf '%p %y %m %s\n' | sort && find . -type f -print0 | sort -z | xargs -0 sha256sum); }
snapshot "$prefix" >"$SMOKE_WORK/prefix_before"

# ---- the command line ---------------------------------------------------------
elsewhere="$SMOKE_WORK/elsewhere"
mkdir -p "$elsewhere"
cd "$elsewhere"
out="$("$prefix/bin/pelnorat" --version)" || smoke_fail "--version did not end with status 0"
[[ "$out" =~ ^pelnorat\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || smoke_fail "--version printed '$out'"
out="$("$prefix/bin/pelnorat" --help)" || smoke_fail "--help did not end with status 0"
grep -q -- '--version' <<<"$out" || smoke_fail "--help does not list --version"
status=0
"$prefix/bin/pelnorat" --fly >"$SMOKE_WORK/unknown.out" 2>"$SMOKE_WORK/unknown.err" || status=$?
[ "$status" = 2 ] || smoke_fail "an unknown option ended with status $status, not 2"
[ ! -s "$SMOKE_WORK/unknown.out" ] && grep -q 'Usage' "$SMOKE_WORK/unknown.err" ||
  smoke_fail "an unknown option did not print the usage on standard error"

# ---- the installed program, a fresh player ------------------------------------
export HOME="$SMOKE_WORK/home"
mkdir -p "$HOME"
unset XDG_DATA_HOME XDG_CONFIG_HOME
rooms="$HOME/.local/share/pelnorat/Kambariai"
settings="$HOME/.config/pelnorat/settings.txt"
smoke_start_display
SMOKE_GAME="$prefix/bin/pelnorat"

options_shown() { [ "$(smoke_colours "$1" 800x600+0+0)" -gt 3 ] && smoke_between "$(smoke_mean "$1" 800x600+0+0)" 0 0.2; }
click() {
  smoke_point "$1" "$2"
  xdotool click 1 >/dev/null 2>&1 || smoke_fail "xdotool could not click"
  sleep 0.3
}
# Title menu item 3, the options screen; a click on the music switch; back.
toggle_music() {
  click 400 355
  smoke_wait_for 10 "options$1" options_shown
  click 200 435
  smoke_key Escape
  smoke_wait_for 10 "title_again$1" smoke_title_shown
}

smoke_start_game
smoke_wait_for 10 title smoke_title_shown
cmp -s "$data/Kambariai/info.MG" "$rooms/info.MG" || smoke_fail "the shipped room list was not copied to $rooms"

# The editor on an empty room of the default size; a wall and the hero's start.
build_a_room() {
  smoke_open_empty_editor
  smoke_key Return
  smoke_hold Down 0.3
  smoke_hold space 0.3
  smoke_hold Up 1.0
  for _ in 1 2 3 4 5 6 7 8 9; do smoke_key Return; sleep 0.05; done
  smoke_hold space 0.3
}
build_a_room
name="Namai"
smoke_save_room "$name"

[ -f "$rooms/$name.MG" ] || smoke_fail "the saved room is not in $rooms: $(ls "$rooms")"
{ cat "$data/Kambariai/info.MG"; printf '%s.MG\r\n' "$name"; } >"$SMOKE_WORK/list_expected"
cmp -s "$SMOKE_WORK/list_expected" "$rooms/info.MG" ||
  smoke_fail "the player's room list is not the shipped list with $name.MG added"

toggle_music 1
grep -qx 'musicOn=0' "$settings" 2>/dev/null || smoke_fail "music off was not kept in $settings"
smoke_key Escape
smoke_expect_exit 10 0

# A second run starts with the kept setting: one more click turns music on.
smoke_start_game
smoke_wait_for 10 title2 smoke_title_shown
toggle_music 2
grep -qx 'musicOn=1' "$settings" || smoke_fail "the second run did not start with music off"
smoke_key Escape
smoke_expect_exit 10 0

snapshot "$prefix" >"$SMOKE_WORK/prefix_after"
cmp -s "$SMOKE_WORK/prefix_before" "$SMOKE_WORK/prefix_after" ||
  smoke_fail "the prefix changed: $(diff "$SMOKE_WORK/prefix_before" "$SMOKE_WORK/prefix_after" | head -5)"
ls -A "$elsewhere" | grep -q . && smoke_fail "the program wrote into its working folder: $(ls -A "$elsewhere")"

# ---- the prefix ~/.local, installed twice with a room saved between ------------
# The game's data and the player's rooms must not share a folder there, or
# the second install writes the shipped list over the player's.
export HOME="$SMOKE_WORK/home3"
mkdir -p "$HOME"
local_prefix="$HOME/.local"
install_local() {
  cmake --install "$build" --prefix "$local_prefix" >"$SMOKE_WORK/install_local.log" 2>&1 ||
    smoke_fail "cmake --install to ~/.local failed: $(tail -5 "$SMOKE_WORK/install_local.log")"
}
install_local
local_rooms="$HOME/.local/share/pelnorat/Kambariai"
SMOKE_GAME="$local_prefix/bin/pelnorat"
smoke_start_game
smoke_wait_for 10 title_local smoke_title_shown
build_a_room
smoke_save_room "Mano"
smoke_key Escape
smoke_expect_exit 10 0
grep -qaF $'Mano.MG\r' "$local_rooms/info.MG" || smoke_fail "the room Mano did not join the list in $local_rooms"
cp "$local_rooms/info.MG" "$SMOKE_WORK/list_with_mano"
install_local
cmp -s "$SMOKE_WORK/list_with_mano" "$local_rooms/info.MG" ||
  smoke_fail "installing again changed the player's list: $(tr '\r' ' ' <"$local_rooms/info.MG")"
[ -s "$local_rooms/Mano.MG" ] || smoke_fail "installing again took the room Mano away"
# The room plays: `--room Mano` starts it instead of refusing it with status 2.
smoke_start_game --room Mano
not_the_title() { smoke_between "$(smoke_difference "$SMOKE_WORK/title_local.png" "$1")" 0.05 1; }
smoke_wait_for 10 mano_plays not_the_title
kill -0 "$SMOKE_GAME_PID" 2>/dev/null || smoke_fail "pelnorat --room Mano ended"
sleep 1.6  # the room's banner: a key there would only end it
smoke_key Escape
sleep 0.5
smoke_key Left
sleep 0.2
smoke_key Return
sleep 0.5
smoke_key Escape
smoke_expect_exit 10 0

# ---- the Debian package --------------------------------------------------------
(cd "$build" && cpack -G DEB -B "$SMOKE_WORK/package") >"$SMOKE_WORK/cpack.log" 2>&1 ||
  smoke_fail "cpack failed: $(tail -5 "$SMOKE_WORK/cpack.log")"
deb="$(ls "$SMOKE_WORK"/package/pelnorat_*.deb 2>/dev/null | head -n 1)"
[ -n "$deb" ] || smoke_fail "cpack made no pelnorat_*.deb"
depends="$(dpkg-deb -f "$deb" Depends)"
for package in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 fonts-dejavu-core; do
  grep -q "$package" <<<"$depends" || smoke_fail "the package does not depend on $package: $depends"
done
dpkg-deb -c "$deb" >"$SMOKE_WORK/package_files"
grep -q "usr/share/applications/$app_id.desktop" "$SMOKE_WORK/package_files" || smoke_fail "no desktop entry in the package"
unpacked="$SMOKE_WORK/unpacked"
dpkg-deb -x "$deb" "$unpacked"
# This player names their folders themselves.
export HOME="$SMOKE_WORK/home2" XDG_DATA_HOME="$SMOKE_WORK/xdg-data" XDG_CONFIG_HOME="$SMOKE_WORK/xdg-config"
mkdir -p "$HOME"
SMOKE_GAME="$unpacked/usr/games/pelnorat"
smoke_start_game
smoke_wait_for 10 title_from_package smoke_title_shown
cmp -s "$unpacked/usr/share/games/pelnorat/Kambariai/info.MG" "$XDG_DATA_HOME/pelnorat/Kambariai/info.MG" ||
  smoke_fail "the unpacked program did not give the player the shipped list in XDG_DATA_HOME"
[ -d "$XDG_CONFIG_HOME/pelnorat" ] || smoke_fail "no settings folder in XDG_CONFIG_HOME"
[ -z "$(ls -A "$HOME")" ] || smoke_fail "with the XDG folders set, the home got $(ls -A "$HOME")"
smoke_key Escape
smoke_expect_exit 10 0
echo "PASSED: installed, played from another folder with a fresh home, packaged and started unpacked"
