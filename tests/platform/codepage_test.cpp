// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "platform/codepage.h"

TEST(Codepage, EveryLithuanianLetterHasItsBalticByteAndComesBack) {
  struct TLetter {
    const char* utf8;
    uint8_t byte;
  };
  const TLetter letters[] = {
      {"Ą", 0xC0}, {"Č", 0xC8}, {"Ę", 0xC6}, {"Ė", 0xCB}, {"Į", 0xC1}, {"Š", 0xD0},
      {"Ų", 0xD8}, {"Ū", 0xDB}, {"Ž", 0xDE}, {"ą", 0xE0}, {"č", 0xE8}, {"ę", 0xE6},
      {"ė", 0xEB}, {"į", 0xE1}, {"š", 0xF0}, {"ų", 0xF8}, {"ū", 0xFB}, {"ž", 0xFE},
  };
  for (const TLetter& l : letters) {
    const std::string stored = Utf8ToCp1257(l.utf8);
    // ASSERT rather than EXPECT ends the test on a wrong length, so stored[0] is never read from
    // an empty string.
    ASSERT_EQ(stored.size(), 1u) << l.utf8;
    EXPECT_EQ(uint8_t(stored[0]), l.byte) << l.utf8;
    EXPECT_EQ(Cp1257ToUtf8(stored), l.utf8);
    EXPECT_TRUE(FitsCp1257(l.utf8)) << l.utf8;
  }
}

TEST(Codepage, EveryByteSurvivesARoundTrip) {
  std::string all;
  // Bytes 1 to 255 go in, once each; byte zero is left out of the string.
  for (int b = 1; b < 256; ++b) all += char(b);
  const std::string utf8 = Cp1257ToUtf8(all);
  EXPECT_TRUE(FitsCp1257(utf8));
  // Converting there and back must give the same 255 bytes in the same order.
  EXPECT_EQ(Utf8ToCp1257(utf8), all);
}

TEST(Codepage, TextsOfTheGameAndCharactersOutsideThePage) {
  EXPECT_EQ(Utf8ToCp1257("Įveskite ekrano plotį"), "\xC1veskite ekrano plot\xE1");
  EXPECT_EQ(Cp1257ToUtf8("Pauz\xEB"), "Pauzė");
  EXPECT_EQ(Cp1257ToUtf8("\x80 \xA0"), "€ \u00A0");
  // Letters the Baltic page lacks become '?', one per character.
  EXPECT_EQ(Utf8ToCp1257("aДb😀c"), "a?b?c");
  EXPECT_FALSE(FitsCp1257("Ąčф"));
  // Broken UTF-8: a lone continuation byte, a cut sequence, an overlong form.
  EXPECT_EQ(Utf8ToCp1257("a\x80z"), "a?z");
  EXPECT_EQ(Utf8ToCp1257("x\xC4"), "x?");
  // An overlong form is not one character: each of its two bytes becomes its own '?'.
  EXPECT_EQ(Utf8ToCp1257("\xC0\xB1"), "??");
  EXPECT_FALSE(FitsCp1257("\xC4"));
  EXPECT_TRUE(FitsCp1257(""));
}
