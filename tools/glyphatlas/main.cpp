// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the game's font glyph by glyph, at every size the screens use, into
// a glyph atlas for builds with no font engine of their own (the browser's),
// then checks that lines set from the atlas have the font engine's widths and
// look the same.
//   glyphatlas OUTPUT [FONT]
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/glyph_atlas.h"
#include "platform/sdl/sdl_text.h"
#include "platform/text_coverage.h"

namespace {

// The sizes the screens and the boxes draw text at.
constexpr int32_t kSizes[] = {10, 12, 15, 20, 60};

// Lines checked against the font engine: texts of the screens and boxes,
// every Lithuanian letter, digits and the name box's default.
const char* const kSamples[] = {
    "Mygtukai:", "Pauzė", "Ar tikrai išeinate?", "Ar kambarį daryti random?", "Naujas pavadinimas:",
    "Spausk <`> arba <Enter> tęsti; <ESC> išeiti", "Puodukas. Ne visiškas idiotas, bet ir ne proto bokštas.",
    "Siena. Iš žalio metalo (arba tik žaliai nudažyta).", "Kambariai atsitiktiniai:", "ĄČĘĖĮŠŲŪŽ ąčęėįšųūž",
    "Taip", "Ne", "Atšaukti", "Gerai", "0123456789", "-->12", "Wow", "jojo fijord Tį", "AVATAR Wavy",
};

// Every character Windows-1257 holds, the letters a room name may carry.
std::vector<char32_t> Charset() {
  std::vector<char32_t> chars;
  for (int b = 0x20; b <= 0xFF; ++b) {
    if (b == 0x7F) continue;
    const std::u32string c = DecodeUtf8(Cp1257ToUtf8(std::string(1, char(b))));
    if (c.size() == 1 && c[0] != U'\uFFFD' && c[0] >= 0x20) chars.push_back(c[0]);
  }
  return chars;
}

TCoverage CoverageOf(SDL_Surface* rendered) {
  TCoverage coverage;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!argb) return coverage;
  coverage.width = argb->w;
  coverage.height = argb->h;
  coverage.alpha.resize(size_t(argb->w) * size_t(argb->h));
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + size_t(y) * size_t(argb->pitch));
    for (int x = 0; x < argb->w; ++x) coverage.alpha[size_t(y) * size_t(argb->w) + size_t(x)] = uint8_t(row[x] >> 24);
  }
  SDL_FreeSurface(argb);
  return coverage;
}

int32_t EngineWidth(TTF_Font* font, const std::string& utf8) {
  int w = 0, h = 0;
  return TTF_SizeUTF8(font, utf8.c_str(), &w, &h) == 0 ? w : 0;
}

// Rows no letter covers, above and below the glyph, are left out of its box.
void Crop(TAtlasGlyph& glyph) {
  TCoverage& box = glyph.box;
  auto empty = [&](int32_t y) {
    for (int32_t x = 0; x < box.width; ++x)
      if (box.At(x, y)) return false;
    return true;
  };
  int32_t first = 0, last = box.height;
  while (first < last && empty(first)) ++first;
  while (last > first && empty(last - 1)) --last;
  TCoverage cropped;
  cropped.width = box.width;
  cropped.height = last - first;
  cropped.alpha.assign(box.alpha.begin() + ptrdiff_t(first) * box.width, box.alpha.begin() + ptrdiff_t(last) * box.width);
  glyph.top = int16_t(glyph.top + first);
  box = std::move(cropped);
}

