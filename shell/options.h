// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options screen: four difficulty presets, the three values they set
// (changeable by hand under the custom preset) and the switches for music,
// background pictures and random rooms, kept in the settings file. The mouse
// clicks the rows; the arrows step between them (a frame marks the row) and
// change its value, Enter or Space acts on it as a click does.
#include <cstdint>

#include "shell/options_frame.h"
#include "shell/screen.h"

struct TFormParts;

class TOptionsScreen : public TScreenUnit {
 public:
  // `ticks` is the title's tick counter, which this screen counts on.
  TOptionsScreen(TFormParts& parts, TScreenMoves& moves, int32_t& ticks)
      : parts_(parts), moves_(moves), ticks_(ticks) {}

  // Every visit starts with no row marked.
  void Enter() override { row = kNoRow; }
  void Tick() override;
  bool Key(uint16_t key) override;
  void MouseDown(int32_t x, int32_t y) override;

  // The row the arrow keys marked (TOptionsRow, shell/options_frame.h), or none.
  int32_t row = kNoRow;

 private:
  // Left (step -1) or Right (step 1) on the marked row.
  void Change(int32_t step);

  TFormParts& parts_;
  TScreenMoves& moves_;
  int32_t& ticks_;
};
