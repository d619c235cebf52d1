// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options screen's frame as a draw list: the four difficulty presets,
// the three values they set with their pictures, and the switches.
#include <cstdint>

#include "platform/messages.h"
#include "platform/surface.h"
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

// The rows the arrow keys step through, top to bottom: the four presets,
// the three values, the three switches. Each has the point a click on it
// would be at, and the box its mark frames.
constexpr int32_t kNoRow = -1;
enum TOptionsRow : int32_t {
  EasyRow, NormalRow, ImpossibleRow, CustomRow, LivesRow, RespawnRow, CorkRow, MusicRow, BackgroundRow,
  RandomRoomsRow, kOptionsRows
};
struct TOptionsRowPlace {
  int32_t x, y;  // a point of its click area
  TRect box;
};
inline constexpr TOptionsRowPlace kOptionsRowPlaces[kOptionsRows] = {
    {150, 35, {94, 19, 286, 49}},     {150, 65, {94, 49, 286, 79}},    {150, 95, {94, 79, 286, 109}},
    {150, 125, {94, 109, 286, 139}},  {140, 185, {124, 158, 236, 222}}, {210, 265, {124, 238, 316, 302}},
    {140, 345, {134, 336, 200, 366}}, {200, 425, {124, 417, 388, 450}}, {200, 465, {124, 457, 388, 490}},
    {200, 505, {124, 497, 388, 530}},
};

// What an options frame shows.
struct TOptionsFrame {
  const TSettings& settings;
  int32_t ticks = 0;  // the screens' tick counter: the hero's and the cups' steps
  int32_t row = kNoRow;  // the row the arrow keys marked
};

// The pictures the options screen draws from: the characters and the weapons.
struct TOptionsPictures {
  const TPictureList& characters;
  const TPictureList& weapons;
};

void DrawOptionsFrame(TDrawList& list, const TOptionsFrame& frame, const TOptionsPictures& pictures);
