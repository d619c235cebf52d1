// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetc/scenery.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr double kPi = 3.14159265358979323846;

// Smoothstep 3t² − 2t³ has zero slope at 0 and 1, so neighbouring noise cells join without visible
// creases.
double Smooth(double t) { return t * t * (3 - 2 * t); }

// This is a modulo that stays non-negative, so Wrap(-3, 10) is 7. A period of zero or less returns
// v unchanged, which is how TNoise means "no wrapping".
int32_t Wrap(int32_t v, int32_t period) { return period > 0 ? ((v % period) + period) % period : v; }
}  // namespace

// An xorshift step on the state, returning the high 32 bits of the state times a fixed odd
// multiplier. Every drawing below depends on the exact order of its calls for a given seed.
uint32_t TRng::Next() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return uint32_t((state_ * 0x2545F4914F6CDD1Dull) >> 32);
}

// The result lies in [0, 1): the largest Next value, 2³² − 1, divided by 2³² stays below 1.
double TRng::Unit() { return Next() / 4294967296.0; }

// Both ends are inclusive, so Range(22, 44) can return 22 or 44. It needs high >= low.
int32_t TRng::Range(int32_t low, int32_t high) {
  return low + int32_t(Next() % uint32_t(high - low + 1));
}

TNoise::TNoise(uint32_t seed, int32_t periodX, int32_t periodY)
    : seed_(seed), periodX_(periodX), periodY_(periodY) {}

double TNoise::Lattice(int32_t x, int32_t y) const {
  // The integer corner is first wrapped by the periods, so the lattice repeats and noise built on
  // it tiles.
  uint32_t h = uint32_t(Wrap(x, periodX_)) * 374761393u + uint32_t(Wrap(y, periodY_)) * 668265263u + seed_ * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // The low 24 bits are divided by their maximum, giving a value in [0, 1] with both ends
  // reachable.
  return (h & 0xFFFFFF) / double(0xFFFFFF);
}

