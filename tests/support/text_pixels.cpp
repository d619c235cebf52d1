// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/text_pixels.h"

void TTextPixelsPlatform::DrawText(TSurface& dst, int32_t x, int32_t y, const std::string& utf8, int32_t size,
                                   TColor16 colour) {
  THeadlessPlatform::DrawText(dst, x, y, utf8, size, colour);
  const int32_t w = TextWidth(utf8, size), h = TextHeight(size);
  for (int32_t r = 0; r < h; ++r)
    for (int32_t c = 0; c < w; ++c) {
      if (!dst.Inside(x + c, y + r)) continue;
      // Columns map proportionally onto the bytes: 3 bytes over width 12 give byte 0 to columns
      // 0–3, byte 1 to 4–7 and byte 2 to 8–11.
      const uint8_t letter = uint8_t(utf8[size_t(c) * utf8.size() / size_t(w)]);
      // XOR with the pixel below means a second identical draw restores it.
      dst.SetPixel(x + c, y + r, TColor16(dst.Pixel(x + c, y + r) ^ colour ^ (letter * (r + 1) + c)));
    }
}
