// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/viewport.h"

#include <algorithm>
#include <cmath>

namespace {

uint32_t To32(TColor16 c) {
  // Each 5- or 6-bit channel is stretched to 0..255, so white 0xFFFF becomes 0x00FFFFFF.
  return (uint32_t(RedOf(c)) << 16) | (uint32_t(GreenOf(c)) << 8) | BlueOf(c);
}

// RGB565 to 0x00RRGGBB for every colour, made once.
const std::vector<uint32_t>& Table32() {
  // Built on the first call and kept: 65536 entries of 4 bytes, 256 KiB.
  static const std::vector<uint32_t> table = [] {
    std::vector<uint32_t> t(65536);
    for (uint32_t c = 0; c < 65536; ++c) t[c] = To32(TColor16(c));
    return t;
  }();
  return table;
}

// Each picture pixel becomes an n-by-n block; picture row y lands on window row view.y + y * n.
TRect PutWhole(const TSurface& picture, const TRect& r, const TViewport& view, uint32_t* dst, int32_t pitch) {
  const std::vector<uint32_t>& to32 = Table32();
  const int32_t n = view.scale;
  for (int32_t y = r.top; y < r.bottom; ++y) {
    const TColor16* in = picture.Row(y);
    uint32_t* first = dst + size_t(view.y + y * n) * size_t(pitch) + view.x;
    // At the picture's own size (the commonest window) one pixel is one pixel.
    if (n == 1)
      for (int32_t x = r.left; x < r.right; ++x) first[x] = to32[in[x]];
    else
      for (int32_t x = r.left; x < r.right; ++x) std::fill_n(first + x * n, n, to32[in[x]]);
    // The first scaled row is copied down n - 1 times, covering only the changed columns.
    for (int32_t k = 1; k < n; ++k)
      std::copy(first + r.left * n, first + r.right * n, first + size_t(k) * size_t(pitch) + r.left * n);
  }
  // The touched window area: with n = 2, view.x = 10, columns 3..5 give window x 16..20.
  return {view.x + r.left * n, view.y + r.top * n, view.x + r.right * n, view.y + r.bottom * n};
}

// Where a window pixel's centre falls between two picture pixels: the first
// of them and the weight of the second in 1/256.
struct TTap {
  int32_t at;
  uint32_t weight;
};
// Maps the centre of output pixel i back into the input: in = 800, out = 1600, i = 3 gives 3.5 *
// 0.5 - 0.5 = 1.25, so at = 1 and weight 64.
TTap TapOf(int32_t i, int32_t out, int32_t in) {
  const double s = std::clamp((i + 0.5) * in / out - 0.5, 0.0, double(in - 1));
  // at is capped at in - 2 so that at + 1 stays inside; at the last input pixel this gives weight
  // 256, all of the second tap.
  const int32_t at = std::min(int32_t(s), in - 2 < 0 ? 0 : in - 2);
  return {at, uint32_t(std::lround((s - at) * 256))};
}

uint32_t Mix(uint32_t a, uint32_t b, uint32_t w) {
  // Red and blue share one multiply in separate byte lanes; the weights sum to 256, so no lane
  // overflows before the shift.
  const uint32_t rb = ((a & 0xFF00FF) * (256 - w) + (b & 0xFF00FF) * w) >> 8;
  const uint32_t g = ((a & 0x00FF00) * (256 - w) + (b & 0x00FF00) * w) >> 8;
  // Masking drops the bits shifted out of each lane's low byte: a = 0, b = 0xFF0000, w = 128 gives
  // 0x7F0000.
  return (rb & 0xFF00FF) | (g & 0x00FF00);
}

// A picture row scaled across the viewport, blended between its two nearest
// columns.
void ScaleRow(const TColor16* in, const std::vector<TTap>& columns, int32_t next, std::vector<uint32_t>& out) {
  const std::vector<uint32_t>& to32 = Table32();
  for (size_t x = 0; x < columns.size(); ++x)
    out[x] = Mix(to32[in[columns[x].at]], to32[in[columns[x].at + next]], columns[x].weight);
}

// Every window row that reads a changed picture row, blended between its two
// nearest picture rows, each scaled across once and kept while the window
// rows below still read it.
TRect PutSmooth(const TSurface& picture, const TRect& r, const TViewport& view, uint32_t* dst, int32_t pitch) {
  const int32_t pw = picture.Width(), ph = picture.Height();
  // For a picture one pixel wide or high, the second tap reads the same pixel as the first.
  const int32_t next = pw > 1 ? 1 : 0, below = ph > 1 ? 1 : 0;
  std::vector<TTap> columns(size_t(view.width));
  for (int32_t x = 0; x < view.width; ++x) columns[size_t(x)] = TapOf(x, view.width, pw);
  std::vector<uint32_t> upper(size_t(view.width)), lower(size_t(view.width));
  // -1 marks a cache holding no row yet.
  int32_t upperAt = -1, lowerAt = -1;
  int32_t top = view.height, bottom = 0;
  for (int32_t y = 0; y < view.height; ++y) {
    const TTap row = TapOf(y, view.height, ph);
    // A window row is redrawn when either of its two source rows is changed: with r.top = 10, a
    // row whose first tap is 9 still reads row 10 and is kept.
    if (row.at + below < r.top || row.at >= r.bottom) continue;
    top = std::min(top, y);
    bottom = y + 1;
    // The first tap never decreases as y grows, so the old lower row often becomes the new upper
    // one and is swapped in rather than scaled again.
    if (upperAt != row.at) {
      if (lowerAt == row.at) {
        std::swap(upper, lower);
        std::swap(upperAt, lowerAt);
      } else {
        ScaleRow(picture.Row(row.at), columns, next, upper);
        upperAt = row.at;
      }
    }
    if (lowerAt != row.at + below) {
      ScaleRow(picture.Row(row.at + below), columns, next, lower);
      lowerAt = row.at + below;
    }
    uint32_t* out = dst + size_t(view.y + y) * size_t(pitch) + view.x;
    for (int32_t x = 0; x < view.width; ++x) out[x] = Mix(upper[size_t(x)], lower[size_t(x)], row.weight);
  }
  // Nothing written gives an empty rectangle at the viewport's corner.
  if (top >= bottom) return {view.x, view.y, view.x, view.y};
  return {view.x, view.y + top, view.x + view.width, view.y + bottom};
}

}  // namespace

