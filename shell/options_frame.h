#pragma once
// The options screen's frame as a draw list: the four difficulty presets,
// the three values they set with their pictures, and the switches.
#include <cstdint>

#include "platform/messages.h"
#include "world/world.h"

class TDrawList;
class TPictureList;

// The settings the custom preset leaves to the player; the others set them.
constexpr uint8_t kCustomPreset = 3;

struct TPreset {
  const char* label;
  uint8_t lives, respawn, cork;
};

inline constexpr TPreset kPresets[4] = {
    {TrLater("Lengva"), 25, 0, 1},
    {TrLater("Normalu"), 10, 1, 1},
    {TrLater("Neįmanoma"), 2, 2, 0},
    {TrLater("Pasirenkamas"), 255, 0, 1},
};

// What an options frame shows.
struct TOptionsFrame {
  const TSettings& settings;
  int32_t ticks = 0;  // the screens' tick counter: the hero's and the cups' steps
};

// The pictures the options screen draws from: the characters and the weapons.
struct TOptionsPictures {
  const TPictureList& characters;
  const TPictureList& weapons;
};

void DrawOptionsFrame(TDrawList& list, const TOptionsFrame& frame, const TOptionsPictures& pictures);
