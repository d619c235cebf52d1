// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_fit.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/display.h"
#include "platform/draw_list.h"
#include "platform/messages.h"
#include "support/test_support.h"

namespace {

// A catalogue in use, as when the game speaks another language; the game's
// own words again when the test ends.
class FittedText : public ::testing::Test {
 protected:
  void SetUp() override {
    Headless();
    // Any catalogue will do: what counts is that one is in use.
    const std::string mo = std::string("\xde\x12\x04\x95", 4) + std::string(4, '\0') + std::string("\x01\0\0\0", 4) +
                           std::string("\x1c\0\0\0", 4) + std::string("\x24\0\0\0", 4) + std::string(8, '\0') +
                           std::string("\x02\0\0\0\x2c\0\0\0", 8) + std::string("\x03\0\0\0\x2f\0\0\0", 8) + "Ne" +
                           std::string(1, '\0') + "No!";
    ASSERT_EQ(UseCatalogue(mo), "");
    ASSERT_TRUE(CatalogueInUse());
  }
  void TearDown() override { UseNoCatalogue(); }
};

}  // namespace

TEST_F(FittedText, ATranslationTooWideForWhereItStandsIsWrittenSmaller) {
  THeadlessPlatform& h = Headless();
  const struct {
    int32_t x;
    int32_t length;  // in letters of the headless font, 2/3 of the size wide
    int32_t size;
    int32_t written;
  } cases[] = {
      {100, 40, 15, 15},   // 400 px in the 600 between the margins
      {100, 60, 15, 15},   // exactly 600
      {100, 61, 15, 14},   // one letter more: a size smaller
      {100, 90, 15, 10},   // 600 px at size 10
      {100, 300, 15, 6},   // never smaller than 6
      {300, 15, 20, 20},   // 200 px between margins of 300
      {300, 16, 20, 18},
      {-20, 61, 20, 20},   // starting left of the frame: up to its right edge
      {-20, 62, 20, 19},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("x " + std::to_string(c.x) + " letters " + std::to_string(c.length));
    const std::string text(size_t(c.length), 'a');
    EXPECT_EQ(FittedTextSize(c.x, text, c.size), c.written);
    TDrawList list;
    list.Text(c.x, 50, text, c.size, 0);
    TSurface frame(800, 600);
    h.ClearRecord();
    list.Draw(frame);
    ASSERT_EQ(h.texts.size(), 1u);
    EXPECT_EQ(h.texts[0].size, c.written);
    EXPECT_EQ(h.texts[0].x, c.x);
  }
  // The pause's writing too.
  TDisplay display;
  display.FontSize = 60;
  h.ClearRecord();
  display.TextOut(285, 270, std::string(20, 'a'));
  ASSERT_EQ(h.texts.size(), 1u);
  EXPECT_EQ(h.texts[0].size, 17);  // 230 px between margins of 285: 20 letters at 17 are 226
}

TEST(FittedTextInTheGamesOwnWords, NothingIsEverMadeSmaller) {
  THeadlessPlatform& h = Headless();
  UseNoCatalogue();
  const std::string text(300, 'a');
  EXPECT_EQ(FittedTextSize(100, text, 15), 15);
  TDrawList list;
  list.Text(100, 50, text, 15, 0);
  TSurface frame(800, 600);
  h.ClearRecord();
  list.Draw(frame);
  ASSERT_EQ(h.texts.size(), 1u);
  EXPECT_EQ(h.texts[0].size, 15);
}
