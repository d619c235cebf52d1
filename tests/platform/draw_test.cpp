// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/draw.h"

namespace {
using TGrid = std::vector<std::string>;

// Pictures and screens as character grids: '.' is the screen's background,
// 'x' a picture's transparent colour, each letter a colour of its own.
constexpr TColor16 kBackground = Rgb(0, 0, 96);
// The transparent colour only has to differ from kBackground and from every letter's colour, so
// that a pixel the drawing leaves out reads back as '.' and one it wrongly copies reads back as
// 'x'.
constexpr TColor16 kKey = Rgb(255, 0, 255);

// Letters from 'A' to 'Z' give i from 0 to 25, so each channel stays within a byte: red runs from
// 40 to 240 and green from 240 down to 40.
TColor16 ColourOf(char ch) {
  if (ch == '.') return kBackground;
  if (ch == 'x') return kKey;
  const int i = ch - 'A';
  return Rgb(uint8_t(40 + 8 * i), uint8_t(240 - 8 * i), uint8_t(8 * (i % 3)));
}

// Searches the letters in order and returns the first whose colour matches, so the two grids can
// be compared as text. Any other pixel reads '?', which makes a stray colour visible in a failing
// test.
char CharOf(TColor16 c) {
  if (c == kBackground) return '.';
  if (c == kKey) return 'x';
  for (char ch = 'A'; ch <= 'Z'; ++ch)
    if (ColourOf(ch) == c) return ch;
  return '?';
}

// The width comes from the first row, so the grid must hold at least one row and all rows must be
// the same length. Every pixel is then set from its character, whatever the surface started with.
TSurface FromGrid(const TGrid& grid) {
  TSurface s(int32_t(grid[0].size()), int32_t(grid.size()));
  for (int32_t y = 0; y < s.Height(); ++y)
    for (int32_t x = 0; x < s.Width(); ++x) s.SetPixel(x, y, ColourOf(grid[size_t(y)][size_t(x)]));
  return s;
}

// Reads every pixel through CharOf, which makes it the inverse of FromGrid for the colours that
// ColourOf gives.
TGrid ToGrid(const TSurface& s) {
  TGrid grid;
  for (int32_t y = 0; y < s.Height(); ++y) {
    std::string row;
    for (int32_t x = 0; x < s.Width(); ++x) row += CharOf(s.Pixel(x, y));
    grid.push_back(row);
  }
  return grid;
}

// A list that holds only index 0, with kKey as the picture's transparent colour, so any other
// index is one the list does not hold.
TPictureList ListOf(const TGrid& picture) {
  TPictureList list;
  list.Add(TPicture{FromGrid(picture), kKey});
  return list;
}

TSurface Screen(int32_t w, int32_t h) { return TSurface(w, h, kBackground); }

const TGrid kSmall = {
    "ABx",
    "xCD",
};
}  // namespace

// Traced for "left edge" at (-1, 0): the picture's first column falls off the screen, so B lands
// at column 0, and the C and D of the second row land at columns 0 and 1. The 'x' pixels leave the
// background in place.
TEST(DrawPicture, LeavesOutTheKeyAndClipsAtEveryEdge) {
  struct TCase {
    const char* what;
    int32_t x, y;
    TGrid expected;
  };
  const TCase cases[] = {
      {"inside", 1, 1, {"....", ".AB.", "..CD"}},
      {"left edge", -1, 0, {"B...", "CD..", "...."}},
      {"right edge", 2, 0, {"..AB", "...C", "...."}},
      {"top edge", 0, -1, {".CD.", "....", "...."}},
      {"bottom edge", 1, 2, {"....", "....", ".AB."}},
      {"all edges of a small screen", -1, -1, {"CD..", "....", "...."}},
      {"beyond the left", -3, 0, {"....", "....", "...."}},
      {"beyond the right", 4, 0, {"....", "....", "...."}},
      {"beyond the bottom", 0, 3, {"....", "....", "...."}},
      {"beyond the top", 0, -2, {"....", "....", "...."}},
  };
  const TPictureList list = ListOf(kSmall);
  for (const TCase& c : cases) {
    TSurface screen = Screen(4, 3);
    DrawPicture(screen, list, 0, c.x, c.y);
    EXPECT_EQ(ToGrid(screen), c.expected) << c.what;
  }
}

