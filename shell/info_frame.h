// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The info screen's frame as a draw list: one of its six pages (credits,
// keys, characters, weapons, blocks, collectibles) and the footer.
#include <cstdint>

class TDrawList;
class TPictureList;

constexpr int32_t kInfoPages = 6;

// What an info frame shows.
struct TInfoFrame {
  int32_t page = 0;   // 0..5; any other shows only the footer
  int32_t ticks = 0;  // the screens' tick counter: the animated pages' turns and waves
};

// The pictures the info pages draw from.
struct TInfoPictures {
  const TPictureList& characters;
  const TPictureList& weapons;
  const TPictureList& blocks;
  const TPictureList& collectibles;
};

void DrawInfoFrame(TDrawList& list, const TInfoFrame& frame, const TInfoPictures& pictures);
