#pragma once
// The options screen: four difficulty presets, the three values they set
// (changeable by hand under the custom preset) and the switches for music,
// background pictures and random rooms, kept in the settings file.
#include <cstdint>

#include "shell/screen.h"

struct TFormParts;

class TOptionsScreen : public TScreenUnit {
 public:
  // `ticks` is the title's tick counter, which this screen counts on.
  TOptionsScreen(TFormParts& parts, TScreenMoves& moves, int32_t& ticks)
      : parts_(parts), moves_(moves), ticks_(ticks) {}

  void Tick() override;
  bool Key(uint16_t key) override;
  void MouseDown(int32_t x, int32_t y) override;

 private:
  TFormParts& parts_;
  TScreenMoves& moves_;
  int32_t& ticks_;
};