TAtlasFace MakeFace(TTF_Font* font, const std::vector<char32_t>& chars) {
  TAtlasFace face;
  face.height = TTF_FontHeight(font);
  const SDL_Color white{255, 255, 255, 255};
  for (char32_t c : chars) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (!TTF_GlyphIsProvided32(font, Uint32(c)) ||
        TTF_GlyphMetrics32(font, Uint32(c), &minX, &maxX, &minY, &maxY, &advance) != 0)
      continue;
    TAtlasGlyph glyph;
    glyph.advance = int16_t(advance);
    glyph.left = int16_t(std::min(0, minX));
    // An accent higher than the font's ascent makes the box taller at its top.
    glyph.top = int16_t(-std::max(0, maxY - TTF_FontAscent(font)));
    // A space renders to nothing: its box is its empty width.
    if (c != U' ') glyph.box = CoverageOf(TTF_RenderUTF8_Blended(font, Utf8Of(c).c_str(), white));
    if (glyph.box.width == 0) {
      glyph.box.width = EngineWidth(font, Utf8Of(c));
      glyph.box.height = face.height;
      glyph.box.alpha.assign(size_t(glyph.box.width) * size_t(face.height), 0);
    }
    Crop(glyph);
    face.glyphs.emplace(c, std::move(glyph));
  }
  // A pair's kerning is whatever makes the two letters together exactly as
  // wide as the font engine sets them.
  TGlyphAtlas unkerned;
  TAtlasFace plain = face;
  unkerned.Add(0, plain);
  for (char32_t a : chars)
    for (char32_t b : chars) {
      if (!face.glyphs.count(a) || !face.glyphs.count(b)) continue;
      const std::string pair = Utf8Of(a) + Utf8Of(b);
      const int32_t kern = EngineWidth(font, pair) - unkerned.Width(pair, 0);
      if (kern != 0 && kern >= -128 && kern <= 127) face.kerning[(uint64_t(a) << 32) | uint64_t(b)] = int8_t(kern);
    }
  return face;
}

// Lines set from the atlas against the font engine's: widths must be equal;
// coverage may differ a little where overlapping letters meet.
bool Check(TTF_Font* font, const TGlyphAtlas& atlas, int32_t size) {
  bool good = true;
  for (const char* sample : kSamples) {
    const int32_t engine = EngineWidth(font, sample), ours = atlas.Width(sample, size);
    if (engine != ours) {
      std::fprintf(stderr, "glyphatlas: size %d \"%s\": %d pixels wide, the font engine sets %d\n", size, sample,
                   ours, engine);
      good = false;
      continue;
    }
    const TCoverage real = CoverageOf(TTF_RenderUTF8_Blended(font, sample, SDL_Color{255, 255, 255, 255}));
    const TCoverage set = atlas.Render(sample, size);
    if (real.width != set.width || real.height != set.height) {
      std::fprintf(stderr, "glyphatlas: size %d \"%s\": box %dx%d, the font engine's %dx%d\n", size, sample,
                   set.width, set.height, real.width, real.height);
      good = false;
      continue;
    }
    int64_t difference = 0;
    for (size_t i = 0; i < real.alpha.size(); ++i) difference += std::abs(int(real.alpha[i]) - int(set.alpha[i]));
    const double mean = real.alpha.empty() ? 0 : double(difference) / double(real.alpha.size());
    if (mean > 1.0) {
      std::fprintf(stderr, "glyphatlas: size %d \"%s\": coverage differs by %.2f a pixel\n", size, sample, mean);
      good = false;
    }
  }
  // The dot of i, į, j and ė stands apart from its letter, as the font
  // engine draws it: one row at least is left wholly empty between them.
  for (const char* dotted : {"i", "į", "j", "ė"})
    if (EmptyRowsBelowTopInk(atlas.Render(dotted, size)) < 1) {
      std::fprintf(stderr, "glyphatlas: size %d \"%s\": the dot runs into the letter\n", size, dotted);
      good = false;
    }
  return good;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: glyphatlas OUTPUT [FONT]\n");
    return 2;
  }
  const std::string fontPath = argc > 2 ? argv[2] : TSdlText::kFontPath;
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "glyphatlas: %s\n", TTF_GetError());
    return 1;
  }
  const std::vector<char32_t> chars = Charset();
  TGlyphAtlas atlas;
  bool good = true;
  for (int32_t size : kSizes) {
    TTF_Font* font = TTF_OpenFontDPI(fontPath.c_str(), size, TSdlText::kHorizontalDpi, TSdlText::kDpi);
    if (!font) {
      std::fprintf(stderr, "glyphatlas: %s: %s\n", fontPath.c_str(), TTF_GetError());
      return 1;
    }
    atlas.Add(size, MakeFace(font, chars));
    good = Check(font, atlas, size) && good;
    TTF_CloseFont(font);
  }
  TTF_Quit();
  const std::vector<uint8_t> bytes = atlas.Save();
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "glyphatlas: cannot write %s\n", argv[1]);
    return 1;
  }
  return good ? 0 : 1;
}
