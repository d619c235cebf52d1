#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared steps of the smoke runs: a virtual display of our own, the game
# started on it with the dummy sound driver, its window found, keys and the
# mouse sent to it, screenshots read, and everything cleaned up on exit.
#
# A run sources this file, calls smoke_begin "$game_dir", and then uses the
# functions below. Failures call smoke_fail, which names the step, keeps the
# screenshots and the game's output in $SMOKE_WORK and exits 1. SMOKE_KEEP=1
# keeps them after a run that passed too.

SMOKE_WORK=""
SMOKE_XVFB_PID=""
SMOKE_WM_PID=""
SMOKE_GAME_PID=""
SMOKE_WINDOW=""
SMOKE_GAME=""
SMOKE_FAILED=0

smoke_fail() {
  echo "FAILED: $*" >&2
  SMOKE_FAILED=1
  if [ -n "$SMOKE_WORK" ] && [ -s "$SMOKE_WORK/game.log" ]; then
    echo "--- the game's output:" >&2
    cat "$SMOKE_WORK/game.log" >&2
  fi
  exit 1
}

smoke_cleanup() {
  local pid
  for pid in "$SMOKE_GAME_PID" "$SMOKE_WM_PID" "$SMOKE_XVFB_PID"; do
    [ -n "$pid" ] || continue
    if kill -0 "$pid" 2>/dev/null; then
      kill "$pid" 2>/dev/null || true
      for _ in 1 2 3 4 5 6 7 8 9 10; do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
      kill -9 "$pid" 2>/dev/null || true
    fi
    wait "$pid" 2>/dev/null || true
  done
  if [ -n "$SMOKE_WORK" ]; then
    if [ "$SMOKE_FAILED" = 1 ] || [ "${SMOKE_KEEP:-0}" = 1 ]; then
      echo "Screenshots and output kept in $SMOKE_WORK" >&2
    else
      rm -rf "$SMOKE_WORK"
    fi
  fi
}

smoke_need() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 ||
      smoke_fail "$tool is not installed (tools/install-deps.sh installs it)"
  done
}

# Starts Xvfb on a display number that Xvfb itself finds free (-displayfd),
# so that runs beside each other never race for one, and exports DISPLAY.
# -noreset: by default the server starts over when its last client leaves,
# and a client that connects meanwhile (the game, the window manager) is
# turned away; the readiness check below is such a last client.
smoke_start_display() {
  local n="" number="$SMOKE_WORK/display-number"
  : >"$number"
  Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$number" >"$SMOKE_WORK/xvfb.log" 2>&1 &
  SMOKE_XVFB_PID=$!
  for _ in $(seq 1 100); do
    kill -0 "$SMOKE_XVFB_PID" 2>/dev/null || break
    n="$(tr -dc '0-9' <"$number")"
    if [ -n "$n" ] && DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1; then
      export DISPLAY=":$n"
      return 0
    fi
    sleep 0.1
  done
  smoke_fail "Xvfb did not start (see $SMOKE_WORK/xvfb.log)"
}

# Begins a run: checks the tools, makes the work folder, starts the display.
# Skips the run (exit 0) only when Xvfb itself is missing. The game runs
# from a copy of the built game folder, so that the room list it creates or
# the rooms it writes never land in the build's own Kambariai.
smoke_begin() {
  if ! command -v Xvfb >/dev/null 2>&1; then
    echo "SKIPPED: no Xvfb"
    exit 0
  fi
  smoke_need xdotool import convert
  [ -x "$1/pelnorat" ] || smoke_fail "no game program at $1/pelnorat"
  SMOKE_WORK="$(mktemp -d "${TMPDIR:-/tmp}/pelnorat-smoke.XXXXXX")"
  trap smoke_cleanup EXIT
  trap 'exit 1' INT TERM
  cp -a "$1" "$SMOKE_WORK/game" || smoke_fail "the game folder $1 could not be copied"
  SMOKE_GAME="$SMOKE_WORK/game/pelnorat"
  # The settings a run changes stay with the run, away from the player's own.
  export XDG_CONFIG_HOME="$SMOKE_WORK/config" XDG_DATA_HOME="$SMOKE_WORK/data"
  smoke_start_display
}

# A window manager, for runs that need one (the full-screen switch).
smoke_start_wm() {
  smoke_need openbox
  openbox >"$SMOKE_WORK/openbox.log" 2>&1 &
  SMOKE_WM_PID=$!
  # A window mapped while the manager is still starting can be left unmapped
  # by it: wait until it announces itself on the root window.
  local _
  for _ in $(seq 1 50); do
    kill -0 "$SMOKE_WM_PID" 2>/dev/null || smoke_fail "openbox did not start"
    if ! command -v xprop >/dev/null 2>&1; then
      sleep 2
      return 0
    fi
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
  # Give it a moment more to finish taking over the screen.
  sleep 0.5
}

