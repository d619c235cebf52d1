// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_coverage.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Coverage from a character grid: '#' full, '+' half, '.' none.
TCoverage Coverage(const std::vector<std::string>& rows) {
  TCoverage c;
  c.height = int32_t(rows.size());
  // Width comes from the first row, so the grid must not be empty and every row must be as wide.
  // Alpha is stored row by row.
  c.width = int32_t(rows[0].size());
  for (const std::string& row : rows)
    for (char ch : row) c.alpha.push_back(ch == '#' ? 255 : ch == '+' ? 128 : 0);
  return c;
}

constexpr TColor16 kBelow = colours::Black;
constexpr TColor16 kText = colours::White;
constexpr TColor16 kHalf = Rgb(132, 130, 132);  // white over black at 128/255, rounded

// The surface as a grid: 'W' text colour, '.' untouched, 'h' half way, '?' other.
std::vector<std::string> Grid(const TSurface& s) {
  std::vector<std::string> rows;
  for (int32_t y = 0; y < s.Height(); ++y) {
    std::string row;
    for (int32_t x = 0; x < s.Width(); ++x) {
      const TColor16 c = s.Pixel(x, y);
      // Any colour other than the three expected ones shows as '?', so a wrong blend shows plainly
      // in the grid comparison.
      row += c == kText ? 'W' : c == kBelow ? '.' : c == kHalf ? 'h' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

// Two rows of three: full, half and empty on top, then empty and two full. Drawn, these give 'W',
// 'h' and untouched pixels.
const std::vector<std::string> kLetter = {
    "#+.",
    ".##",
};

struct TPlaceCase {
  const char* what;
  int32_t x, y;
  std::vector<std::string> expected;
};

// Lets gtest name a failing parameter by its description instead of printing its raw bytes.
void PrintTo(const TPlaceCase& c, std::ostream* os) { *os << c.what; }

class BlendCoverageTest : public testing::TestWithParam<TPlaceCase> {};

TEST_P(BlendCoverageTest, DrawsOnlyCoveredPixelsInsideTheSurface) {
  const TPlaceCase& c = GetParam();
  TSurface s(4, 3, kBelow);
  // White is blended onto black, so a half-covered pixel lands exactly on kHalf.
  BlendCoverage(s, c.x, c.y, Coverage(kLetter), kText);
  EXPECT_EQ(Grid(s), c.expected) << c.what;
}

// Example: at x -1 the letter's first column falls off. Row 0 keeps only '+' at column 0 ('h'),
// and row 1 keeps '##' at columns 0 and 1.
INSTANTIATE_TEST_SUITE_P(
    Places, BlendCoverageTest,
    testing::Values(
        TPlaceCase{"inside", 1, 1, {"....", ".Wh.", "..WW"}},
        TPlaceCase{"at the corner", 0, 0, {"Wh..", ".WW.", "...."}},
        TPlaceCase{"cut on the left", -1, 0, {"h...", "WW..", "...."}},
        TPlaceCase{"cut at the top", 0, -1, {".WW.", "....", "...."}},
        TPlaceCase{"cut on the right", 3, 0, {"...W", "....", "...."}},
        TPlaceCase{"cut at the bottom", 2, 2, {"....", "....", "..Wh"}},
        TPlaceCase{"left of the surface", -3, 0, {"....", "....", "...."}},
        TPlaceCase{"right of the surface", 4, 0, {"....", "....", "...."}},
        TPlaceCase{"below the surface", 0, 3, {"....", "....", "...."}},
        TPlaceCase{"above the surface", 0, -2, {"....", "....", "...."}}));

TEST(BlendColour, EndsAndMiddle) {
  // Opacity 0 must return the lower colour unchanged and 255 the upper one exactly, with no
  // rounding drift at either end.
  const TColor16 below = Rgb(255, 0, 64), over = Rgb(0, 255, 192);
  EXPECT_EQ(BlendColour(below, over, 0), below);
  EXPECT_EQ(BlendColour(below, over, 255), over);
  const TColor16 half = BlendColour(below, over, 128);
  // Each channel lands half way, whichever way it moves.
  EXPECT_EQ(half >> 11, 15);         // red 31 -> 0
  EXPECT_EQ((half >> 5) & 63, 32);   // green 0 -> 63
  EXPECT_EQ(half & 31, 16);          // blue 8 -> 24
}

TEST(BlendColour, RoundsTheSameWayUpAndDown) {
  const TColor16 dark = Rgb(0, 0, 0), light = Rgb(255, 255, 255);
  // Every one of the 256 opacities is checked, so rounding that differs by direction shows up at
  // some value.
  for (int a = 0; a <= 255; ++a) {
    const TColor16 up = BlendColour(dark, light, uint8_t(a));
    const TColor16 down = BlendColour(light, dark, uint8_t(a));
    // Up and down at the same opacity are mirror images: each channel of one
    // plus the other's gives the channel's full value.
    EXPECT_EQ((up >> 11) + (down >> 11), 31) << a;
    EXPECT_EQ(((up >> 5) & 63) + ((down >> 5) & 63), 63) << a;
    EXPECT_EQ((up & 31) + (down & 31), 31) << a;
  }
}

// Rows given as strings, '#' inked and '.' not, each one pixel wide per
// character.
TCoverage Rows(const std::vector<std::string>& rows) {
  TCoverage c;
  c.height = int32_t(rows.size());
  // Unlike Coverage, an empty row list is accepted here and gives a zero-sized coverage.
  c.width = rows.empty() ? 0 : int32_t(rows[0].size());
  for (const std::string& row : rows)
    for (char ch : row) c.alpha.push_back(ch == '#' ? 200 : ch == '-' ? 1 : 0);
  return c;
}

TEST(EmptyRowsBelowTopInk, CountsTheRowsBetweenADotAndItsLetter) {
  const struct {
    const char* what;
    std::vector<std::string> rows;
    int32_t empty;
  } cases[] = {
      {"a dot two rows above its stem", {"...", ".#.", "...", "...", ".#.", ".#."}, 2},
      {"a dot one row above", {".#.", "...", ".#."}, 1},
      {"a dot touching its stem", {".#.", ".#.", ".#."}, 0},
      {"the faintest ink joins them", {".#.", "..-", ".#."}, 0},
      {"a dot beside the stem's top joins it", {"#..", "..#", "..#"}, 0},
      {"one piece only", {"...", ".#.", ".#.", "..."}, 0},
      {"no ink", {"...", "..."}, 0},
  };
  // Each case carries its description, so a failing count says which layout broke. The count is 0
  // when there is no gap, only one piece or no ink.
  for (const auto& c : cases) EXPECT_EQ(EmptyRowsBelowTopInk(Rows(c.rows)), c.empty) << c.what;
}

}  // namespace