// The 5 x 4 picture placed at (-2, -1) puts picture pixel (2, 1), H, at screen (0, 0), and the
// window it shows ends at picture column 3 and row 2.
TEST(DrawPicture, PictureLargerThanTheScreenIsCutOnBothSides) {
  const TPictureList list = ListOf({"ABCDE", "FGHIJ", "KLMNO", "PQRST"});
  TSurface screen = Screen(2, 2);
  DrawPicture(screen, list, 0, -2, -1);
  EXPECT_EQ(ToGrid(screen), (TGrid{"HI", "MN"}));
}

// Each of the five calls gets an index outside the list (1, -1 or 7), and the screen must stay all
// background.
TEST(Draw, AnIndexTheListDoesNotHoldDrawsNothing) {
  const TPictureList list = ListOf(kSmall);
  TSurface screen = Screen(4, 3);
  DrawPicture(screen, list, 1, 0, 0);
  DrawPicture(screen, list, -1, 0, 0);
  DrawRotated(screen, list, 1, 1, 1, 3, 2, 0, 0, 0);
  DrawWavy(screen, list, 7, 0, 0, 3, 2, 0, 10, 0);
  DrawWavyAdd(screen, list, 7, 0, 0, 3, 2, 0, 10, 0, 255);
  EXPECT_EQ(ToGrid(screen), (TGrid{"....", "....", "...."}));
}

// With a width and height of two thousand million, the picture's first pixel is stretched over far
// more than the 4 x 3 screen, so every screen pixel must come from 'A'.
TEST(Draw, HugeSizesOnlyFillTheScreen) {
  const TPictureList list = ListOf(kSmall);
  const int32_t huge = 2000000000;
  TSurface wavy = Screen(4, 3), turned = Screen(4, 3);
  DrawWavy(wavy, list, 0, 0, 0, huge, huge, 0, 10, 0);
  DrawRotated(turned, list, 0, 0, 0, huge, huge, 0, 0, 0);
  const TGrid full = {"AAAA", "AAAA", "AAAA"};
  EXPECT_EQ(ToGrid(wavy), full);
  EXPECT_EQ(ToGrid(turned), full);
}

TEST(DrawWavy, ScalesToTheGivenSizeByNearestPixel) {
  struct TCase {
    const char* what;
    int32_t w, h;
    TGrid expected;
  };
  // Traced for "twice as wide": a height of 1 takes only the first row, and each source pixel
  // covers two screen columns. Sizes of zero or below draw nothing.
  const TCase cases[] = {
      {"same size", 3, 2, {"ABx.", "xCD.", "....", "...."}},
      {"twice as wide", 6, 1, {"AABBxx", "......", "......", "......"}},
      {"twice as high", 2, 4, {"AB....", "AB....", "xC....", "xC...."}},
      {"narrower", 2, 2, {"AB..", "xC..", "....", "...."}},
      {"no width", 0, 2, {"....", "....", "....", "...."}},
      {"negative height", 3, -2, {"....", "....", "....", "...."}},
  };
  // The picture with a visible key colour pixel shows only where the key
  // falls on a non-key source pixel; here the key stays out.
  const TPictureList list = ListOf({"ABx", "xCD"});
  for (const TCase& c : cases) {
    TSurface screen = Screen(int32_t(c.expected[0].size()), 4);
    DrawWavy(screen, list, 0, 0, 0, c.w, c.h, 0, 10, 0);
    // In expected results the 'x' marks where the key would fall if it were drawn, and it becomes
    // '.' here because the key is never drawn.
    TGrid want = c.expected;
    for (std::string& row : want)
      for (char& ch : row)
        if (ch == 'x') ch = '.';
    EXPECT_EQ(ToGrid(screen), want) << c.what;
  }
}

// Angles and phases count 256 to a full turn. With amplitude 2 and length 4, rows 0 to 3 shift by
// 0, +2, 0 and -2. With a wave length of 0, phase 64 shifts every row by the same +2.
TEST(DrawWavy, ShiftsEachRowByTheRoundedSine) {
  struct TCase {
    const char* what;
    int32_t x, amplitude, length, phase;
    TGrid expected;
  };
  // Rows r = 0..3 with length 4 take sin of a quarter turn per row.
  const TCase cases[] = {
      {"no wave", 3, 0, 4, 0, {"...AB...", "...CD...", "...EF...", "...GH..."}},
      {"sine from phase 0", 3, 2, 4, 0, {"...AB...", ".....CD.", "...EF...", ".GH....."}},
      {"phase a quarter on", 3, 2, 4, 64, {".....AB.", "...CD...", ".EF.....", "...GH..."}},
      {"negative amplitude", 3, -2, 4, 0, {"...AB...", ".CD.....", "...EF...", ".....GH."}},
      {"rounded to nearest", 3, 1, 8, 0, {"...AB...", "....CD..", "....EF..", "....GH.."}},
      {"cut at the left", 1, 2, 4, 0, {".AB.....", "...CD...", ".EF.....", "H......."}},
      {"cut at the right", 6, 2, 4, 0, {"......AB", "........", "......EF", "....GH.."}},
      {"wave length 0", 3, 2, 0, 64, {".....AB.", ".....CD.", ".....EF.", ".....GH."}},
  };
  const TPictureList list = ListOf({"AB", "CD", "EF", "GH"});
  for (const TCase& c : cases) {
    TSurface screen = Screen(8, 4);
    DrawWavy(screen, list, 0, c.x, 0, 2, 4, c.amplitude, c.length, c.phase);
    EXPECT_EQ(ToGrid(screen), c.expected) << c.what;
  }
}

