// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the 800x600 picture lies in a window of any size, and the picture's
// pixels put there: its 4:3 shape kept with black bars beside it, scaled by a
// whole number when that fills most of the window (every pixel the same
// size), otherwise smoothly. Plain code, so the window's back end only hands
// it a buffer of 32-bit pixels (0x00RRGGBB).
#include <cstdint>
#include <vector>

#include "platform/surface.h"

struct TViewport {
  int32_t x = 0, y = 0, width = 0, height = 0;  // the picture in the window
  int32_t scale = 0;                            // a whole number, or 0 when smooth

  // The viewport of a `pictureW` x `pictureH` picture in a window of the
  // given size, centred.
  static TViewport Fit(int32_t windowW, int32_t windowH, int32_t pictureW, int32_t pictureH);
  bool CoversWindow(int32_t windowW, int32_t windowH) const {
    return x <= 0 && y <= 0 && x + width >= windowW && y + height >= windowH;
  }
  // A window position in picture pixels (outside the picture it lies beyond
  // its edges, as the pointer may).
  void ToPicture(int32_t wx, int32_t wy, int32_t pictureW, int32_t pictureH, int32_t& px, int32_t& py) const;
  bool operator==(const TViewport&) const = default;
};

// A whole number scale is taken when its picture is at least this share of
// the width of the largest smooth one.
constexpr double kWholeScaleShare = 0.9;

// Puts the picture's `changed` rectangle (in picture pixels) into the window
// buffer `dst` (`pitch` pixels a row) through the viewport; returns the
// rectangle of the window that was written.
TRect PutPicture(const TSurface& picture, const TRect& changed, const TViewport& view, uint32_t* dst,
                 int32_t pitch);
// Black everywhere in the window outside the viewport.
void PutBars(const TViewport& view, int32_t windowW, int32_t windowH, uint32_t* dst, int32_t pitch);
