// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text from a glyph atlas: the game's font rendered glyph by glyph, at each
// size the screens use, by a program that has the font engine (the native
// build), and set into lines here in plain C++. A build with no font engine
// of its own (the browser's) draws its text from it, with the same widths as
// the native build.
//
// The atlas file: "PGA1", a u8 count of sizes, then for each size its i32
// point size, i32 line height, u16 glyph count, each glyph (u32 code point,
// i16 advance, i16 left edge of its box relative to the pen, i16 top edge
// relative to the line's top, u16 width, u16 height, width * height coverage
// bytes), and a u32 count of kerning pairs
// (u32 first, u32 second, i8 pixels). All numbers little-endian.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/text_coverage.h"

struct TAtlasGlyph {
  int16_t advance = 0;
  int16_t left = 0;  // where its box starts, relative to the pen
  int16_t top = 0;   // where its box starts, relative to the line's top (< 0: an accent above the line)
  TCoverage box;     // at least the line's height
};

struct TAtlasFace {
  int32_t height = 0;
  std::unordered_map<char32_t, TAtlasGlyph> glyphs;
  std::unordered_map<uint64_t, int8_t> kerning;  // first << 32 | second

  int8_t Kerning(char32_t first, char32_t second) const;
};

class TGlyphAtlas {
 public:
  // Throws EInOutError naming the file when the bytes are no atlas.
  void Load(const std::vector<uint8_t>& bytes, const std::string& name);
  void Add(int32_t size, TAtlasFace face) { faces_[size] = std::move(face); }
  std::vector<uint8_t> Save() const;

  bool Empty() const { return faces_.empty(); }
  // The face of this size, or of the nearest size the atlas has.
  const TAtlasFace* Face(int32_t size) const;

  int32_t Width(const std::string& utf8, int32_t size) const;
  int32_t Height(int32_t size) const;
  // The line's coverage, as wide as Width and as high as Height, or higher
  // when letters reach above or below the line (the line then moves down by
  // what reaches above). A character the atlas lacks is drawn as '?'.
  TCoverage Render(const std::string& utf8, int32_t size) const;

 private:
  std::map<int32_t, TAtlasFace> faces_;
};
