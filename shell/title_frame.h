// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The title screen's frame as a draw list: the backdrop of the title screen
// showing, and on the menu the turning emblem, the waving logo and the five
// items, the one under the pointer glowing.
#include <cstdint>

class TDrawList;
class TPictureList;

// Where the menu's items lie: the column x 290..510, item i (1..5) from y
// 80 i + 80; a highlighted item steps right.
constexpr int32_t kMenuLeft = 290, kMenuRight = 510;
constexpr int32_t kMenuItems = 5;
constexpr int32_t kHighlightShift = 20;
constexpr int32_t MenuItemTop(int32_t item) { return 80 * item + 80; }

// What a title frame shows.
struct TTitleFrame {
  int32_t screen = 0;       // the backdrop: 0 the menu, 1 game over, 2 every room done
  int32_t ticks = 0;        // the title's tick counter: the emblem's turn, the logo's wave, the overlay's wait
  int32_t highlighted = 0;  // the item under the pointer, 0 for none
  uint32_t now = 0;         // the system clock in milliseconds: the glows follow it
};

// The title's pictures: its backdrops, and the logo, items and emblem with
// their glow frames.
struct TTitlePictures {
  const TPictureList& Backdrops;
  const TPictureList& menu;
};

void DrawTitleFrame(TDrawList& list, const TTitleFrame& frame, const TTitlePictures& pictures);
