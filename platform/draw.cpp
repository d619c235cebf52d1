// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/draw.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {
// ---- how a picture's pixel meets the pixel below --------------------------

struct TCopy {
  TColor16 operator()(TColor16 src, TColor16) const { return src; }
};

// Opacity a / 255 with a in 1..254, per 5-6-5 channel, rounded.
struct TBlend {
  uint32_t a;
  TColor16 operator()(TColor16 src, TColor16 dst) const {
    const uint32_t b = 255 - a;
    const uint32_t r = (((src >> 11) & 31) * a + ((dst >> 11) & 31) * b + 127) / 255;
    const uint32_t g = (((src >> 5) & 63) * a + ((dst >> 5) & 63) * b + 127) / 255;
    const uint32_t bl = ((src & 31) * a + (dst & 31) * b + 127) / 255;
    return TColor16((r << 11) | (g << 5) | bl);
  }
};

// The picture's colour scaled by a / 255 (a in 1..255) added to the pixel
// below, each channel stopping at its brightest.
struct TAdd {
  uint32_t a;
  TColor16 operator()(TColor16 src, TColor16 dst) const {
    const uint32_t r = std::min<uint32_t>(31, ((dst >> 11) & 31) + ((src >> 11) & 31) * a / 255);
    const uint32_t g = std::min<uint32_t>(63, ((dst >> 5) & 63) + ((src >> 5) & 63) * a / 255);
    const uint32_t bl = std::min<uint32_t>(31, (dst & 31) + (src & 31) * a / 255);
    return TColor16((r << 11) | (g << 5) | bl);
  }
};

// ---- the scaled and waving pictures ------------------------------------------

// The sideways shift of row r of a waving picture. A wave length of 0 has no
// rows to spread over, so every row takes the shift of the phase alone.
int32_t WaveShift(int32_t amplitude, int32_t length, int32_t phase, int32_t r) {
  if (amplitude == 0) return 0;
  const double along = length == 0 ? 0.0 : 256.0 * r / length;
  // Halves go to the even neighbour, as the game's rounding does.
  return int32_t(std::nearbyint(amplitude * std::sin(2.0 * std::numbers::pi * (phase + along) / 256.0)));
}

// Draws the picture scaled to w x h (nearest pixel) with its top-left corner
// at (x, y), row r shifted right by shift(r).
// Only pixels within `clip`, a box inside the surface, are drawn; each comes
// out as it would with the whole picture drawn.
template <typename Op, typename Shift>
void DrawScaled(TSurface& dst, const TPicture& picture, int32_t x, int32_t y, int32_t w, int32_t h,
                Shift shift, Op op, const TRect& clip) {
  const TSurface& src = picture.image;
  const int32_t sw = src.Width(), sh = src.Height();
  if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
  const TColor16 key = picture.transparent;
  const int32_t stepWhole = sw / w, stepPart = sw % w;
  const int32_t top = std::max({0, -y, clip.top - y});
  const int32_t bottom = std::min({h, dst.Height() - y, clip.bottom - y});
  for (int32_t r = top; r < bottom; ++r) {
    const int32_t left = x + shift(r);
    const int32_t c0 = std::max({0, -left, clip.left - left});
    const int32_t c1 = std::min({w, dst.Width() - left, clip.right - left});
    if (c0 >= c1) continue;
    const TColor16* in = src.Row(int32_t(int64_t(r) * sh / h));
    TColor16* out = dst.Row(y + r) + left;
    // The source column c * sw / w, stepped without a division per pixel.
    const int64_t start = int64_t(c0) * sw;
    int32_t sx = int32_t(start / w), part = int32_t(start % w);
    for (int32_t c = c0; c < c1; ++c) {
      const TColor16 p = in[sx];
      if (p != key) out[c] = op(p, out[c]);
      sx += stepWhole;
      part += stepPart;
      if (part >= w) {
        part -= w;
        ++sx;
      }
    }
  }
}

