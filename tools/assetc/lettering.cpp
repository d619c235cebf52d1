// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetc/lettering.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "tools/assetc/source_text.h"

// The lettering is laid out by HarfBuzz and rasterised by FreeType with light
// hinting, the way the title pictures have always been made: the words are
// shaped left to right, each glyph is rendered to 8-bit coverage, and where
// glyphs overlap their coverages are or-ed together.
namespace {

// Unknown face names give nullptr, which OpenFont turns into an error that lists the known names.
const char* FontFile(const std::string& face) {
  if (face == "sans") return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  if (face == "sans-bold") return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  if (face == "serif-bold") return "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
  return nullptr;
}

// The same flags are given to FreeType on loading and to the HarfBuzz font, so the shaping is done
// with the same flags as the glyphs that are drawn.
constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT;

// 26.6 fixed point has 64 units to a pixel. Masking the low bits floors negative values too: −1
// gives −1 and 65 gives 1. Ceil26 adds 63 first, so 65 gives 2 and 64 stays 1.
int32_t Floor26(int64_t v) { return int32_t((v & -64) / 64); }
int32_t Ceil26(int64_t v) { return Floor26(v + 63); }

struct TFont {
  FT_Face face = nullptr;
  hb_font_t* shaper = nullptr;
  int32_t ascent = 0;  // pixels above the base line
  int32_t height = 0;  // pixels from the highest ascent to the lowest descent
};

// Started lazily by OpenFont and shared by every face until CloseFonts.
FT_Library& Library() {
  static FT_Library library = nullptr;
  return library;
}

// Faces stay open here, keyed by face name and size. std::map keeps references valid as entries
// are added, so callers may hold what OpenFont returns until CloseFonts clears the map.
std::map<std::pair<std::string, int32_t>, TFont>& Fonts() {
  static std::map<std::pair<std::string, int32_t>, TFont> fonts;
  return fonts;
}

// Prefers a full Unicode character map, then any Unicode or symbol map.
void ChooseCharMap(FT_Face face) {
  // The first pass accepts only the first kind of map; the second takes the first of the others in
  // the face's own order. When neither matches, the face keeps the map it was opened with.
  for (int i = 0; i < face->num_charmaps; ++i)
    if (face->charmaps[i]->platform_id == 3 && face->charmaps[i]->encoding_id == 10) {
      FT_Set_Charmap(face, face->charmaps[i]);
      return;
    }
  for (int i = 0; i < face->num_charmaps; ++i) {
    const FT_CharMap map = face->charmaps[i];
    if ((map->platform_id == 3 && (map->encoding_id == 1 || map->encoding_id == 0)) ||
        (map->platform_id == 2 && map->encoding_id == 1) || map->platform_id == 0) {
      FT_Set_Charmap(face, map);
      return;
    }
  }
}

const TFont& OpenFont(const std::string& face, int32_t size) {
  auto key = std::make_pair(face, size);
  auto it = Fonts().find(key);
  if (it != Fonts().end()) return it->second;
  const char* file = FontFile(face);
  if (!file) throw TAssetError("unknown type face '" + face + "' (sans, sans-bold, serif-bold)");
  // FreeType is started only once, on the first face opened.
  if (!Library() && FT_Init_FreeType(&Library()) != 0) throw TAssetError("font engine: cannot start FreeType");
  TFont font;
  if (FT_New_Face(Library(), file, 0, &font.face) != 0) throw TAssetError(std::string(file) + ": cannot be opened as a font");
  ChooseCharMap(font.face);
  // The size is in points at 72 dots per inch, so points and pixels agree.
  if (FT_Set_Char_Size(font.face, 0, FT_F26Dot6(size) * 64, 0, 0) != 0) {
    // The face is not cached yet, so it is freed here.
    FT_Done_Face(font.face);
    throw TAssetError(std::string(file) + ": cannot be set to size " + std::to_string(size));
  }
  // The ascender and descender are scaled from font units to 26.6 pixels and rounded up. The
  // descender is below the base line, so subtracting it adds its depth: a scaled height of 1000
  // gives 16 pixels.
  const FT_Fixed scale = font.face->size->metrics.y_scale;
  font.ascent = Ceil26(FT_MulFix(font.face->ascender, scale));
  font.height = Ceil26(FT_MulFix(font.face->ascender - font.face->descender, scale));
  font.shaper = hb_ft_font_create(font.face, nullptr);
  hb_ft_font_set_load_flags(font.shaper, kLoadFlags);
  return Fonts()[key] = font;
}

// One shaped glyph: its index in the face and its pen position (26.6 pixels,
// y down from the top of the line).
struct TPlacedGlyph {
  FT_UInt index;
  int64_t x, y;
};

// The pen starts at 0 and moves by each glyph's advance. A glyph's y is the ascent less its y
// offset, so y grows downward with the base line at the ascent. After shaping, codepoint holds the
// glyph index.
std::vector<TPlacedGlyph> Shape(const TFont& font, const std::string& utf8) {
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, HB_SCRIPT_UNKNOWN);
  hb_buffer_add_utf8(buffer, utf8.c_str(), -1, 0, -1);
  hb_shape(font.shaper, buffer, nullptr, 0);
  unsigned int count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer, &count);
  std::vector<TPlacedGlyph> placed;
  int64_t x = 0, y = 0;
  for (unsigned int g = 0; g < count; ++g) {
    placed.push_back({info[g].codepoint, x + position[g].x_offset, y + int64_t(font.ascent) * 64 - position[g].y_offset});
    x += position[g].x_advance;
    y += position[g].y_advance;
  }
  hb_buffer_destroy(buffer);
  // The pen's end, for the width of a line that ends in blanks.
  placed.push_back({0, x, 0});
  return placed;
}