# Starts the game, with the arguments given, and waits for its window. It
# runs silent (the dummy sound driver) unless SMOKE_AUDIO names another
# driver, such as disk with SDL_DISKAUDIOFILE saying where the sound goes.
smoke_start_game() {
  SDL_AUDIODRIVER="${SMOKE_AUDIO:-dummy}" "$SMOKE_GAME" "$@" >"$SMOKE_WORK/game.log" 2>&1 &
  SMOKE_GAME_PID=$!
  local _
  for _ in $(seq 1 100); do
    kill -0 "$SMOKE_GAME_PID" 2>/dev/null || smoke_fail "the game ended before its window showed"
    SMOKE_WINDOW="$(xdotool search --onlyvisible --name '^Pelnorat$' 2>/dev/null | head -n 1 || true)"
    [ -n "$SMOKE_WINDOW" ] && break
    sleep 0.1
  done
  [ -n "$SMOKE_WINDOW" ] || smoke_fail "no window named Pelnorat within 10 s"
  # Keys go to the window with the input focus and to the one under the
  # pointer when no window manager hands the focus out.
  xdotool mousemove --sync 512 384 >/dev/null 2>&1 || true
  xdotool windowfocus --sync "$SMOKE_WINDOW" >/dev/null 2>&1 || true
}

# Waits until a screenshot of the window passes a check, up to `seconds`.
#   smoke_wait_for seconds name check_function
# The check gets the screenshot's path; the last screenshot is $SMOKE_WORK/name.png.
smoke_wait_for() {
  local seconds="$1" name="$2" check="$3" shot="$SMOKE_WORK/$2.png" _
  for _ in $(seq 1 $((seconds * 4))); do
    # A window not yet mapped cannot be read: try again.
    if import -window "$SMOKE_WINDOW" "$shot" 2>>"$SMOKE_WORK/import.log"; then
      "$check" "$shot" && return 0
    fi
    sleep 0.25
  done
  smoke_fail "$name: the screen did not show what was expected within $seconds s"
}

# Runs a check up to `tries` times a quarter of a second apart, for what
# takes a moment to show; fails the run with `problem` if it never passes.
#   smoke_retry tries problem check [arguments...]
smoke_retry() {
  local tries="$1" problem="$2" _
  shift 2
  for _ in $(seq 1 "$tries"); do
    "$@" && return 0
    sleep 0.25
  done
  smoke_fail "$problem"
}

# A screenshot of the game's window in $SMOKE_WORK/name.png.
smoke_shot() {
  import -window "$SMOKE_WINDOW" "$SMOKE_WORK/$1.png" 2>>"$SMOKE_WORK/import.log" ||
    smoke_fail "screenshot $1 could not be taken"
}

# A screenshot of the whole virtual screen in $SMOKE_WORK/name.png.
smoke_shot_root() {
  import -window root "$SMOKE_WORK/$1.png" 2>>"$SMOKE_WORK/import.log" ||
    smoke_fail "screenshot $1 could not be taken"
}

# Mean brightness of an image or of a region of it, 0..1.
#   smoke_mean file [WxH+X+Y]
smoke_mean() {
  if [ -n "${2:-}" ]; then
    convert "$1" -crop "$2" +repage -format '%[fx:mean]' info:
  else
    convert "$1" -format '%[fx:mean]' info:
  fi
}

# Number of distinct colours of an image or region: a blank screen has one.
smoke_colours() {
  if [ -n "${2:-}" ]; then
    convert "$1" -crop "$2" +repage -format '%k' info:
  else
    convert "$1" -format '%k' info:
  fi
}

# How much two images (or the same region of both) differ, 0..1.
smoke_difference() {
  local a="$1" b="$2" region="${3:-}"
  if [ -n "$region" ]; then
    convert "$a" "$b" -crop "$region" +repage \
      -compose difference -composite -format '%[fx:mean]' info:
  else
    convert "$a" "$b" -compose difference -composite -format '%[fx:mean]' info:
  fi
}

# Width and height of an image, "WxH".
smoke_size() { convert "$1" -format '%wx%h' info:; }