template <typename Op>
void DrawWavyWith(TSurface& dst, const TPictureList& list, int32_t index, int32_t x, int32_t y,
                  int32_t w, int32_t h, int32_t amplitude, int32_t length, int32_t phase, Op op,
                  const TRect& clip) {
  if (!list.Has(index)) return;
  DrawScaled(
      dst, list[index], x, y, w, h, [=](int32_t r) { return WaveShift(amplitude, length, phase, r); }, op,
      clip);
}

TRect Whole(const TSurface& dst) { return {0, 0, dst.Width(), dst.Height()}; }

// ---- the turned pictures -----------------------------------------------------

// Cosine and sine of angle 256ths of a turn, exact at the quarter turns so
// that a picture turned by a quarter keeps every pixel.
void TurnOf(int32_t angle, double& c, double& s) {
  const int32_t a = angle & 255;
  static constexpr double kQuarter[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  if (a % 64 == 0) {
    c = kQuarter[a / 64][0];
    s = kQuarter[a / 64][1];
    return;
  }
  const double t = 2.0 * std::numbers::pi * a / 256.0;
  c = std::cos(t);
  s = std::sin(t);
}

constexpr double kFixed = 65536.0;  // source positions in 16.16 fixed point

// Each screen pixel whose centre falls on the turned picture takes the
// picture's pixel found by turning the centre back.
// The box of the turned picture about its turning point, in screen pixels.
struct TTurnedExtent {
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
};
TTurnedExtent TurnedExtent(int32_t w, int32_t h, double px, double py, double c, double s) {
  TTurnedExtent e;
  const double cornersU[4] = {-px, w - px, -px, w - px}, cornersV[4] = {-py, -py, h - py, h - py};
  for (int k = 0; k < 4; ++k) {
    const double sx = cornersU[k] * c - cornersV[k] * s, sy = cornersU[k] * s + cornersV[k] * c;
    e.minX = k ? std::min(e.minX, sx) : sx;
    e.maxX = k ? std::max(e.maxX, sx) : sx;
    e.minY = k ? std::min(e.minY, sy) : sy;
    e.maxY = k ? std::max(e.maxY, sy) : sy;
  }
  return e;
}

// Only pixels within `clip`, a box inside the surface, are drawn; each comes
// out as it would with the whole picture drawn (a row's source position is
// stepped from the same first column either way).
template <typename Op>
void DrawTurned(TSurface& dst, const TPicture& picture, int32_t x, int32_t y, int32_t w, int32_t h,
                double cx, double cy, int32_t angle, Op op, const TRect& clip) {
  const TSurface& src = picture.image;
  const int32_t sw = src.Width(), sh = src.Height();
  if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
  double c, s;
  TurnOf(angle, c, s);
  const double px = cx * w, py = cy * h;  // the turning point in the scaled picture

  // The screen box of the turned picture.
  const auto [minX, maxX, minY, maxY] = TurnedExtent(w, h, px, py, c, s);
  // Clamped while still real numbers, so that a huge picture cannot overflow.
  auto clamped = [](double v, int32_t limit) { return int32_t(std::clamp(v, 0.0, double(limit))); };
  const int32_t x0 = clamped(std::floor(x + minX), dst.Width());
  const int32_t x1 = clamped(std::ceil(x + maxX), dst.Width());
  const int32_t y0 = clamped(std::floor(y + minY), dst.Height());
  const int32_t y1 = clamped(std::ceil(y + maxY), dst.Height());
  if (x0 >= x1 || y0 >= y1) return;
  const int32_t from = std::max(x0, clip.left), to = std::min(x1, clip.right);
  const int32_t rowFrom = std::max(y0, clip.top), rowTo = std::min(y1, clip.bottom);
  if (from >= to) return;

  // Source pixel per scaled-picture pixel, and the steps along a screen row.
  const double kx = double(sw) / w, ky = double(sh) / h;
  const int64_t stepX = std::llround(c * kx * kFixed), stepY = std::llround(-s * ky * kFixed);
  const int64_t limitX = int64_t(sw) << 16, limitY = int64_t(sh) << 16;
  const TColor16 key = picture.transparent;
  for (int32_t row = rowFrom; row < rowTo; ++row) {
    const double du = x0 + 0.5 - x, dv = row + 0.5 - y;
    int64_t fx = std::llround(((du * c + dv * s) + px) * kx * kFixed) + stepX * (from - x0);
    int64_t fy = std::llround(((-du * s + dv * c) + py) * ky * kFixed) + stepY * (from - x0);
    TColor16* out = dst.Row(row);
    for (int32_t col = from; col < to; ++col, fx += stepX, fy += stepY) {
      if (fx < 0 || fy < 0 || fx >= limitX || fy >= limitY) continue;
      const TColor16 p = src.Row(int32_t(fy >> 16))[fx >> 16];
      if (p != key) out[col] = op(p, out[col]);
    }
  }
}
}  // namespace

