// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A 16-bit (RGB565) picture in memory: the back surface the screens draw on,
// and every picture of a picture list. Drawing is plain C++, so every routine
// can be tested pixel by pixel without a window.
#include <cstddef>
#include <cstdint>
#include <vector>

using TColor16 = uint16_t;

// RGB 8-8-8 to RGB565, the way a 16-bit display keeps colours.
constexpr TColor16 Rgb(uint8_t r, uint8_t g, uint8_t b) {
  return TColor16(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}
constexpr uint8_t RedOf(TColor16 c) { return uint8_t(((c >> 11) & 31) * 255 / 31); }
constexpr uint8_t GreenOf(TColor16 c) { return uint8_t(((c >> 5) & 63) * 255 / 63); }
constexpr uint8_t BlueOf(TColor16 c) { return uint8_t((c & 31) * 255 / 31); }

namespace colours {
constexpr TColor16 Black = Rgb(0, 0, 0);
constexpr TColor16 White = Rgb(255, 255, 255);
constexpr TColor16 Red = Rgb(255, 0, 0);
constexpr TColor16 Green = Rgb(0, 128, 0);
constexpr TColor16 Lime = Rgb(0, 255, 0);
constexpr TColor16 Grey = Rgb(128, 128, 128);
constexpr TColor16 Yellow = Rgb(255, 255, 0);
constexpr TColor16 Olive = Rgb(128, 128, 0);
constexpr TColor16 Silver = Rgb(192, 192, 192);
constexpr TColor16 Maroon = Rgb(128, 0, 0);
}  // namespace colours

// Right and bottom edges are exclusive, as the canvas rectangle draws them.
struct TRect {
  int32_t left, top, right, bottom;
  bool operator==(const TRect&) const = default;
};

constexpr bool IsEmpty(const TRect& r) { return r.left >= r.right || r.top >= r.bottom; }
// The smallest rectangle holding both.
constexpr TRect Union(const TRect& a, const TRect& b) {
  return {a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
          a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom};
}
// The pixels in both (empty when they do not meet).
constexpr TRect Intersection(const TRect& a, const TRect& b) {
  return {a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
          a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
}

class TSurface {
 public:
  TSurface() = default;
  TSurface(int32_t width, int32_t height, TColor16 fill = 0);

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  TColor16* Pixels() { return pixels_.data(); }
  const TColor16* Pixels() const { return pixels_.data(); }
  TColor16* Row(int32_t y) { return pixels_.data() + size_t(y) * size_t(width_); }
  const TColor16* Row(int32_t y) const { return pixels_.data() + size_t(y) * size_t(width_); }

  bool Inside(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  TColor16 Pixel(int32_t x, int32_t y) const { return Row(y)[x]; }
  // Writes outside the surface are dropped.
  void SetPixel(int32_t x, int32_t y, TColor16 c) {
    if (Inside(x, y)) Row(y)[x] = c;
  }

  void Fill(TColor16 c);
  // A filled rectangle (brush), clipped.
  void FillRect(const TRect& r, TColor16 brush);
  // The one-pixel outline of a rectangle (pen), clipped.
  void FrameRect(const TRect& r, TColor16 pen);
  // Canvas rectangle: outline with the pen, inside filled with the brush.
  void Rectangle(const TRect& r, TColor16 pen, TColor16 brush) {
    FillRect(r, brush);
    FrameRect(r, pen);
  }

 private:
  int32_t width_ = 0, height_ = 0;
  std::vector<TColor16> pixels_;
};