// w and h scale the 2 x 3 picture, and cx and cy give the pivot as fractions of that scaled size,
// placed at (x, y). In the first quarter-turn case, the picture's left column ACE becomes the top
// row, read from right to left.
TEST(DrawRotated, TurnsClockwiseAboutThePlacedPoint) {
  struct TCase {
    const char* what;
    int32_t x, y, w, h;
    double cx, cy;
    int32_t angle;
    TGrid expected;
  };
  const TCase cases[] = {
      {"no turn", 1, 1, 2, 3, 0, 0, 0, {"......", ".AB...", ".CD...", ".EF...", "......"}},
      {"quarter turn about the top-left corner", 4, 1, 2, 3, 0, 0, 64,
       {"......", ".ECA..", ".FDB..", "......", "......"}},
      {"half turn about the top-left corner", 3, 4, 2, 3, 0, 0, 128,
       {"......", ".FE...", ".DC...", ".BA...", "......"}},
      {"three quarters", 1, 3, 2, 3, 0, 0, 192, {"......", ".BDF..", ".ACE..", "......", "......"}},
      {"a full turn is none", 1, 1, 2, 3, 0, 0, 256, {"......", ".AB...", ".CD...", ".EF...", "......"}},
      {"negative angle wraps", 1, 3, 2, 3, 0, 0, -64, {"......", ".BDF..", ".ACE..", "......", "......"}},
      {"quarter turn about the centre, scaled twice", 3, 2, 4, 6, 0.5, 0.5, 64,
       {"EECCAA", "EECCAA", "FFDDBB", "FFDDBB", "......"}},
      {"cut at the screen's edges", 2, -1, 2, 3, 0, 0, 64, {"DB....", "......", "......", "......", "......"}},
  };
  const TPictureList list = ListOf({"AB", "CD", "EF"});
  for (const TCase& c : cases) {
    TSurface screen = Screen(6, 5);
    DrawRotated(screen, list, 0, c.x, c.y, c.w, c.h, c.cx, c.cy, c.angle);
    EXPECT_EQ(ToGrid(screen), c.expected) << c.what;
  }
}

// The two 'x' pixels of kSmall must stay background after the turn, just as they do in a plain
// draw.
TEST(DrawRotated, LeavesOutTheKey) {
  const TPictureList list = ListOf(kSmall);
  TSurface screen = Screen(4, 4);
  DrawRotated(screen, list, 0, 3, 0, 3, 2, 0, 0, 64);
  EXPECT_EQ(ToGrid(screen), (TGrid{"..A.", ".CB.", ".D..", "...."}));
}

// The colours are packed as 5 bits of red, 6 of green and 5 of blue. Alpha is clamped to 0..255.
// At 128, white over black gives 31*128/255 ≈ 15.6, rounded to 16, and 63*128/255 ≈ 31.6, rounded
// to 32.
TEST(DrawBlended, AlphaBoundsAndBlending) {
  const TColor16 white = colours::White;
  TPictureList list;
  list.Add(TPicture{TSurface(2, 2, white), kKey});
  struct TCase {
    const char* what;
    int32_t alpha;
    TColor16 expected;
  };
  const TCase cases[] = {
      {"zero draws nothing", 0, colours::Black},
      {"below zero draws nothing", -40, colours::Black},
      {"half", 128, TColor16((16 << 11) | (32 << 5) | 16)},
      {"full", 255, white},
      {"beyond full", 1000, white},
  };
  for (const TCase& c : cases) {
    TSurface a(2, 2, colours::Black), b(2, 2, colours::Black);
    DrawRotatedAlpha(a, list, 0, 0, 0, 2, 2, 0, 0, 0, c.alpha);
    DrawWavyAlpha(b, list, 0, 0, 0, 2, 2, 0, 10, 0, c.alpha);
    for (const TSurface* s : {&a, &b})
      for (int32_t y = 0; y < 2; ++y)
        for (int32_t x = 0; x < 2; ++x) EXPECT_EQ(s->Pixel(x, y), c.expected) << c.what;
  }
}

