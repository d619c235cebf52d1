// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The title screen: the menu under the pointer or the arrow keys, the
// game-over and all-rooms-done pictures, and the clicks (or Enter and Space)
// that leave for the other screens.
#include <cstdint>

#include "shell/screen.h"
#include "shell/title_pictures.h"

struct TFormParts;

class TTitleScreen : public TScreenUnit {
 public:
  TTitleScreen(TFormParts& parts, TScreenMoves& moves) : parts_(parts), moves_(moves) {}

  void Enter() override;
  void Leave() override;
  void Tick() override;
  bool Key(uint16_t key) override;
  void MouseMove(int32_t x, int32_t y) override;
  void MouseDown(int32_t x, int32_t y) override;

  // What the title shows when it comes back; the game-over picture waits
  // for its overlay from here.
  void Show(TTitleShows::Kind kind);

  TTitleShows::Kind shows = TTitleShows::Menu;
  int32_t hoverItem = 0;    // menu item under the pointer (or stepped to by Down and Up), 0 none
  // Ticks of the title; the options and info screens count on with it, so
  // that an animation goes on where it stopped.
  int32_t animCounter = 0;
  // The title's picture lists, held only while it shows.
  TTitleLists lists;

 private:
  // The highlighted item, acted on as a click acts on it.
  void Choose();

  TFormParts& parts_;
  TScreenMoves& moves_;
};
