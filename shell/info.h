// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The info screen: six pages of help (credits, keys, characters, weapons,
// blocks, collectibles), one shown at a time: Enter, the backquote key, Space
// or Right turns to the next, Left to the one before, Esc goes back. The
// animated pages count on the title's tick counter, so an animation goes on
// where it stopped when its page shows again.
#include <cstdint>

#include "shell/screen.h"

struct TFormParts;

class TInfoScreen : public TScreenUnit {
 public:
  static constexpr int32_t kPages = 6;

  // `ticks` is the title's tick counter, which the animated pages count on.
  TInfoScreen(TFormParts& parts, TScreenMoves& moves, int32_t& ticks)
      : parts_(parts), moves_(moves), ticks_(ticks) {}

  // Every visit starts at the first page.
  void Enter() override { page = 0; }
  void Tick() override;
  bool Key(uint16_t key) override;

  int32_t page = 0;

 private:
  TFormParts& parts_;
  TScreenMoves& moves_;
  int32_t& ticks_;
};
