// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/glyph_atlas.h"

#include <algorithm>
#include <cstdlib>

#include "platform/byte_stream.h"
#include "platform/codepage.h"

namespace {
constexpr char kTag[] = "PGA1";

// The first character fills the high 32 bits and the second the low 32, so sorting the keys orders
// pairs by first character, then by second.
uint64_t PairKey(char32_t first, char32_t second) { return (uint64_t(first) << 32) | uint64_t(second); }

// Numbers are written low byte first, matching the U16Le and U32Le reads in Load.
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  PutU16(out, uint16_t(v));
  PutU16(out, uint16_t(v >> 16));
}

// The glyph drawn for a character: the character's own, or '?'.
const TAtlasGlyph* GlyphOf(const TAtlasFace& face, char32_t c) {
  if (auto found = face.glyphs.find(c); found != face.glyphs.end()) return &found->second;
  if (auto found = face.glyphs.find(U'?'); found != face.glyphs.end()) return &found->second;
  return nullptr;
}
// Must pick the same character GlyphOf draws, so that kerning is looked up for the glyph actually
// shown.
char32_t DrawnAs(const TAtlasFace& face, char32_t c) { return face.glyphs.count(c) ? c : U'?'; }

// Where each glyph's box starts along the line, and the line's width: from
// the leftmost box edge (or the first pen, if no box reaches left of it) to
// the rightmost box edge (or the last pen), as the font engine sizes a line.
struct TPlacement {
  std::vector<int32_t> lefts;
  int32_t width = 0;
  int32_t top = 0, bottom = 0;  // the rows the boxes reach, the line's own at least
};
// A character with no glyph and no '?' is skipped both here and in Render, which keeps `lefts` and
// Render's `placed` counter in step. Example: a first glyph with left −1 makes minX −1, so every
// left is moved right by 1 and the width grows by 1.
TPlacement Place(const TAtlasFace& face, const std::u32string& text) {
  TPlacement placement;
  placement.bottom = face.height;
  int32_t pen = 0, minX = 0, maxX = 0;
  char32_t before = 0;
  for (char32_t c : text) {
    const TAtlasGlyph* glyph = GlyphOf(face, c);
    if (!glyph) continue;
    const char32_t drawn = DrawnAs(face, c);
    if (before) pen += face.Kerning(before, drawn);
    const int32_t left = pen + glyph->left;
    placement.lefts.push_back(left);
    minX = std::min(minX, left);
    maxX = std::max(maxX, left + glyph->box.width);
    // `top` starts at 0 and `bottom` at the face height, so the line is never shorter than the
    // face, even when the glyphs are smaller.
    placement.top = std::min(placement.top, int32_t(glyph->top));
    placement.bottom = std::max(placement.bottom, glyph->top + glyph->box.height);
    pen += glyph->advance;
    before = drawn;
  }
  maxX = std::max(maxX, pen);
  for (int32_t& left : placement.lefts) left -= minX;
  placement.width = maxX - minX;
  return placement;
}
}  // namespace

int8_t TAtlasFace::Kerning(char32_t first, char32_t second) const {
  const auto found = kerning.find(PairKey(first, second));
  return found == kerning.end() ? 0 : found->second;
}

// Everything is built in a local map, and `faces_` is replaced only after the last size has been
// read and no bytes are left over.
void TGlyphAtlas::Load(const std::vector<uint8_t>& bytes, const std::string& name) {
  TByteReader in(bytes, name);
  if (!in.Tag(kTag, 4)) in.Fail("no glyph atlas");
  std::map<int32_t, TAtlasFace> faces;
  const uint8_t sizes = in.U8("the header");
  for (uint8_t s = 0; s < sizes; ++s) {
    const int32_t size = int32_t(in.U32Le("a size"));
    TAtlasFace face;
    face.height = int32_t(in.U32Le("a size"));
    const uint16_t glyphs = in.U16Le("a size");
    for (uint16_t g = 0; g < glyphs; ++g) {
      const char32_t code = in.U32Le("a glyph");
      TAtlasGlyph glyph;
      glyph.advance = int16_t(in.U16Le("a glyph"));
      glyph.left = int16_t(in.U16Le("a glyph"));
      glyph.top = int16_t(in.U16Le("a glyph"));
      glyph.box.width = in.U16Le("a glyph");
      glyph.box.height = in.U16Le("a glyph");
      // Both sides are widened to size_t before multiplying, so two 16-bit sizes cannot overflow
      // the product.
      const size_t area = size_t(glyph.box.width) * size_t(glyph.box.height);
      const uint8_t* alpha = in.Take(area, "a glyph");
      glyph.box.alpha.assign(alpha, alpha + area);
      face.glyphs.emplace(code, std::move(glyph));
    }
    const uint32_t pairs = in.U32Le("the kerning");
    for (uint32_t k = 0; k < pairs; ++k) {
      const char32_t first = in.U32Le("the kerning");
      const char32_t second = in.U32Le("the kerning");
      // A later entry for the same pair overwrites an earlier one.
      face.kerning[PairKey(first, second)] = int8_t(in.U8("the kerning"));
    }
    faces[size] = std::move(face);
  }
  if (!in.AtEnd()) in.Fail("bytes after the last size");
  faces_ = std::move(faces);
}