namespace {
// Copies `count` pixels leaving out the colour key, eight at a time: the
// lanes equal to the key keep the pixel below, without a branch.
using TLanes = uint16_t __attribute__((vector_size(16)));
void CopyKeyed(const TColor16* in, TColor16* out, int32_t count, TColor16 key) {
  TLanes keys;
  for (int i = 0; i < 8; ++i) keys[i] = key;
  int32_t c = 0;
  for (; c + 8 <= count; c += 8) {
    TLanes src, below;
    std::memcpy(&src, in + c, sizeof src);
    std::memcpy(&below, out + c, sizeof below);
    const TLanes keep = TLanes(src == keys);
    const TLanes mixed = (src & ~keep) | (below & keep);
    std::memcpy(out + c, &mixed, sizeof mixed);
  }
  for (; c < count; ++c)
    if (in[c] != key) out[c] = in[c];
}
}  // namespace

// The hot path of every screen: a straight copy of each visible row, leaving
// out the colour key.
void DrawPicture(TSurface& dst, const TPictureList& list, int32_t index, int32_t x, int32_t y) {
  DrawPictureIn(dst, list, index, x, y, {0, 0, dst.Width(), dst.Height()});
}

void DrawPictureIn(TSurface& dst, const TPictureList& list, int32_t index, int32_t x, int32_t y,
                   const TRect& clip) {
  if (!list.Has(index)) return;
  const TPicture& picture = list[index];
  const TSurface& src = picture.image;
  const int32_t left = std::max(clip.left, 0), right = std::min(clip.right, dst.Width());
  const int32_t top = std::max(clip.top, 0), bottom = std::min(clip.bottom, dst.Height());
  const int32_t c0 = std::max(0, left - x), c1 = std::min(src.Width(), right - x);
  const int32_t r0 = std::max(0, top - y), r1 = std::min(src.Height(), bottom - y);
  if (c0 >= c1) return;
  const TColor16 key = picture.transparent;
  for (int32_t r = r0; r < r1; ++r) CopyKeyed(src.Row(r) + c0, dst.Row(y + r) + x + c0, c1 - c0, key);
}

void DrawRotated(TSurface& dst, const TPictureList& list, int32_t index, int32_t x, int32_t y,
                 int32_t w, int32_t h, double cx, double cy, int32_t angle) {
  DrawRotatedIn(dst, list, index, x, y, w, h, cx, cy, angle, 255, Whole(dst));
}

void DrawRotatedAlpha(TSurface& dst, const TPictureList& list, int32_t index, int32_t x,
                      int32_t y, int32_t w, int32_t h, double cx, double cy, int32_t angle,
                      int32_t alpha) {
  DrawRotatedIn(dst, list, index, x, y, w, h, cx, cy, angle, alpha, Whole(dst));
}

void DrawRotatedIn(TSurface& dst, const TPictureList& list, int32_t index, int32_t x, int32_t y,
                   int32_t w, int32_t h, double cx, double cy, int32_t angle, int32_t alpha,
                   const TRect& clip) {
  if (alpha <= 0 || !list.Has(index)) return;
  if (alpha >= 255)
    DrawTurned(dst, list[index], x, y, w, h, cx, cy, angle, TCopy{}, clip);
  else
    DrawTurned(dst, list[index], x, y, w, h, cx, cy, angle, TBlend{uint32_t(alpha)}, clip);
}