# True when a number lies in [low, high].
smoke_between() { awk -v v="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(v >= lo && v <= hi) }'; }

smoke_key() {
  xdotool key --clearmodifiers "$@" >/dev/null 2>&1 || smoke_fail "xdotool could not press $*"
}

# Moves the pointer to (x, y) of the game's 800x600 picture, windowed.
smoke_point() {
  xdotool mousemove --sync --window "$SMOKE_WINDOW" "$1" "$2" >/dev/null 2>&1 ||
    smoke_fail "xdotool could not move the pointer to $1,$2"
}

# Waits up to `seconds` for the game to end; fails if it does not, or if
# its exit status is not `status`.
smoke_expect_exit() {
  local seconds="$1" status="$2" _ code
  for _ in $(seq 1 $((seconds * 10))); do
    kill -0 "$SMOKE_GAME_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$SMOKE_GAME_PID" 2>/dev/null && smoke_fail "the game was still running $seconds s later"
  code=0
  wait "$SMOKE_GAME_PID" || code=$?
  SMOKE_GAME_PID=""
  [ "$code" = "$status" ] || smoke_fail "the game ended with status $code, not $status"
}

# CPU time (user + system) the game has used so far, in clock ticks.
smoke_cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$SMOKE_GAME_PID/stat"; }

# The game window's size as the X server has it, "WxH".
smoke_window_size() {
  local WIDTH="" HEIGHT=""
  eval "$(xdotool getwindowgeometry --shell "$SMOKE_WINDOW" 2>/dev/null |
    grep -E '^(WIDTH|HEIGHT)=[0-9]+$' || true)"
  echo "${WIDTH}x${HEIGHT}"
}

# Waits up to `seconds` for the game window to have the size "WxH".
smoke_wait_window_size() {
  local seconds="$1" size="$2" _
  for _ in $(seq 1 $((seconds * 10))); do
    [ "$(smoke_window_size)" = "$size" ] && return 0
    sleep 0.1
  done
  smoke_fail "the window is $(smoke_window_size), not $size, after $seconds s"
}

# The game window's place and size as the X server has it, on one line.
smoke_window_geometry() { xdotool getwindowgeometry "$SMOKE_WINDOW" 2>/dev/null | tr -d '\n'; }

# Alt+Enter to full screen and Alt+Enter back. In full screen the window
# covers the whole 1024x768 screen and `check` (a command, which fails the
# run itself when the full screen is wrong) runs; back in a window it is
# 800x600 again, at the place and size it had before.
#   smoke_full_screen_and_back check
smoke_full_screen_and_back() {
  local before
  before="$(smoke_window_geometry)"
  smoke_key alt+Return
  smoke_wait_window_size 5 1024x768
  "$@"
  smoke_key alt+Return
  smoke_wait_window_size 5 800x600
  sleep 0.3
  [ "$(smoke_window_geometry)" = "$before" ] ||
    smoke_fail "the window came back as '$(smoke_window_geometry)', not '$before'"
}

# Moves the pointer to (x, y) of the whole virtual screen.
smoke_point_screen() {
  xdotool mousemove --sync "$1" "$2" >/dev/null 2>&1 ||
    smoke_fail "xdotool could not move the pointer to $1,$2"
}

# ---- the room editor, driven with keys as a player would -----------------------

# The title menu shows many colours; the editor's empty room is black apart
# from the cursor; a box darkens the middle of the screen.
smoke_title_shown() { [ "$(smoke_colours "$1" 800x600+0+0)" -gt 50 ]; }
smoke_empty_room_shown() { smoke_between "$(smoke_mean "$1" 780x600+0+0)" 0 0.08; }
smoke_dialog_shown() { smoke_between "$(smoke_mean "$1" 200x80+300+260)" 0.05 1; }

# A key held for a while: the editor reads held keys once a tick (40 ms).
smoke_hold() {
  xdotool keydown "$1" >/dev/null 2>&1 || smoke_fail "xdotool could not hold $1"
  sleep "$2"
  xdotool keyup "$1" >/dev/null 2>&1 || smoke_fail "xdotool could not let go of $1"
  sleep 0.1
}

# From the title menu into the editor: menu item 2, "Ne" to a random room,
# the default size twice; waits for the empty room ($SMOKE_WORK/empty.png).
smoke_open_empty_editor() {
  smoke_point 400 270
  xdotool click 1 >/dev/null 2>&1 || smoke_fail "xdotool could not click"
  sleep 0.5
  smoke_key Right Return
  sleep 0.3
  smoke_key Return
  sleep 0.3
  smoke_key Return
  smoke_wait_for 10 empty smoke_empty_room_shown
}

# Saves the room being edited: Esc asks, Enter answers "Taip", the typed name
# replaces the default; waits for the title menu.
smoke_save_room() {
  smoke_hold Escape 0.5
  smoke_wait_for 5 save_question smoke_dialog_shown
  smoke_key Return
  sleep 0.5
  xdotool type --delay 250 "$1" >/dev/null 2>&1 || smoke_fail "xdotool could not type the name"
  smoke_key Return
  # A room that cannot be won (these start the hero in the air) is saved and
  # then warned about in a box over the dark editor: Enter closes it. The
  # title's top strip is far brighter than the editor's.
  sleep 1.5
  smoke_shot after_save
  if smoke_between "$(smoke_mean "$SMOKE_WORK/after_save.png" 780x100+0+0)" 0 0.1; then
    smoke_key Return
  fi
  smoke_wait_for 10 back_on_title smoke_title_shown
}