std::vector<uint8_t> TGlyphAtlas::Save() const {
  // The layout must match Load field for field: tag, face count, then for each face its size,
  // height, glyph count, glyphs and kerning pairs.
  std::vector<uint8_t> out(kTag, kTag + 4);
  out.push_back(uint8_t(faces_.size()));
  for (const auto& [size, face] : faces_) {
    PutU32(out, uint32_t(size));
    PutU32(out, uint32_t(face.height));
    PutU16(out, uint16_t(face.glyphs.size()));
    std::vector<char32_t> codes;
    for (const auto& entry : face.glyphs) codes.push_back(entry.first);
    std::sort(codes.begin(), codes.end());  // the same bytes on every run
    for (char32_t code : codes) {
      const TAtlasGlyph& glyph = face.glyphs.at(code);
      PutU32(out, uint32_t(code));
      PutU16(out, uint16_t(glyph.advance));
      PutU16(out, uint16_t(glyph.left));
      PutU16(out, uint16_t(glyph.top));
      PutU16(out, uint16_t(glyph.box.width));
      PutU16(out, uint16_t(glyph.box.height));
      out.insert(out.end(), glyph.box.alpha.begin(), glyph.box.alpha.end());
    }
    // Sorted by key, like the glyph codes above, so the output bytes do not depend on the map's
    // order.
    std::vector<std::pair<uint64_t, int8_t>> pairs(face.kerning.begin(), face.kerning.end());
    std::sort(pairs.begin(), pairs.end());
    PutU32(out, uint32_t(pairs.size()));
    for (const auto& [key, pixels] : pairs) {
      PutU32(out, uint32_t(key >> 32));
      PutU32(out, uint32_t(key));
      out.push_back(uint8_t(pixels));
    }
  }
  return out;
}

// Picks the face whose size is nearest. On a tie the smaller size wins, because the map runs in
// ascending order and only a strictly closer face replaces the best so far. Example: with faces 12
// and 16, a request for 14 gets 12.
const TAtlasFace* TGlyphAtlas::Face(int32_t size) const {
  if (faces_.empty()) return nullptr;
  auto best = faces_.begin();
  for (auto it = faces_.begin(); it != faces_.end(); ++it)
    if (std::abs(it->first - size) < std::abs(best->first - size)) best = it;
  return &best->second;
}

int32_t TGlyphAtlas::Width(const std::string& utf8, int32_t size) const {
  const TAtlasFace* face = Face(size);
  return face ? Place(*face, DecodeUtf8(utf8)).width : 0;
}

int32_t TGlyphAtlas::Height(int32_t size) const {
  const TAtlasFace* face = Face(size);
  return face ? face->height : 0;
}

// Produces a coverage grid the size of the placed line, with no face giving an empty line.
TCoverage TGlyphAtlas::Render(const std::string& utf8, int32_t size) const {
  TCoverage line;
  const TAtlasFace* face = Face(size);
  if (!face) return line;
  const std::u32string text = DecodeUtf8(utf8);
  const TPlacement placement = Place(*face, text);
  line.width = placement.width;
  line.height = placement.bottom - placement.top;
  line.alpha.assign(size_t(line.width) * size_t(line.height), 0);
  size_t placed = 0;
  for (char32_t c : text) {
    const TAtlasGlyph* glyph = GlyphOf(*face, c);
    if (!glyph) continue;
    const int32_t left = placement.lefts[placed++];
    // `placement.top` is zero or negative, so each glyph moves down by as many rows as the highest
    // glyph reaches above the line.
    const int32_t top = glyph->top - placement.top;
    // Overlapping glyphs keep the stronger coverage of each pixel.
    for (int32_t y = 0; y < glyph->box.height; ++y)
      for (int32_t x = 0; x < glyph->box.width; ++x) {
        const int32_t at = left + x;
        // Columns outside the line are skipped. Rows need no check, because the line's top and
        // bottom already span every glyph's box.
        if (at < 0 || at >= line.width) continue;
        uint8_t& pixel = line.alpha[size_t(top + y) * size_t(line.width) + size_t(at)];
        pixel = std::max(pixel, glyph->box.At(x, y));
      }
  }
  return line;
}
