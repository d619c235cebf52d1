// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetc/canvas.h"

#include <algorithm>
#include <cmath>

// Mixes channel by channel, alpha included, from a at t = 0 to b at t = 1; t is not clamped, so
// values outside 0..1 carry the colour past either end.
TRgba Mix(const TRgba& a, const TRgba& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

TRgba WithAlpha(TRgba c, float a) {
  c.a = a;
  return c;
}

// At or above 1, each colour channel moves toward 1 by (factor − 1) of its remaining gap: factor
// 1.5 takes 0.4 to 0.4 + 0.6 × 0.5 = 0.7, and factor 2 gives white. Below 1, each channel is
// multiplied: 0.5 takes 0.4 to 0.2.
TRgba Scaled(TRgba c, float factor) {
  auto f = [factor](float v) {
    return factor >= 1 ? std::min(1.0f, v + (1 - v) * (factor - 1)) : v * factor;
  };
  return {f(c.r), f(c.g), f(c.b), c.a};
}

TCanvas::TCanvas(int32_t width, int32_t height)
    : width_(width), height_(height), pixels_(size_t(width) * size_t(height)) {}

// Source-over with straight colour: the result's alpha is a + d.a(1 − a), and each channel is the
// alpha-weighted sum divided by that alpha, so it stays straight. Red at a = 0.5 over opaque blue
// gives (0.5, 0, 0.5, 1). Over a fully clear pixel the result is c itself, with alpha a.
void TCanvas::Blend(int32_t x, int32_t y, const TRgba& c, float coverage) {
  if (!Inside(x, y)) return;
  float a = c.a * coverage;
  if (a <= 0) return;
  TRgba& d = At(x, y);
  float out = a + d.a * (1 - a);
  // Guards the division below.
  if (out <= 0) return;
  d.r = (c.r * a + d.r * d.a * (1 - a)) / out;
  d.g = (c.g * a + d.g * d.a * (1 - a)) / out;
  d.b = (c.b * a + d.b * d.a * (1 - a)) / out;
  d.a = out;
}

void TCanvas::Clear(const TRgba& c) { std::fill(pixels_.begin(), pixels_.end(), c); }

// Clipped to the canvas; a zero or negative w or h draws nothing.
void TCanvas::FillRect(int32_t x, int32_t y, int32_t w, int32_t h, const TRgba& c) {
  for (int32_t j = std::max(0, y); j < std::min(height_, y + h); ++j)
    for (int32_t i = std::max(0, x); i < std::min(width_, x + w); ++i) Blend(i, j, c);
}

void TCanvas::FillShape(double left, double top, double right, double bottom, const TRgba& c,
                        bool soft, const std::function<bool(double, double)>& inside) {
  // The box is widened outward to whole pixels, and its right and bottom pixels are included.
  int32_t x0 = std::max(0, int32_t(std::floor(left)));
  int32_t y0 = std::max(0, int32_t(std::floor(top)));
  int32_t x1 = std::min(width_ - 1, int32_t(std::ceil(right)));
  int32_t y1 = std::min(height_ - 1, int32_t(std::ceil(bottom)));
  for (int32_t y = y0; y <= y1; ++y) {
    for (int32_t x = x0; x <= x1; ++x) {
      if (!soft) {
        if (inside(x + 0.5, y + 0.5)) Blend(x, y, c);
        continue;
      }
      // A soft edge counts 16 samples on a 4 × 4 grid inside the pixel: 6 hits lay c with coverage
      // 6 / 16 = 0.375.
      int hits = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) hits += inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4);
      if (hits) Blend(x, y, c, float(hits) / 16.0f);
    }
  }
}

void TCanvas::FillEllipse(double cx, double cy, double rx, double ry, const TRgba& c, bool soft) {
  if (rx <= 0 || ry <= 0) return;
  // A point is inside when its distance from the centre, measured in radii, is at most 1.
  FillShape(cx - rx, cy - ry, cx + rx, cy + ry, c, soft, [=](double x, double y) {
    double dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
  });
}

void TCanvas::FillPolygon(const std::vector<TPoint2>& points, const TRgba& c, bool soft) {
  if (points.size() < 3) return;
  double left = points[0].x, right = left, top = points[0].y, bottom = top;
  for (const TPoint2& p : points) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  // An even-odd ray test, so regions where the outline crosses itself become holes. The division
  // is reached only when the edge straddles y, so b.y differs from a.y there.
  FillShape(left, top, right, bottom, c, soft, [&points](double x, double y) {
    bool in = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const TPoint2& a = points[i];
      const TPoint2& b = points[j];
      if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
  });
}

// A capsule: the pixels within thickness / 2 of the segment, which gives round ends. A zero-length
// segment draws a disc around (x1, y1).
void TCanvas::Line(double x1, double y1, double x2, double y2, double thickness, const TRgba& c,
                   bool soft) {
  double dx = x2 - x1, dy = y2 - y1;
  double len = std::sqrt(dx * dx + dy * dy);
  double half = thickness / 2;
  FillShape(std::min(x1, x2) - half, std::min(y1, y2) - half, std::max(x1, x2) + half,
            std::max(y1, y2) + half, c, soft, [=](double x, double y) {
              double t = len > 0 ? ((x - x1) * dx + (y - y1) * dy) / (len * len) : 0;
              t = std::clamp(t, 0.0, 1.0);
              double px = x1 + t * dx - x, py = y1 + t * dy - y;
              return px * px + py * py <= half * half;
            });
}