// Value noise: the four corner values around (x, y) are interpolated bilinearly, with smoothstep
// weights. The result stays within [0, 1]. floor keeps negative coordinates in the cell on their
// left.
double TNoise::At(double x, double y) const {
  int32_t x0 = int32_t(std::floor(x)), y0 = int32_t(std::floor(y));
  double fx = Smooth(x - x0), fy = Smooth(y - y0);
  double a = Lattice(x0, y0), b = Lattice(x0 + 1, y0);
  double c = Lattice(x0, y0 + 1), d = Lattice(x0 + 1, y0 + 1);
  return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

void Stars(TCanvas& canvas, uint32_t seed, int32_t count, const TArea& area, const TRgba& colour) {
  TRng rng(seed);
  for (int32_t i = 0; i < count; ++i) {
    int32_t x = area.x + rng.Range(0, area.w - 1);
    int32_t y = area.y + rng.Range(0, area.h - 1);
    // Stars thin out toward the horizon.
    double depth = double(y - area.y) / std::max(1, area.h);
    // Brightness starts between 0.35 and 1 and falls to 40% at the area's bottom. A star on the
    // last row drawing Unit 0 gets 0.35 × 0.4 = 0.14.
    float bright = float((0.35 + 0.65 * rng.Unit()) * (1.0 - 0.6 * depth));
    // The colour is tinted up to halfway toward a pale blue, and the given colour's alpha is then
    // replaced by the brightness.
    TRgba c = Mix(colour, TRgba{0.75f, 0.85f, 1.0f, 1.0f}, float(rng.Unit() * 0.5));
    c.a = bright;
    canvas.Blend(x, y, c);
    // About 7% of stars also get four arm pixels at 55% brightness and a small glow.
    if (rng.Unit() < 0.07) {
      TRgba arm = WithAlpha(c, bright * 0.55f);
      canvas.Blend(x - 1, y, arm);
      canvas.Blend(x + 1, y, arm);
      canvas.Blend(x, y - 1, arm);
      canvas.Blend(x, y + 1, arm);
      canvas.Glow(x + 0.5, y + 0.5, 4, WithAlpha(c, 0.25f));
    }
  }
}

void Hills(TCanvas& canvas, uint32_t seed, int32_t base, int32_t amp, int32_t wave, const TRgba& colour,
           const TRgba& rim) {
  TRng rng(seed);
  double phase[4], weight[4], freq[4], total = 0;
  for (int i = 0; i < 4; ++i) {
    phase[i] = rng.Unit() * 2 * kPi;
    // The four waves weigh 1, 1/1.9, 1/1.9² and 1/1.9³. Dividing by their total below keeps the
    // hill top within base ± amp.
    weight[i] = 1.0 / std::pow(1.9, i);
    // The first wave's length is exactly `wave`, because the power is 0. Each further wave is
    // shorter by a random factor between 1.75 and 2.05 per step. The random draw for wave 0 still
    // happens, so changing this changes every seed.
    freq[i] = 2 * kPi / (double(wave) / std::pow(1.75 + 0.3 * rng.Unit(), i));
    total += weight[i];
  }
  for (int32_t x = 0; x < canvas.Width(); ++x) {
    double s = 0;
    for (int i = 0; i < 4; ++i) s += weight[i] * std::sin(freq[i] * x + phase[i]);
    double top = base - amp * s / total;
    for (int32_t y = std::max(0, int32_t(std::floor(top))); y < canvas.Height(); ++y) {
      // Only the first pixel under the edge is partly covered. With top = 20.3, row 20 gets 0.7
      // and row 21 gets full cover.
      float cover = float(std::clamp(y + 1 - top, 0.0, 1.0));
      canvas.Blend(x, y, colour, cover);
      // When the rim colour has alpha above zero, it is blended over the first 2.5 pixels below
      // the edge and fades linearly toward the bottom of that band.
      if (rim.a > 0 && y - top < 2.5) canvas.Blend(x, y, rim, cover * float(1 - (y - top) / 2.5));
    }
  }
}

void Town(TCanvas& canvas, uint32_t seed, int32_t x, int32_t w, int32_t base, const TRgba& colour,
          const TRgba& window) {
  TRng rng(seed);
  int32_t at = x;
  while (at < x + w) {
    // About 12% of buildings are towers, which are narrower, taller and have roofs of height width
    // + 10.
    bool tower = rng.Unit() < 0.12;
    int32_t hw = tower ? rng.Range(14, 20) : rng.Range(22, 44);
    int32_t hh = tower ? rng.Range(70, 95) : rng.Range(26, 62);
    // The last building is cut to the remaining span, and the loop stops once less than 10 pixels
    // remain.
    hw = std::min(hw, x + w - at);
    if (hw < 10) break;
    int32_t top = base - hh;
    canvas.FillRect(at, top, hw, hh, colour);
    int32_t roof = tower ? hw + 10 : rng.Range(8, 18);
    // The soft roof triangle overhangs the walls by 2 pixels on each side.
    canvas.FillPolygon({{at - 2.0, double(top)}, {at + hw + 2.0, double(top)}, {at + hw / 2.0, double(top - roof)}},
                       colour, true);
    // Roughly half the houses get a small chimney; towers never do.
    if (!tower && rng.Unit() < 0.5) canvas.FillRect(at + hw * 3 / 4 - 2, top - roof / 2 - 8, 5, 10, colour);
    // Windows sit on an 11-row, 9-column grid inside the walls. Each one is lit by chance: 20% on
    // towers and 30% on houses.
    for (int32_t wy = top + 6; wy + 6 < base - 4; wy += 11)
      for (int32_t wx = at + 4; wx + 5 <= at + hw - 3; wx += 9)
        if (rng.Unit() < (tower ? 0.2 : 0.3)) canvas.FillRect(wx, wy, 4, 5, window);
    at += hw + rng.Range(0, 5);
  }
}

void Noise(TCanvas& canvas, uint32_t seed, const TArea& area, int32_t cell, int32_t octaves, bool wrap,
           const TRgba& from, const TRgba& to) {
  // Each octave has a whole number of cells across the area, so that with
  // wrap its noise meets itself exactly at the edges.
  std::vector<TNoise> layers;
  std::vector<double> cellsX, cellsY;
  for (int32_t o = 0; o < octaves; ++o) {
    // The cell size halves each octave, down to a minimum of 1, and is rounded to a whole number
    // of cells. With w 100 and cell 30, the octaves have 3, 7 and 14 cells across.
    double size = std::max(1, cell >> o);
    int32_t nx = std::max(1, int32_t(std::lround(area.w / size)));
    int32_t ny = std::max(1, int32_t(std::lround(area.h / size)));
    layers.emplace_back(seed + uint32_t(o) * 7919u, wrap ? nx : 0, wrap ? ny : 0);
    // Scaling by nx / w maps x = w onto lattice coordinate nx, which is the same as 0 when the
    // period is nx.
    cellsX.push_back(double(nx) / area.w);
    cellsY.push_back(double(ny) / area.h);
  }
  for (int32_t y = 0; y < area.h; ++y) {
    for (int32_t x = 0; x < area.w; ++x) {
      double v = 0, total = 0, weight = 1;
      // Octave weights run 1, 0.5, 0.25, … Dividing by their sum keeps v in [0, 1], so it picks a
      // colour between `from` and `to`.
      for (int32_t o = 0; o < octaves; ++o) {
        v += weight * layers[size_t(o)].At(x * cellsX[size_t(o)], y * cellsY[size_t(o)]);
        total += weight;
        weight *= 0.5;
      }
      canvas.Blend(area.x + x, area.y + y, Mix(from, to, float(v / total)));
    }
  }
}

void Bricks(TCanvas& canvas, uint32_t seed, const TArea& area, int32_t bw, int32_t bh, const TRgba& mortar,
            const TRgba& colour, float vary) {
  TRng rng(seed);
  const int32_t gritX = std::max(1, area.w / 2), gritY = std::max(1, area.h / 2);
  TNoise grit(seed + 1, gritX, gritY);
  // Mortar fills the whole area first. Every brick then leaves a 1-pixel border of it uncovered on
  // each side.
  canvas.FillRect(area.x, area.y, area.w, area.h, mortar);
  for (int32_t row = 0; row * bh < area.h; ++row) {
    // Odd rows are shifted by half a brick. Column −1 fills the gap that the shift opens on the
    // left.
    int32_t shift = (row % 2) * bw / 2;
    for (int32_t col = -1; col * bw < area.w; ++col) {
      // Each brick's base colour is scaled by a random factor within 1 ± vary, so the default 0.1
      // gives 0.9 to 1.1.
      TRgba c = Scaled(colour, float(1 + vary * (rng.Unit() * 2 - 1)));
      int32_t bx = col * bw + shift;
      for (int32_t y = 1; y < bh - 1; ++y)
        for (int32_t x = 1; x < bw - 1; ++x) {
          // Columns wrap across the area's width, so a brick cut at the right edge continues at
          // the left and the texture tiles sideways. Rows do not wrap; rows past the bottom are
          // skipped.
          int32_t px = Wrap(bx + x, area.w), py = row * bh + y;
          if (py >= area.h) continue;
          TRgba p = c;
          // The top inner row is lightened and the bottom and right inner edges are darkened,
          // which gives each brick a bevel.
          if (y == 1) p = Scaled(c, 1.18f);
          else if (y == bh - 2 || x == bw - 2) p = Scaled(c, 0.72f);
          // The grit noise has a period of half the area in cells, so it tiles too. It scales each
          // pixel by 0.9 to 1.1.
          p = Scaled(p, float(0.9 + 0.2 * grit.At(double(px) * gritX / area.w, double(py) * gritY / area.h)));
          canvas.Blend(area.x + px, area.y + py, p);
        }
    }
  }
}

void Planks(TCanvas& canvas, uint32_t seed, const TArea& area, int32_t pw, const TRgba& colour, float vary) {
  TRng rng(seed);
  // There are about three grain cells per pixel of width and one per 40 pixels of height, which
  // stretches the grain vertically along the planks.
  const int32_t cellsX = std::max(1, area.w / 3), cellsY = std::max(1, area.h / 40);
  TNoise grain(seed + 3, cellsX, cellsY);
  for (int32_t col = 0; col * pw < area.w; ++col) {
    TRgba c = Scaled(colour, float(1 + vary * (rng.Unit() * 2 - 1)));
    for (int32_t y = 0; y < area.h; ++y)
      for (int32_t x = 0; x < pw && col * pw + x < area.w; ++x) {
        int32_t px = col * pw + x;
        double g = grain.At(double(px) * cellsX / area.w, double(y) * cellsY / area.h);
        // The sine turns the smooth grain into repeating light and dark bands, then scales the
        // plank by 0.78 to 1.08.
        double ring = 0.5 + 0.5 * std::sin(g * 14.0);
        TRgba p = Scaled(c, float(0.78 + 0.3 * ring));
        // Each plank has a dark left seam, a lit column next to it and a dark right edge. The last
        // plank is cut at the area's width.
        if (x == 0) p = Scaled(c, 0.4f);
        else if (x == 1) p = Scaled(c, 1.12f);
        else if (x == pw - 1) p = Scaled(c, 0.7f);
        canvas.Blend(area.x + px, area.y + y, p);
      }
    // Two nails per plank, at 1/8 and 5/8 of the height: each is a dark 3 × 3 square with one
    // lighter pixel at its top left.
    for (int32_t ny : {area.h / 8, area.h * 5 / 8}) {
      canvas.FillRect(area.x + col * pw + pw / 2 - 1, area.y + ny, 3, 3, Scaled(colour, 0.35f));
      canvas.Blend(area.x + col * pw + pw / 2 - 1, area.y + ny, Scaled(colour, 1.3f));
    }
  }
}

void Flames(TCanvas& canvas, uint32_t seed, double cx, double cy, double r, int32_t pixel) {
  const TRgba shades[5] = {{0.48f, 0.12f, 0.08f, 0.9f}, {0.85f, 0.23f, 0.10f, 1}, {1.0f, 0.55f, 0.10f, 1},
                           {1.0f, 0.85f, 0.29f, 1}, {1.0f, 0.98f, 0.88f, 1}};
  TNoise rim(seed, 12, 0), swirl(seed + 5, 0, 0);
  // The canvas is worked in p × p blocks, giving a pixel-art look; any pixel value below 1 is
  // treated as 1.
  int32_t p = std::max(1, pixel);
  for (int32_t by = 0; by < canvas.Height(); by += p) {
    for (int32_t bx = 0; bx < canvas.Width(); bx += p) {
      double dx = bx + p / 2.0 - cx, dy = by + p / 2.0 - cy;
      // Flames lick upward: the burst reaches further above its centre.
      if (dy < 0) dy *= 0.8;
      double d = std::hypot(dx, dy);
      double angle = std::atan2(dy, dx) + kPi;
      // The rim noise has a period of 12 around the full circle, so the edge closes where the
      // angle passes 2π. Reach varies between 0.62r and r.
      double reach = r * (0.62 + 0.38 * rim.At(angle / (2 * kPi) * 12, 0));
      // Swirl noise shifts v by up to ±0.09. For example, a block at half the reach with neutral
      // swirl has v = 0.5, which is not above 0.5, so it gets shade 2.
      double v = 1 - d / reach + 0.18 * (swirl.At(bx / 7.0, by / 7.0) - 0.5);
      if (v <= 0) continue;
      int shade = v > 0.72 ? 4 : v > 0.5 ? 3 : v > 0.3 ? 2 : v > 0.1 ? 1 : 0;
      canvas.FillRect(bx, by, p, p, shades[shade]);
    }
  }
}

void Mesh(TCanvas& canvas, const TArea& area, int32_t spacing, int32_t thick, const TRgba& cord,
          const TRgba& knot) {
  for (int32_t y = 0; y < area.h; ++y) {
    for (int32_t x = 0; x < area.w; ++x) {
      // Cords run along the two diagonals. Wrapping x + y and x − y by `spacing` repeats them, and
      // Wrap keeps the negative x − y in range. The pattern starts at the area's top-left corner.
      int32_t u = Wrap(x + y, spacing), v = Wrap(x - y, spacing);
      bool onU = u < thick, onV = v < thick;
      // Where both diagonals are within `thick`, the crossing gets the knot colour instead of the
      // cord colour.
      if (onU && onV) canvas.Blend(area.x + x, area.y + y, knot);
      else if (onU || onV) canvas.Blend(area.x + x, area.y + y, cord);
    }
  }
}

void Burst(TCanvas& canvas, uint32_t seed, double cx, double cy, double r, int32_t rays, const TRgba& colour) {
  TRng rng(seed);
  canvas.Glow(cx, cy, r * 0.6, WithAlpha(colour, 0.35f));
  for (int32_t i = 0; i < rays; ++i) {
    // Rays are spaced evenly around the circle, and each is pushed forward by up to 0.4 of that
    // spacing.
    double angle = 2 * kPi * (i + rng.Unit() * 0.4) / rays;
    double reach = r * (0.75 + 0.25 * rng.Unit());
    double hx = cx + std::cos(angle) * reach, hy = cy + std::sin(angle) * reach;
    // The 12 dots run from 30% to about 94% of the way to the tip. Their alpha rises from 0.15 to
    // about 0.70.
    for (int step = 0; step < 12; ++step) {
      double t = step / 12.0;
      double x = cx + (hx - cx) * (0.3 + 0.7 * t), y = cy + (hy - cy) * (0.3 + 0.7 * t);
      canvas.FillEllipse(x, y, 1.2, 1.2, WithAlpha(colour, float(0.15 + 0.6 * t)), true);
    }
    // Each tip gets a glow of radius 5 and a near-white dot.
    canvas.Glow(hx, hy, 5, WithAlpha(colour, 0.8f));
    canvas.FillEllipse(hx, hy, 1.6, 1.6, TRgba{1, 1, 0.9f, 1}, true);
  }
}