// Alpha 255 must give the same pixels as the unblended turn. Alpha 100 must leave pixels outside
// the shape untouched, and blend inside it to a colour that is neither the background nor the
// plain colour.
TEST(DrawBlended, AlphaDrawingKeepsTheShapeOfTheUnblendedOne) {
  const TPictureList list = ListOf({"AB", "CD", "EF"});
  TSurface plain = Screen(6, 5), full = Screen(6, 5);
  DrawRotated(plain, list, 0, 4, 1, 2, 3, 0, 0, 64);
  DrawRotatedAlpha(full, list, 0, 4, 1, 2, 3, 0, 0, 64, 255);
  EXPECT_EQ(ToGrid(full), ToGrid(plain));
  TSurface half = Screen(6, 5);
  DrawRotatedAlpha(half, list, 0, 4, 1, 2, 3, 0, 0, 64, 100);
  EXPECT_EQ(half.Pixel(0, 0), kBackground);
  EXPECT_NE(half.Pixel(1, 1), kBackground);
  EXPECT_NE(half.Pixel(1, 1), plain.Pixel(1, 1));
}

// src is (20, 40, 4) and below is (20, 10, 30). At full alpha, red 40 and blue 34 are capped at 31
// while green reaches 50. At 128, the additions are 10, 20 and 2, which gives (30, 30, 32), and
// the blue is capped at 31.
TEST(DrawWavyAdd, AddsScaledColoursAndSaturatesPerChannel) {
  const TColor16 src = TColor16((20 << 11) | (40 << 5) | 4);
  const TColor16 below = TColor16((20 << 11) | (10 << 5) | 30);
  TPictureList list;
  TPicture picture{TSurface(2, 1, src), kKey};
  picture.image.SetPixel(1, 0, kKey);
  list.Add(picture);
  struct TCase {
    const char* what;
    int32_t alpha;
    TColor16 expected;
  };
  const TCase cases[] = {
      {"full: red and blue stop at their brightest", 255, TColor16((31 << 11) | (50 << 5) | 31)},
      {"beyond full counts as full", 999, TColor16((31 << 11) | (50 << 5) | 31)},
      {"half of the colour added", 128, TColor16((30 << 11) | (30 << 5) | 31)},
      {"zero adds nothing", 0, below},
      {"below zero adds nothing", -1, below},
  };
  for (const TCase& c : cases) {
    TSurface screen(2, 1, below);
    DrawWavyAdd(screen, list, 0, 0, 0, 2, 1, 0, 10, 0, c.alpha);
    EXPECT_EQ(screen.Pixel(0, 0), c.expected) << c.what;
    EXPECT_EQ(screen.Pixel(1, 0), below) << c.what << ": the key is left out";
  }
}

// A backdrop hides what is below it only where it has pixels of its own over
// the whole surface; a change of its list is seen at once.
TEST(CoversSurface, OnlyAPictureWithoutHolesOverTheWholeSurface) {
  // Each picture is tested against a surface 2 wide and 3 high. Pixels beyond that size do not
  // count, so a key pixel in the third column still covers.
  const struct {
    const char* name;
    TGrid picture;
    bool covers;
  } cases[] = {
      {"opaque, the surface's size", {"AB", "CD", "EF"}, true},
      {"larger than the surface", {"ABC", "DEF", "ABC", "DEF"}, true},
      {"a transparent pixel", {"AB", "CD", "xF"}, false},
      {"a transparent pixel outside the surface", {"ABx", "CDx", "EFx"}, true},
      {"narrower", {"A", "C", "E"}, false},
      {"shorter", {"AB", "CD"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TPictureList list;
    list.Add({FromGrid(c.picture), kKey});
    EXPECT_EQ(CoversSurface(list, 0, 2, 3), c.covers);
    EXPECT_FALSE(CoversSurface(list, 1, 2, 3)) << "a picture the list does not hold";
  }
  TPictureList list;
  list.Add({FromGrid({"AB", "CD", "EF"}), kKey});
  EXPECT_TRUE(CoversSurface(list, 0, 2, 3));
  // Set replaces picture 0 with one that has a key pixel inside the surface, and the very next
  // call must answer false.
  list.Set(0, {FromGrid({"AB", "xD", "EF"}), kKey});
  EXPECT_FALSE(CoversSurface(list, 0, 2, 3));
}