// A face has one glyph slot, so each load replaces the previous glyph; the result must be used
// before the next load. Without rendering, only the metrics are loaded.
FT_GlyphSlot LoadGlyph(const TFont& font, FT_UInt index, bool render, const std::string& utf8) {
  if (FT_Load_Glyph(font.face, index, kLoadFlags) != 0 ||
      (render && FT_Render_Glyph(font.face->glyph, FT_RENDER_MODE_NORMAL) != 0))
    throw TAssetError("cannot render '" + utf8 + "'");
  return font.face->glyph;
}

// The box a glyph's bitmap will take, as FreeType predicts it on loading.
struct TGlyphBox {
  int32_t left, top, width, rows;
};

TGlyphBox PredictedBox(FT_GlyphSlot slot) {
  TGlyphBox box{slot->bitmap_left, slot->bitmap_top, int32_t(slot->bitmap.width), int32_t(slot->bitmap.rows)};
  // A glyph that is loaded but not rendered may report an all-zero bitmap. Its box is then worked
  // out from the 26.6 metrics: left and top floored, right and height rounded up.
  if (box.left == 0 && box.top == 0 && box.width == 0 && box.rows == 0) {
    const FT_Glyph_Metrics& m = slot->metrics;
    int32_t minx = Floor26(m.horiBearingX), maxx = Ceil26(m.horiBearingX + m.width);
    int32_t maxy = Floor26(m.horiBearingY), miny = maxy - Ceil26(m.height);
    box = {minx, maxy, maxx - minx, maxy - miny};
  }
  return box;
}

}  // namespace

TInkBox InkBox(const TMask& mask) {
  // Coverage of 0.02 or less does not count as ink, so faint antialiasing is left out. A mask with
  // no ink gives a default box.
  TInkBox box{mask.width, mask.height, -1, -1};
  for (int32_t y = 0; y < mask.height; ++y)
    for (int32_t x = 0; x < mask.width; ++x)
      if (mask.At(x, y) > 0.02f) {
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x);
        box.bottom = std::max(box.bottom, y);
      }
  if (box.right < 0) return TInkBox{};
  return box;
}

// Two passes are made: one sizes the mask from the predicted boxes of loaded glyphs, and the other
// renders each glyph into it. bitmap_top counts upward from the pen, hence the subtraction for y.
TMask RenderText(const std::string& utf8, const std::string& face, int32_t size) {
  const TFont& font = OpenFont(face, size);
  std::vector<TPlacedGlyph> placed = Shape(font, utf8);
  const TPlacedGlyph pen = placed.back();
  placed.pop_back();
  // The line's box: from the left of the leftmost ink (or the pen's start) to
  // the right of the rightmost ink (or the pen's end), and at least the
  // font's height.
  int32_t minx = 0, maxx = 0, miny = 0, maxy = font.height;
  for (const TPlacedGlyph& g : placed) {
    TGlyphBox box = PredictedBox(LoadGlyph(font, g.index, false, utf8));
    int32_t x = Floor26(g.x) + box.left, y = Floor26(g.y) - box.top;
    minx = std::min(minx, x);
    maxx = std::max(maxx, x + box.width);
    miny = std::min(miny, y);
    maxy = std::max(maxy, y + box.rows);
  }
  maxx = std::max(maxx, Floor26(pen.x));
  if (maxx - minx == 0) throw TAssetError("cannot render '" + utf8 + "': it has no width");
  const int32_t xstart = -minx, ystart = -miny;
  TMask mask;
  mask.width = maxx - minx;
  mask.height = maxy - miny;
  std::vector<uint8_t> alpha(size_t(mask.width) * size_t(mask.height), 0);
  for (const TPlacedGlyph& g : placed) {
    FT_GlyphSlot slot = LoadGlyph(font, g.index, true, utf8);
    const FT_Bitmap& bitmap = slot->bitmap;
    // The buffer is read as one byte per pixel, which holds only for grey bitmaps.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) throw TAssetError("cannot render '" + utf8 + "': not a grey glyph");
    const int32_t left = xstart + Floor26(g.x) + slot->bitmap_left;
    const int32_t top = ystart + Floor26(g.y) - slot->bitmap_top;
    for (int32_t r = 0; r < int32_t(bitmap.rows); ++r)
      for (int32_t c = 0; c < int32_t(bitmap.width); ++c) {
        const int32_t x = left + c, y = top + r;
        // Clipped, since a rendered bitmap may reach outside its predicted box.
        if (x < 0 || y < 0 || x >= mask.width || y >= mask.height) continue;
        // Overlaps combine bit by bit: 128 | 64 gives 192, but 128 | 128 stays 128.
        alpha[size_t(y) * size_t(mask.width) + size_t(x)] |= bitmap.buffer[r * bitmap.pitch + c];
      }
  }
  mask.cover.resize(alpha.size());
  for (size_t i = 0; i < alpha.size(); ++i) mask.cover[i] = float(alpha[i]) / 255.0f;
  return mask;
}

