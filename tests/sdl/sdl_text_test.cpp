// SPDX-License-Identifier: GPL-3.0-or-later
// Every Lithuanian letter is drawn whole at every size the screens use: its
// mark stands clear of the letter above it (the dot of "ė" and "į", the
// caron of "č", "š", "ž", the macron of "ū") and its ogonek hangs below it.
// Each letter is compared with the same letter without its mark, drawn the
// same way, white on black, as the game draws its texts.
#include "platform/sdl/sdl_text.h"
#include "platform/text_coverage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The sizes of the screens' texts: the side column's small numbers, the
// boxes, the options and info pages, the info titles and play numbers, and
// the pause text.
constexpr int32_t kSizes[] = {10, 12, 15, 20, 60};

// A pixel counts as ink when it is at least this bright (of 255): fainter
// ones do not read as part of a letter.
constexpr int kInk = 96;

enum TMark : uint8_t { Above = 1, Below = 2 };

struct TLetter {
  const char* letter;
  const char* base;  // the same letter without its mark
  uint8_t marks;
};

// "į" is set against the dotless "ı": its dot is a mark of its own.
const TLetter kLetters[] = {
    {"ą", "a", Below}, {"č", "c", Above}, {"ę", "e", Below}, {"ė", "e", Above},
    {"į", "ı", Above | Below}, {"š", "s", Above}, {"ų", "u", Below}, {"ū", "u", Above},
    {"ž", "z", Above},
    {"Ą", "A", Below}, {"Č", "C", Above}, {"Ę", "E", Below}, {"Ė", "E", Above},
    {"Į", "I", Below}, {"Š", "S", Above}, {"Ų", "U", Below}, {"Ū", "U", Above},
    {"Ž", "Z", Above},
};

// The rows of a text, drawn at (0, 0), that hold ink.
std::vector<bool> InkRows(TSdlText& text, const std::string& utf8, int32_t size) {
  TSurface s(200, 200, colours::Black);
  text.Draw(s, 0, 0, utf8, size, colours::White);
  std::vector<bool> rows(size_t(s.Height()), false);
  for (int32_t y = 0; y < s.Height(); ++y)
    for (int32_t x = 0; x < s.Width(); ++x) {
      const int green = (s.Pixel(x, y) >> 5) & 63;
      if (green * 255 / 63 >= kInk) rows[size_t(y)] = true;
    }
  return rows;
}

int32_t FirstInk(const std::vector<bool>& rows) {
  for (size_t y = 0; y < rows.size(); ++y)
    if (rows[y]) return int32_t(y);
  return -1;
}

int32_t LastInk(const std::vector<bool>& rows) {
  for (size_t y = rows.size(); y-- > 0;)
    if (rows[y]) return int32_t(y);
  return -1;
}

TEST(SdlText, EveryLithuanianLetterKeepsItsMarksAtEverySize) {
  TSdlText text;
  for (const int32_t size : kSizes)
    for (const TLetter& l : kLetters) {
      SCOPED_TRACE(testing::Message() << l.letter << " at size " << size);
      const std::vector<bool> letter = InkRows(text, l.letter, size);
      const std::vector<bool> base = InkRows(text, l.base, size);
      const int32_t top = FirstInk(base), bottom = LastInk(base);
      ASSERT_GE(top, 0) << "the font draws nothing";
      if (l.marks & Above) {
        // Ink above the bare letter, with an empty row between the two.
        EXPECT_LT(FirstInk(letter), top) << "no mark above";
        bool gap = false;
        for (int32_t y = FirstInk(letter); y < top && y >= 0; ++y)
          if (!letter[size_t(y)]) gap = true;
        EXPECT_TRUE(gap) << "the mark runs into the letter";
      }
      if (l.marks & Below) {
        EXPECT_GT(LastInk(letter), bottom) << "no ogonek below";
      }
    }
}

// What a letter drawn alone in white on black shows, as coverage: every
// pixel the letter touched counts, however faintly.
TCoverage Shown(TSdlText& text, const std::string& utf8, int32_t size) {
  TSurface s(200, 200, colours::Black);
  text.Draw(s, 0, 0, utf8, size, colours::White);
  TCoverage c;
  c.width = s.Width();
  c.height = s.Height();
  for (int32_t y = 0; y < s.Height(); ++y)
    for (int32_t x = 0; x < s.Width(); ++x) c.alpha.push_back(s.Pixel(x, y) != colours::Black ? 255 : 0);
  return c;
}

// The dot of i, į, j and ė stands apart from its letter at every size the
// screens use: at least one row between them is left wholly empty, so the
// letter never reads as a long stroke ("Pasirenkamas", "Neįmanoma" on the
// options screen).
TEST(SdlText, TheDotStandsApartFromItsLetterAtEverySize) {
  TSdlText text;
  for (const int32_t size : kSizes)
    for (const char* letter : {"i", "į", "j", "ė"}) {
      SCOPED_TRACE(testing::Message() << letter << " at size " << size);
      EXPECT_GE(EmptyRowsBelowTopInk(Shown(text, letter, size)), 1);
    }
}

}  // namespace
