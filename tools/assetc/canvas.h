// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing board of the asset compiler: a picture in floating-point RGBA on
// which the recipes paint, turned at the end into an RGB565 picture with its
// transparent colour.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/picture_list.h"

// Straight (not premultiplied) colour, every channel 0..1.
struct TRgba {
  float r = 0, g = 0, b = 0, a = 0;
};

TRgba Mix(const TRgba& a, const TRgba& b, float t);
TRgba WithAlpha(TRgba c, float a);
TRgba Scaled(TRgba c, float factor);  // brighter (>1) or darker (<1), alpha kept

struct TPoint2 {
  double x, y;
};

class TCanvas {
 public:
  TCanvas() = default;
  TCanvas(int32_t width, int32_t height);

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  bool Inside(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  const TRgba& At(int32_t x, int32_t y) const { return pixels_[size_t(y) * size_t(width_) + size_t(x)]; }
  TRgba& At(int32_t x, int32_t y) { return pixels_[size_t(y) * size_t(width_) + size_t(x)]; }

  // Lays colour c over pixel (x, y) with the given coverage (source over).
  void Blend(int32_t x, int32_t y, const TRgba& c, float coverage = 1.0f);
  // Replaces the pixel, transparency included.
  void Set(int32_t x, int32_t y, const TRgba& c) {
    if (Inside(x, y)) At(x, y) = c;
  }
  void Clear(const TRgba& c);

  void FillRect(int32_t x, int32_t y, int32_t w, int32_t h, const TRgba& c);
  // Any shape given by an inside test, with 4 x 4 samples per pixel for soft
  // edges, or one sample at the pixel's centre when hard.
  void FillShape(double left, double top, double right, double bottom, const TRgba& c, bool soft,
                 const std::function<bool(double, double)>& inside);
  void FillEllipse(double cx, double cy, double rx, double ry, const TRgba& c, bool soft);
  void FillPolygon(const std::vector<TPoint2>& points, const TRgba& c, bool soft);
  void Line(double x1, double y1, double x2, double y2, double thickness, const TRgba& c, bool soft);
  // Top colour to bottom colour (vertical) or left to right.
  void Gradient(int32_t x, int32_t y, int32_t w, int32_t h, const TRgba& from, const TRgba& to,
                bool vertical);
  // A glow: colour c at the centre fading to nothing at radius r.
  void Glow(double cx, double cy, double r, const TRgba& c);

  // Lays another canvas over this one with its top-left corner at (x, y),
  // each source pixel enlarged to scale x scale, mirrored left to right when asked.
  void Draw(const TCanvas& src, int32_t x, int32_t y, int32_t scale = 1, bool mirror = false);
  void MirrorLeftRight();

 private:
  int32_t width_ = 0, height_ = 0;
  std::vector<TRgba> pixels_;
};

// How the finished canvas becomes an RGB565 picture.
struct TPictureForm {
  // Pixels less than half covered become the transparent colour `key`.
  TColor16 key = 0xF81F;
  // Black-keyed pictures (the title lettering and its glow) are laid over
  // black instead, so that soft edges fade into the transparent colour.
  bool overBlack = false;
  // Ordered dithering hides the bands that 5 and 6 bits per channel leave in
  // smooth gradients; pixel art keeps its flat colours without it.
  bool dither = false;
};

TPicture ToPicture(const TCanvas& canvas, const TPictureForm& form);
// The canvas of a finished picture (its transparent colour fully clear).
TCanvas FromPicture(const TPicture& picture);