TMask Dilate(const TMask& mask, int32_t radius) {
  TMask out;
  out.width = mask.width + 2 * radius;
  out.height = mask.height + 2 * radius;
  out.cover.assign(size_t(out.width) * size_t(out.height), 0.0f);
  // A radius of 0 gives a copy.
  if (radius <= 0) {
    out.cover = mask.cover;
    return out;
  }
  std::vector<std::pair<std::pair<int32_t, int32_t>, float>> disc;
  for (int32_t dy = -radius; dy <= radius; ++dy)
    for (int32_t dx = -radius; dx <= radius; ++dx) {
      // Weights are full out to radius − 0.5 and fade to 0 at radius + 0.5. With radius 2, a
      // distance of √5 ≈ 2.24 weighs 0.26, and the corner at 2.83 is dropped.
      float w = std::clamp(float(radius) + 0.5f - std::sqrt(float(dx * dx + dy * dy)), 0.0f, 1.0f);
      if (w > 0) disc.push_back({{dx, dy}, w});
    }
  for (int32_t y = 0; y < mask.height; ++y)
    for (int32_t x = 0; x < mask.width; ++x) {
      float c = mask.At(x, y);
      if (c <= 0) continue;
      for (const auto& [d, w] : disc) {
        float& o = out.cover[size_t(y + radius + d.second) * size_t(out.width) + size_t(x + radius + d.first)];
        // The maximum, not the sum, so overlapping spreads never exceed the source coverage.
        o = std::max(o, c * w);
      }
    }
  return out;
}

// The outline widens both sides, and the shadow adds its offset on one side.
int32_t LetteringWidth(const TMask& mask, const TLetteringStyle& style) {
  return mask.width + 2 * style.outlineWidth + std::abs(style.shadowX);
}

void DrawLettering(TCanvas& canvas, const TMask& mask, int32_t x, int32_t y, const TLetteringStyle& style) {
  // A shadow to the left or above moves the letters right or down, so the shadow starts at (x, y).
  int32_t ox = x + std::max(0, -style.shadowX);
  int32_t oy = y + std::max(0, -style.shadowY);
  TMask grown = Dilate(mask, style.outlineWidth);
  // The shadow is the grown mask, so it follows the outlined shape; with no outline, it is a copy
  // of the letters. The shadow is laid first, then the outline, then the fill, each blended over
  // the last.
  if (style.shadowX != 0 || style.shadowY != 0)
    for (int32_t j = 0; j < grown.height; ++j)
      for (int32_t i = 0; i < grown.width; ++i)
        canvas.Blend(ox + i + style.shadowX, oy + j + style.shadowY, style.shadow, grown.At(i, j));
  if (style.outlineWidth > 0)
    for (int32_t j = 0; j < grown.height; ++j)
      for (int32_t i = 0; i < grown.width; ++i) canvas.Blend(ox + i, oy + j, style.outline, grown.At(i, j));
  TInkBox ink = InkBox(mask);
  int32_t top = ink.top;
  // The gradient spans the ink, not the whole mask: rows above it take the top colour and rows
  // below take the bottom. The span is at least 1 so the division is safe.
  float span = float(std::max(1, ink.bottom - ink.top));
  for (int32_t j = 0; j < mask.height; ++j) {
    float t = std::clamp(float(j - top) / span, 0.0f, 1.0f);
    TRgba fill = Mix(style.top, style.bottom, t);
    // The light falls on the upper half of the letters and is gone by their middle.
    if (style.shine > 0 && t < 0.5f) fill = Mix(fill, TRgba{1, 1, 1, fill.a}, style.shine * (1 - t * 2));
    for (int32_t i = 0; i < mask.width; ++i)
      canvas.Blend(ox + style.outlineWidth + i, oy + style.outlineWidth + j, fill, mask.At(i, j));
  }
}

void CloseFonts() {
  for (auto& [key, font] : Fonts()) {
    // Each HarfBuzz font is destroyed before the face it was made from. Every reference OpenFont
    // returned is gone afterward.
    hb_font_destroy(font.shaper);
    FT_Done_Face(font.face);
  }
  Fonts().clear();
  if (Library()) FT_Done_FreeType(Library());
  // Reset so that a later OpenFont starts FreeType again.
  Library() = nullptr;
}
