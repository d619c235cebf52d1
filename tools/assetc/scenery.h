// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Procedural painting for the large pictures (title backdrops, background
// tiles) and the effects (flames, nets). Every routine takes its own seed, so
// the same recipe always paints the same picture.
#include <cstdint>

#include "tools/assetc/canvas.h"

// A small generator of our own: the standard library's distributions are
// allowed to differ between library versions, this one never does.
class TRng {
 public:
  explicit TRng(uint32_t seed) : state_(uint64_t(seed) * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}
  uint32_t Next();
  double Unit();                              // 0 <= u < 1
  int32_t Range(int32_t low, int32_t high);   // low..high, both included

 private:
  uint64_t state_;
};

struct TArea {
  int32_t x, y, w, h;
};

// Value noise 0..1 that repeats every `period` cells, so a tile built from it
// joins its neighbours without a seam.
class TNoise {
 public:
  TNoise(uint32_t seed, int32_t periodX, int32_t periodY);
  double At(double x, double y) const;  // x, y in cells

 private:
  double Lattice(int32_t x, int32_t y) const;
  uint32_t seed_;
  int32_t periodX_, periodY_;
};

void Stars(TCanvas& canvas, uint32_t seed, int32_t count, const TArea& area, const TRgba& colour);
// A ridge of hills from y = base - amp up and down across the whole width,
// filled down to the bottom; `wave` is the width of the largest swell. A rim of
// light along the ridge when `rim` is not clear.
void Hills(TCanvas& canvas, uint32_t seed, int32_t base, int32_t amp, int32_t wave, const TRgba& colour,
           const TRgba& rim);
// A row of houses standing on y = base, roofs, chimneys and some lit windows.
void Town(TCanvas& canvas, uint32_t seed, int32_t x, int32_t w, int32_t base, const TRgba& colour,
          const TRgba& window);
// Noise of the given cell size from colour `from` (0) to `to` (1); with wrap
// the noise repeats over the area's width and height.
void Noise(TCanvas& canvas, uint32_t seed, const TArea& area, int32_t cell, int32_t octaves, bool wrap,
           const TRgba& from, const TRgba& to);
// Bricks in running bond, each a little lighter or darker than `colour`, with
// a lit top edge and a shaded foot.
void Bricks(TCanvas& canvas, uint32_t seed, const TArea& area, int32_t bw, int32_t bh, const TRgba& mortar,
            const TRgba& colour, float vary);
// Upright planks with wood grain, dark seams and nail heads.
void Planks(TCanvas& canvas, uint32_t seed, const TArea& area, int32_t pw, const TRgba& colour, float vary);
// A burst of flame of radius r about (cx, cy), painted in blocks of `pixel`
// pixels so that it matches the pixel art around it.
void Flames(TCanvas& canvas, uint32_t seed, double cx, double cy, double r, int32_t pixel);
// A firework: `rays` sparks flying out from (cx, cy) to radius r, each a
// fading trail with a bright head.
void Burst(TCanvas& canvas, uint32_t seed, double cx, double cy, double r, int32_t rays, const TRgba& colour);
// A diamond mesh of cords `spacing` apart, with knots where they cross.
void Mesh(TCanvas& canvas, const TArea& area, int32_t spacing, int32_t thick, const TRgba& cord,
          const TRgba& knot);