TRect RotatedBox(int32_t x, int32_t y, int32_t w, int32_t h, double cx, double cy, int32_t angle) {
  if (w <= 0 || h <= 0) return {x, y, x, y};
  double c, s;
  TurnOf(angle, c, s);
  const auto [minX, maxX, minY, maxY] = TurnedExtent(w, h, cx * w, cy * h, c, s);
  auto whole = [](double v) { return int32_t(std::clamp(v, -double(1 << 30), double(1 << 30))); };
  return {whole(std::floor(x + minX)), whole(std::floor(y + minY)), whole(std::ceil(x + maxX)),
          whole(std::ceil(y + maxY))};
}

void DrawWavy(TSurface& dst, const TPictureList& list, int32_t index, int32_t x, int32_t y,
              int32_t w, int32_t h, int32_t amplitude, int32_t length, int32_t phase) {
  DrawWavyIn(dst, list, index, x, y, w, h, amplitude, length, phase, TWaveMix::Copy, 255, Whole(dst));
}

void DrawWavyAdd(TSurface& dst, const TPictureList& list, int32_t index, int32_t x, int32_t y,
                 int32_t w, int32_t h, int32_t amplitude, int32_t length, int32_t phase,
                 int32_t alpha) {
  DrawWavyIn(dst, list, index, x, y, w, h, amplitude, length, phase, TWaveMix::Add, alpha, Whole(dst));
}

void DrawWavyAlpha(TSurface& dst, const TPictureList& list, int32_t index, int32_t x, int32_t y,
                   int32_t w, int32_t h, int32_t amplitude, int32_t length, int32_t phase,
                   int32_t alpha) {
  DrawWavyIn(dst, list, index, x, y, w, h, amplitude, length, phase, TWaveMix::Blend, alpha, Whole(dst));
}

void DrawWavyIn(TSurface& dst, const TPictureList& list, int32_t index, int32_t x, int32_t y,
                int32_t w, int32_t h, int32_t amplitude, int32_t length, int32_t phase, TWaveMix mix,
                int32_t alpha, const TRect& clip) {
  if (mix == TWaveMix::Copy) alpha = 255;
  if (alpha <= 0) return;
  if (mix == TWaveMix::Add)
    DrawWavyWith(dst, list, index, x, y, w, h, amplitude, length, phase, TAdd{uint32_t(std::min(alpha, 255))},
                 clip);
  else if (alpha >= 255)
    DrawWavyWith(dst, list, index, x, y, w, h, amplitude, length, phase, TCopy{}, clip);
  else
    DrawWavyWith(dst, list, index, x, y, w, h, amplitude, length, phase, TBlend{uint32_t(alpha)}, clip);
}

TRect WavyBox(int32_t x, int32_t y, int32_t w, int32_t h, int32_t amplitude, int32_t length, int32_t phase) {
  if (w <= 0 || h <= 0) return {x, y, x, y};
  int32_t least = WaveShift(amplitude, length, phase, 0), most = least;
  for (int32_t r = 1; r < h; ++r) {
    const int32_t shift = WaveShift(amplitude, length, phase, r);
    least = std::min(least, shift);
    most = std::max(most, shift);
  }
  return {x + least, y, x + w + most, y + h};
}

bool CoversSurface(const TPictureList& list, int32_t index, int32_t width, int32_t height) {
  struct TAsked {
    const TPictureList* list = nullptr;
    uint32_t changes = 0;
    int32_t index = 0, width = 0, height = 0;
    bool covers = false;
  };
  static TAsked last;
  if (last.list == &list && last.changes == list.Changes() && last.index == index && last.width == width &&
      last.height == height)
    return last.covers;
  bool covers = list.Has(index) && list.Width(index) >= width && list.Height(index) >= height;
  if (covers) {
    const TPicture& picture = list[index];
    for (int32_t r = 0; r < height && covers; ++r)
      covers = std::find(picture.image.Row(r), picture.image.Row(r) + width, picture.transparent) ==
               picture.image.Row(r) + width;
  }
  last = {&list, list.Changes(), index, width, height, covers};
  return covers;
}
