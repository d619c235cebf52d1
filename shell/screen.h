// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every screen of the program is to the screens table (shell/screens.cpp):
// a unit with its own state and its handlers, and the moves between screens
// it may ask of the table without knowing the other screens. The table is
// the one place that knows which screen runs; a screen never asks.
#include <cstdint>

enum class TScreen : uint8_t { None, Title, Play, Editor, Options, Info, Scores };

// What the title shows: its menu, the game-over picture, or the picture of
// every room of the list done.
struct TTitleShows {
  enum Kind : uint8_t { Menu, GameOver, AllRoomsDone };
};

// One screen: the table calls Enter when it starts the screen (before its
// clock runs, again when it is started while it runs), Leave when another
// screen is chosen or started in its place (possibly twice: a screen left for
// a choice that never starts ticks on), Tick on every tick of its clock, and
// the key and mouse handlers while it runs.
class TScreenUnit {
 public:
  virtual ~TScreenUnit() = default;
  virtual void Enter() {}
  virtual void Leave() {}
  virtual void Tick() = 0;
  // A key pressed while the screen runs (never Alt+Enter, the full-screen
  // switch). True when the screen took it whole: the keys that mean the same
  // on every screen (shell/keyboard.h) then do not see it.
  virtual bool Key(uint16_t key) {
    (void)key;
    return false;
  }
  virtual void MouseMove(int32_t x, int32_t y) { (void)x, (void)y; }
  virtual void MouseDown(int32_t x, int32_t y) { (void)x, (void)y; }
  // The right button: a screen that does not tell the buttons apart takes it
  // as any click.
  virtual void MouseRightDown(int32_t x, int32_t y) { MouseDown(x, y); }
  // The window is being closed: false keeps the program running.
  virtual bool CloseQuery() { return true; }
};

// The moves between screens, made by the screens table for the screens.
class TScreenMoves {
 public:
  virtual ~TScreenMoves() = default;
  // The screen whose clock runs; None before the first screen shows.
  virtual TScreen Running() const = 0;
  // Whether `screen`'s clock runs.
  virtual bool Runs(TScreen screen) const = 0;
  // A whole switch; the choice of the next screen's music and pointer; the
  // start of the chosen screen once it is ready (shell/screens.h says more).
  virtual void Switch(TScreen screen) = 0;
  virtual void Choose(TScreen screen) = 0;
  virtual void Start(TScreen screen) = 0;
  // What the title shows when it comes back.
  virtual void ShowOnTitle(TTitleShows::Kind shows) = 0;
  // The next room of the list starts (the play screen's room start).
  virtual void StartNextRoom() = 0;
  // A life is lost (toTitle false) or the game is left: the play screen's
  // way out of a game.
  virtual void EndGame(bool toTitle) = 0;
  // The editor opens from the title: the size asked, or a room made at random.
  virtual void OpenEditor() = 0;
  // The question the window's close asks of the screen that runs.
  virtual bool MayClose() = 0;
};
