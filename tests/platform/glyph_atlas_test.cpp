// SPDX-License-Identifier: GPL-3.0-or-later
// The glyph atlas: lines set from it take each letter's advance and the
// pair's kerning, boxes reaching left of the pen or above the line widen or
// heighten the line, a letter it lacks is drawn as '?', and the file reads
// back what was saved and refuses what is not an atlas.
#include "platform/glyph_atlas.h"

#include <gtest/gtest.h>

#include "platform/errors.h"

namespace {

// A glyph whose box is `width` x `height`, filled with `coverage`.
TAtlasGlyph Glyph(int16_t advance, int16_t left, int16_t top, int32_t width, int32_t height, uint8_t coverage) {
  TAtlasGlyph g;
  g.advance = advance;
  g.left = left;
  g.top = top;
  g.box.width = width;
  g.box.height = height;
  g.box.alpha.assign(size_t(width) * size_t(height), coverage);
  return g;
}

// A face of line height 10: A (advance 6, box 5 wide), V (advance 6), j
// reaching 2 pixels left of its pen, Ž with an accent 2 rows above the line,
// '?' and a space; A then V kerned 2 pixels closer.
TGlyphAtlas SmallAtlas() {
  TAtlasFace face;
  face.height = 10;
  face.glyphs[U'A'] = Glyph(6, 0, 2, 5, 8, 200);
  face.glyphs[U'V'] = Glyph(6, 0, 2, 6, 8, 100);
  face.glyphs[U'j'] = Glyph(3, -2, 2, 4, 10, 255);
  face.glyphs[U'Ž'] = Glyph(6, 0, -2, 6, 12, 50);
  face.glyphs[U'?'] = Glyph(5, 0, 2, 4, 8, 80);
  face.glyphs[U' '] = Glyph(3, 0, 0, 3, 0, 0);
  face.kerning[(uint64_t(U'A') << 32) | U'V'] = -2;
  TGlyphAtlas atlas;
  atlas.Add(12, face);
  return atlas;
}

TEST(GlyphAtlasTest, WidthsAddAdvancesKerningAndOverhangs) {
  const TGlyphAtlas atlas = SmallAtlas();
  struct TCase {
    const char* text;
    int32_t width;
  } const cases[] = {
      {"", 0},       {"A", 6},       {"AV", 10},  // kerned
      {"VA", 12},    {"A A", 15},    {"jA", 11},  // j reaches 2 left of the first pen
      {"Aj", 9},     {"#", 5},                    // a letter it lacks is a '?'
      {"ŽA", 12},
  };
  for (const TCase& c : cases) EXPECT_EQ(atlas.Width(c.text, 12), c.width) << c.text;
}

TEST(GlyphAtlasTest, LinesTakeTheLettersCoverageWhereTheyStand) {
  const TGlyphAtlas atlas = SmallAtlas();
  const TCoverage av = atlas.Render("AV", 12);
  ASSERT_EQ(av.width, 10);
  ASSERT_EQ(av.height, 10);
  EXPECT_EQ(av.At(0, 1), 0);    // above A's box
  EXPECT_EQ(av.At(0, 2), 200);  // A
  EXPECT_EQ(av.At(3, 5), 200);  // where V (from 4) has not begun
  EXPECT_EQ(av.At(4, 5), 200);  // overlap: the stronger coverage
  EXPECT_EQ(av.At(9, 5), 100);  // V alone

  // An accent above the line makes the line taller and moves it down.
  const TCoverage za = atlas.Render("ŽA", 12);
  EXPECT_EQ(za.height, 12);
  EXPECT_EQ(za.At(0, 0), 50);
  EXPECT_EQ(za.At(6, 3), 0);    // A's box starts 2 + 2 rows down
  EXPECT_EQ(za.At(6, 4), 200);

  // A box reaching left of the first pen shifts the line right.
  const TCoverage ja = atlas.Render("jA", 12);
  EXPECT_EQ(ja.At(0, 2), 255);
  EXPECT_EQ(ja.At(5, 4), 200);  // A's pen at 3, moved 2 right
}

TEST(GlyphAtlasTest, SizesWithoutAFaceTakeTheNearest) {
  TGlyphAtlas atlas = SmallAtlas();
  TAtlasFace large;
  large.height = 40;
  atlas.Add(30, large);
  EXPECT_EQ(atlas.Height(12), 10);
  EXPECT_EQ(atlas.Height(10), 10);
  EXPECT_EQ(atlas.Height(25), 40);
  EXPECT_EQ(TGlyphAtlas().Height(12), 0);
  EXPECT_EQ(TGlyphAtlas().Width("A", 12), 0);
}

TEST(GlyphAtlasTest, ReadsBackWhatWasSaved) {
  const TGlyphAtlas saved = SmallAtlas();
  TGlyphAtlas loaded;
  loaded.Load(saved.Save(), "atlas");
  for (const char* text : {"AV", "jA", "ŽA", "A A", "#"}) {
    EXPECT_EQ(loaded.Width(text, 12), saved.Width(text, 12)) << text;
    EXPECT_EQ(loaded.Render(text, 12).alpha, saved.Render(text, 12).alpha) << text;
  }
  EXPECT_EQ(loaded.Save(), saved.Save());
}

TEST(GlyphAtlasTest, RefusesWhatIsNoAtlas) {
  std::vector<uint8_t> bytes = SmallAtlas().Save();
  const std::vector<std::vector<uint8_t>> broken = {
      {},
      {'P', 'G', 'A', '2', 0},
      std::vector<uint8_t>(bytes.begin(), bytes.end() - 1),  // cut short in the kerning
      std::vector<uint8_t>(bytes.begin(), bytes.begin() + 30),
  };
  for (const auto& b : broken) {
    TGlyphAtlas atlas;
    EXPECT_THROW(atlas.Load(b, "atlas"), EInOutError) << b.size() << " bytes";
  }
  bytes.push_back(0);
  TGlyphAtlas atlas;
  EXPECT_THROW(atlas.Load(bytes, "atlas"), EInOutError);
}

}  // namespace
