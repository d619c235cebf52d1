// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetc/icon.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "tools/assetc/preview.h"
#include "tools/assetc/source_text.h"

namespace {

// One PNG is written for each of these sizes.
constexpr int32_t kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Equality serves both to find 2 × 2 blocks and to find the runs of the SVG.
struct TRgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const TRgba8&) const = default;
};

// The art's own pixels, square, with the figure in the middle.
struct TArt {
  // The side of the square, in art pixels.
  int32_t size = 0;
  std::vector<TRgba8> pixels;
  const TRgba8& At(int32_t x, int32_t y) const { return pixels[size_t(y) * size_t(size) + size_t(x)]; }
};

TRgba8 PixelOf(const TPicture& p, int32_t x, int32_t y) {
  const TColor16 c = p.image.Pixel(x, y);
  // All transparent pixels read as zero, so they compare equal to one another.
  if (c == p.transparent) return {};
  return {RedOf(c), GreenOf(c), BlueOf(c), 255};
}

// Figures are drawn on grids shown at twice their size: one art pixel is a
// 2 x 2 block, and the icon is built from the grid itself.
int32_t ArtPixelSize(const TPicture& p) {
  const int32_t w = p.image.Width(), h = p.image.Height();
  // An odd side cannot be a grid of 2 × 2 blocks. Otherwise, every pixel must match the top-left
  // pixel of its block, and one mismatch makes the unit 1. A picture of a single colour counts as
  // 2.
  if (w % 2 || h % 2) return 1;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x)
      if (!(PixelOf(p, x, y) == PixelOf(p, x & ~1, y & ~1))) return 1;
  return 2;
}

TArt ArtOf(const TPicture& p) {
  const int32_t unit = ArtPixelSize(p);
  int32_t left = p.image.Width(), top = p.image.Height(), right = -1, bottom = -1;
  // The scan steps by the unit, so the box is found in block corners.
  for (int32_t y = 0; y < p.image.Height(); y += unit)
    for (int32_t x = 0; x < p.image.Width(); x += unit)
      if (PixelOf(p, x, y).a != 0) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  if (right < 0) throw TAssetError("the icon's picture is empty");
  // The painted box, counted in art pixels, is centred in a square of its longer side. For w = 10
  // and h = 14, the size is 14 and dx = 2.
  const int32_t w = (right - left) / unit + 1, h = (bottom - top) / unit + 1;
  TArt art;
  art.size = std::max(w, h);
  art.pixels.resize(size_t(art.size) * size_t(art.size));
  const int32_t dx = (art.size - w) / 2, dy = (art.size - h) / 2;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x)
      art.pixels[size_t(y + dy) * size_t(art.size) + size_t(x + dx)] = PixelOf(p, left + x * unit, top + y * unit);
  return art;
}

// At least the art's size: each art pixel a whole number of pixels, centred,
// so that the pixel art stays sharp. Below it: each icon pixel the coverage-
// weighted mean of the art pixels under it.
std::vector<uint8_t> Rendered(const TArt& art, int32_t n) {
  // Starts fully transparent, so the margins need no writing.
  std::vector<uint8_t> rgba(size_t(n) * size_t(n) * 4, 0);
  if (n >= art.size) {
    // A whole-number scale with the rest split as margin: art 20 at n = 48 gives scale 2 and
    // margin 4, and at n = 22 it gives scale 1 and margin 1.
    const int32_t scale = n / art.size, margin = (n - art.size * scale) / 2;
    for (int32_t y = 0; y < art.size * scale; ++y)
      for (int32_t x = 0; x < art.size * scale; ++x) {
        const TRgba8& c = art.At(x / scale, y / scale);
        uint8_t* out = &rgba[(size_t(y + margin) * size_t(n) + size_t(x + margin)) * 4];
        out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a;
      }
    return rgba;
  }
  for (int32_t y = 0; y < n; ++y)
    for (int32_t x = 0; x < n; ++x) {
      double r = 0, g = 0, b = 0, a = 0, area = 0;
      // Each icon pixel spans art.size / n art pixels. For art 40 at n = 16, icon column 1 spans
      // 2.5 .. 5.0, so art column 2 covers 0.5 of it and columns 3 and 4 cover all of it.
      const double x0 = double(x) * art.size / n, x1 = double(x + 1) * art.size / n;
      const double y0 = double(y) * art.size / n, y1 = double(y + 1) * art.size / n;
      for (int32_t sy = int32_t(y0); sy < art.size && sy < y1; ++sy)
        for (int32_t sx = int32_t(x0); sx < art.size && sx < x1; ++sx) {
          const double cover = (std::min(x1, sx + 1.0) - std::max(x0, double(sx))) *
                               (std::min(y1, sy + 1.0) - std::max(y0, double(sy)));
          const TRgba8& c = art.At(sx, sy);
          const double alpha = c.a / 255.0 * cover;  // colours weighed by how much they cover
          r += c.r * alpha, g += c.g * alpha, b += c.b * alpha, a += alpha, area += cover;
        }
      uint8_t* out = &rgba[(size_t(y) * size_t(n) + size_t(x)) * 4];
      // With no painted cover, the colour stays 0.
      if (a > 0) out[0] = uint8_t(r / a + 0.5), out[1] = uint8_t(g / a + 0.5), out[2] = uint8_t(b / a + 0.5);
      // Transparent art pixels add area but no alpha, so edges fade rather than darken.
      out[3] = uint8_t(a / area * 255 + 0.5);
    }
  return rgba;
}

// One rectangle for every run of same-coloured pixels of a row.
std::string Svg(const TArt& art) {
  // The viewBox is the art's own grid, shown at 256 × 256 with edges kept crisp.
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 " +
                    std::to_string(art.size) + " " + std::to_string(art.size) +
                    "\" shape-rendering=\"crispEdges\">\n";
  for (int32_t y = 0; y < art.size; ++y)
    for (int32_t x = 0; x < art.size;) {
      const TRgba8 c = art.At(x, y);
      int32_t run = 1;
      while (x + run < art.size && art.At(x + run, y) == c) ++run;
      if (c.a != 0) {
        // Room for '#', six hex digits and the terminating NUL.
        char colour[8];
        std::snprintf(colour, sizeof colour, "#%02x%02x%02x", c.r, c.g, c.b);
        svg += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
               std::to_string(run) + "\" height=\"1\" fill=\"" + colour + "\"/>\n";
      }
      x += run;
    }
  return svg + "</svg>\n";
}

// Returns its argument so that it can be used inside a path; create_directories throws on failure.
std::string MadeFolder(const std::string& folder) {
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace

void WriteIcons(const TPicture& picture, const std::string& svgPath) {
  const TArt art = ArtOf(picture);
  const std::filesystem::path svg(svgPath);
  const std::string name = svg.stem().string();
  // Three folders up from .../hicolor/scalable/apps/NAME.svg is the hicolor folder itself.
  const std::string hicolor = svg.parent_path().parent_path().parent_path().string();
  for (int32_t n : kSizes) {
    const std::string size = std::to_string(n) + "x" + std::to_string(n);
    WritePng(MadeFolder(hicolor + "/" + size + "/apps") + "/" + name + ".png", n, n, Rendered(art, n), 4);
  }
  const std::string path = MadeFolder(svg.parent_path().string()) + "/" + name + ".svg";
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << Svg(art);
  out.close();
  // The stream's state after closing reports a failed open, write or flush.
  if (!out) throw TAssetError(path + ": cannot be written");
}
