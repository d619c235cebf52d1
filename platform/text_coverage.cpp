// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_coverage.h"

#include <algorithm>

namespace {

int32_t Mix(int32_t below, int32_t over, int32_t alpha) {
  // Adding 127 with the sign of the difference before dividing rounds to nearest instead of toward
  // zero: below 0, over 31, alpha 128 gives (3968 + 127) / 255 = 16 rather than 15.
  return below + ((over - below) * alpha + (over >= below ? 127 : -127)) / 255;
}

}  // namespace

TColor16 BlendColour(TColor16 below, TColor16 over, uint8_t alpha) {
  // The two ends return a colour unchanged, with no rounding.
  if (alpha == 0) return below;
  if (alpha == 255) return over;
  // Red and blue have 5 bits and green 6, and each is blended within its own range before being
  // packed back.
  const int32_t r = Mix((below >> 11) & 31, (over >> 11) & 31, alpha);
  const int32_t g = Mix((below >> 5) & 63, (over >> 5) & 63, alpha);
  const int32_t b = Mix(below & 31, over & 31, alpha);
  return TColor16((r << 11) | (g << 5) | b);
}

void BlendCoverage(TSurface& dst, int32_t x, int32_t y, const TCoverage& text, TColor16 colour) {
  // The text box is clipped to the surface: with x = -3, columns 0..2 of the text are skipped and
  // column 3 lands on surface column 0.
  const int32_t left = std::max(0, -x), top = std::max(0, -y);
  const int32_t right = std::min(text.width, dst.Width() - x);
  const int32_t bottom = std::min(text.height, dst.Height() - y);
  for (int32_t row = top; row < bottom; ++row) {
    TColor16* out = dst.Row(y + row) + x;
    for (int32_t column = left; column < right; ++column)
      out[column] = BlendColour(out[column], colour, text.At(column, row));
  }
}

int32_t EmptyRowsBelowTopInk(const TCoverage& letter) {
  auto inked = [&](int32_t y) {
    for (int32_t x = 0; x < letter.width; ++x)
      if (letter.At(x, y) != 0) return true;
    return false;
  };
  // First skips blank rows above the ink, then the top ink itself, then counts blank rows until
  // ink shows again.
  int32_t y = 0;
  while (y < letter.height && !inked(y)) ++y;
  while (y < letter.height && inked(y)) ++y;
  int32_t empty = 0;
  for (; y < letter.height; ++y, ++empty)
    if (inked(y)) return empty;
  // Reached when no ink follows the gap, such as a letter with a single run of ink.
  return 0;
}
