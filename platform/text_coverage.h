// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A line of text as the font draws it: for every pixel of its box, how much
// of the pixel the letters cover (0 none .. 255 all). Kept apart from the
// colour, so one rendering serves the text in any colour, and laid onto the
// back surface here in plain C++.
#include <cstdint>
#include <vector>

#include "platform/surface.h"

struct TCoverage {
  int32_t width = 0, height = 0;
  std::vector<uint8_t> alpha;  // width * height, row by row

  uint8_t At(int32_t x, int32_t y) const { return alpha[size_t(y) * size_t(width) + size_t(x)]; }
};

// The text's colour blended over the surface by each pixel's coverage, with
// the box's top-left corner at (x, y); what falls outside the surface is
// left out.
void BlendCoverage(TSurface& dst, int32_t x, int32_t y, const TCoverage& text, TColor16 colour);

// One RGB565 colour over another with opacity alpha / 255, channel by channel.
TColor16 BlendColour(TColor16 below, TColor16 over, uint8_t alpha);

// The rows of a letter drawn alone that no ink touches between the ink at its
// top (the dot of i, j, ė) and the ink below it: 0 when the ink runs down
// without such a row (a dot that touches its letter, or no dot at all).
int32_t EmptyRowsBelowTopInk(const TCoverage& letter);