void TCanvas::Gradient(int32_t x, int32_t y, int32_t w, int32_t h, const TRgba& from,
                       const TRgba& to, bool vertical) {
  for (int32_t j = std::max(0, y); j < std::min(height_, y + h); ++j) {
    for (int32_t i = std::max(0, x); i < std::min(width_, x + w); ++i) {
      // t runs from the rectangle's own first row or column to its last, even where the rectangle
      // is clipped. With h = 5, rows 0..4 get t = 0, 0.25, 0.5, 0.75, 1. A rectangle one pixel
      // deep gets the from colour only.
      float t = vertical ? (h > 1 ? float(j - y) / float(h - 1) : 0) : (w > 1 ? float(i - x) / float(w - 1) : 0);
      Blend(i, j, Mix(from, to, t));
    }
  }
}

void TCanvas::Glow(double cx, double cy, double r, const TRgba& c) {
  int32_t x0 = std::max(0, int32_t(cx - r)), x1 = std::min(width_ - 1, int32_t(cx + r));
  int32_t y0 = std::max(0, int32_t(cy - r)), y1 = std::min(height_ - 1, int32_t(cy + r));
  for (int32_t y = y0; y <= y1; ++y) {
    for (int32_t x = x0; x <= x1; ++x) {
      double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / r;
      if (d >= 1) continue;
      // The coverage falls off quadratically: halfway out, d = 0.5, it is 0.25.
      double fall = (1 - d) * (1 - d);
      Blend(x, y, c, float(fall));
    }
  }
}

// Fully clear source pixels are skipped, and the rest are blended, clipped by Blend. With scale 3,
// source column 1 covers x + 3 .. x + 5. Mirroring reads the source column from the right.
void TCanvas::Draw(const TCanvas& src, int32_t x, int32_t y, int32_t scale, bool mirror) {
  for (int32_t sy = 0; sy < src.height_; ++sy) {
    for (int32_t sx = 0; sx < src.width_; ++sx) {
      const TRgba& c = src.At(mirror ? src.width_ - 1 - sx : sx, sy);
      if (c.a <= 0) continue;
      for (int32_t j = 0; j < scale; ++j)
        for (int32_t i = 0; i < scale; ++i) Blend(x + sx * scale + i, y + sy * scale + j, c);
    }
  }
}

void TCanvas::MirrorLeftRight() {
  // Reversing each row in place works because a row's pixels are contiguous.
  for (int32_t y = 0; y < height_; ++y) std::reverse(&At(0, y), &At(0, y) + width_);
}

// ---- to and from RGB565 ------------------------------------------------------

namespace {

// A 4 x 4 ordered dither, thresholds in 0..1.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// floor(v × levels + threshold): a threshold of 0.5 rounds to the nearest level, so v = 0.5 on 31
// levels gives 16, while a threshold of 1/32 gives 15.
uint16_t Quantise(float v, int32_t levels, float threshold) {
  int32_t q = int32_t(std::floor(std::clamp(v, 0.0f, 1.0f) * float(levels) + threshold));
  return uint16_t(std::clamp(q, 0, levels));
}

}  // namespace

TPicture ToPicture(const TCanvas& canvas, const TPictureForm& form) {
  TPicture picture;
  // The surface starts filled with the key, so every pixel skipped below stays transparent.
  picture.image = TSurface(canvas.Width(), canvas.Height(), form.key);
  picture.transparent = form.key;
  for (int32_t y = 0; y < canvas.Height(); ++y) {
    for (int32_t x = 0; x < canvas.Width(); ++x) {
      const TRgba& c = canvas.At(x, y);
      if (!form.overBlack && c.a < 0.5f) continue;
      // Over black, each channel is multiplied by alpha, so nothing is skipped and soft edges
      // darken.
      float k = form.overBlack ? c.a : 1.0f;
      // Each cell of the 4 × 4 table gives its own threshold, (n + 0.5) / 16, spread evenly
      // through 0..1; without dithering the threshold is 0.5.
      float t = form.dither ? (float(kBayer[y & 3][x & 3]) + 0.5f) / 16.0f : 0.5f;
      uint16_t v = uint16_t(Quantise(c.r * k, 31, t) << 11 | Quantise(c.g * k, 63, t) << 5 |
                            Quantise(c.b * k, 31, t));
      // A painted pixel must never vanish by landing on the transparent colour.
      if (v == form.key && c.a >= 0.5f) v ^= 0x0001;
      picture.image.SetPixel(x, y, v);
    }
  }
  return picture;
}

TCanvas FromPicture(const TPicture& picture) {
  TCanvas canvas(picture.image.Width(), picture.image.Height());
  for (int32_t y = 0; y < canvas.Height(); ++y) {
    for (int32_t x = 0; x < canvas.Width(); ++x) {
      TColor16 v = picture.image.Pixel(x, y);
      // The transparent colour stays fully clear, as the canvas starts.
      if (v == picture.transparent) continue;
      canvas.At(x, y) = {RedOf(v) / 255.0f, GreenOf(v) / 255.0f, BlueOf(v) / 255.0f, 1.0f};
    }
  }
  return canvas;
}