TViewport TViewport::Fit(int32_t windowW, int32_t windowH, int32_t pictureW, int32_t pictureH) {
  TViewport v;
  // A zero or negative size gives the default viewport.
  if (windowW <= 0 || windowH <= 0 || pictureW <= 0 || pictureH <= 0) return v;
  const int32_t whole = std::min(windowW / pictureW, windowH / pictureH);
  // The largest picture of the same shape that the window holds.
  const bool wide = int64_t(windowW) * pictureH >= int64_t(windowH) * pictureW;
  const int32_t smoothW = wide ? int32_t(int64_t(windowH) * pictureW / pictureH) : windowW;
  // The whole-number scale wins when its width reaches kWholeScaleShare of the smooth fit: window
  // 1920x1080, picture 800x600 give whole 1 and smoothW 1440.
  if (whole >= 1 && whole * pictureW >= kWholeScaleShare * smoothW) {
    v.scale = whole;
    v.width = whole * pictureW;
    v.height = whole * pictureH;
  } else {
    v.width = smoothW;
    v.height = wide ? windowH : int32_t(int64_t(windowW) * pictureH / pictureW);
  }
  // Centred: a width of 1440 in 1920 gives x = 240.
  v.x = (windowW - v.width) / 2;
  v.y = (windowH - v.height) / 2;
  return v;
}

void TViewport::ToPicture(int32_t wx, int32_t wy, int32_t pictureW, int32_t pictureH, int32_t& px,
                          int32_t& py) const {
  if (width <= 0 || height <= 0) {
    px = wx;
    py = wy;
    return;
  }
  // floor, not truncation, so a point half a pixel left of the viewport maps to -1 and not to 0.
  px = int32_t(std::floor(double(wx - x) * pictureW / width));
  py = int32_t(std::floor(double(wy - y) * pictureH / height));
}

TRect PutPicture(const TSurface& picture, const TRect& changed, const TViewport& view, uint32_t* dst,
                 int32_t pitch) {
  // The changed area is clipped to the picture first.
  const TRect r{std::max(changed.left, 0), std::max(changed.top, 0), std::min(changed.right, picture.Width()),
                std::min(changed.bottom, picture.Height())};
  if (r.left >= r.right || r.top >= r.bottom || view.width <= 0 || view.height <= 0)
    return {view.x, view.y, view.x, view.y};
  // Fit sets scale only when it picks a whole-number size, so a scale of 0 or less selects the
  // blended path.
  return view.scale > 0 ? PutWhole(picture, r, view, dst, pitch) : PutSmooth(picture, r, view, dst, pitch);
}

void PutBars(const TViewport& view, int32_t windowW, int32_t windowH, uint32_t* dst, int32_t pitch) {
  for (int32_t y = 0; y < windowH; ++y) {
    uint32_t* row = dst + size_t(y) * size_t(pitch);
    // Rows above and below the viewport are cleared whole, and rows beside it only at their left
    // and right strips, each clamped to the window.
    if (y < view.y || y >= view.y + view.height) {
      std::fill_n(row, windowW, 0u);
      continue;
    }
    std::fill_n(row, std::clamp(view.x, 0, windowW), 0u);
    const int32_t right = std::clamp(view.x + view.width, 0, windowW);
    std::fill(row + right, row + windowW, 0u);
  }
}
