// SPDX-License-Identifier: GPL-3.0-or-later
// The picture in a window of any size: its shape kept with bars, whole-number
// scales when they fill most of the window, smooth ones otherwise, the
// pointer mapped back to picture pixels, and the pixels put where they belong.
#include "platform/viewport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

uint32_t To32(TColor16 c) { return (uint32_t(RedOf(c)) << 16) | (uint32_t(GreenOf(c)) << 8) | BlueOf(c); }

}  // namespace

TEST(Viewport, FitKeepsTheShapeAndPrefersWholeScales) {
  const struct {
    int32_t w, h;
    TViewport expected;
  } cases[] = {
      {800, 600, {0, 0, 800, 600, 1}},
      {1600, 1200, {0, 0, 1600, 1200, 2}},
      {1920, 1080, {240, 0, 1440, 1080, 0}},  // 2x would be 1600 wide: too tall
      {1700, 1250, {50, 25, 1600, 1200, 2}},  // 2x fills most of it
      {1024, 768, {0, 0, 1024, 768, 0}},      // 1x would leave a wide frame
      {400, 600, {0, 150, 400, 300, 0}},      // smaller than the picture
      {830, 620, {15, 10, 800, 600, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    EXPECT_EQ(TViewport::Fit(c.w, c.h, 800, 600), c.expected);
  }
  EXPECT_TRUE(TViewport::Fit(1600, 1200, 800, 600).CoversWindow(1600, 1200));
  EXPECT_FALSE(TViewport::Fit(1920, 1080, 800, 600).CoversWindow(1920, 1080));
}

TEST(Viewport, ThePointerAnswersInPicturePixels) {
  const TViewport full = TViewport::Fit(1920, 1080, 800, 600);
  int32_t x = 0, y = 0;
  full.ToPicture(240 + 720, 540, 800, 600, x, y);
  EXPECT_EQ(x, 400);
  EXPECT_EQ(y, 300);
  full.ToPicture(0, 0, 800, 600, x, y);  // on the bar left of the picture
  EXPECT_LT(x, 0);
  const TViewport twice = TViewport::Fit(1600, 1200, 800, 600);
  twice.ToPicture(1599, 1199, 800, 600, x, y);
  EXPECT_EQ(x, 799);
  EXPECT_EQ(y, 599);
}

// A whole scale puts every picture pixel as an n x n block, only for the
// changed rectangle; the rest of the window is left as it was.
TEST(Viewport, WholeScalePutsBlocksOfTheChangedRectangleOnly) {
  TSurface picture(4, 3, colours::Black);
  picture.SetPixel(1, 1, colours::Red);
  picture.SetPixel(2, 1, colours::Lime);
  const TViewport view = TViewport::Fit(8, 6, 4, 3);
  ASSERT_EQ(view.scale, 2);
  std::vector<uint32_t> window(8 * 6, 0xABCDEF);
  const TRect put = PutPicture(picture, {1, 1, 3, 2}, view, window.data(), 8);
  EXPECT_EQ(put.left, 2);
  EXPECT_EQ(put.top, 2);
  EXPECT_EQ(put.right, 6);
  EXPECT_EQ(put.bottom, 4);
  for (int32_t y = 0; y < 6; ++y)
    for (int32_t x = 0; x < 8; ++x) {
      uint32_t expected = 0xABCDEF;
      if (y >= 2 && y < 4 && x >= 2 && x < 4) expected = To32(colours::Red);
      if (y >= 2 && y < 4 && x >= 4 && x < 6) expected = To32(colours::Lime);
      EXPECT_EQ(window[size_t(y * 8 + x)], expected) << x << "," << y;
    }
}

// Smoothly scaled, a picture of one colour stays that colour everywhere, and
// a changed row redraws only the window rows that read it; bars are black.
TEST(Viewport, SmoothScaleAndBars) {
  TSurface picture(800, 600, colours::Olive);
  const TViewport view = TViewport::Fit(1000, 700, 800, 600);
  ASSERT_EQ(view.scale, 0);
  std::vector<uint32_t> window(1000 * 700, 0x123456);
  PutBars(view, 1000, 700, window.data(), 1000);
  const TRect put = PutPicture(picture, {0, 300, 800, 301}, view, window.data(), 1000);
  EXPECT_GT(put.top, view.y + 300 * view.height / 600 - 3);
  EXPECT_LT(put.bottom, view.y + 301 * view.height / 600 + 3);
  EXPECT_EQ(window[size_t(350 * 1000 + 500)], To32(colours::Olive));
  EXPECT_EQ(window[size_t(350 * 1000 + view.x - 1)], 0u);  // the bar
  EXPECT_EQ(window[size_t(10 * 1000 + 500)], 0x123456u);   // a row that reads no changed row
}

// Smoothly scaled, each window pixel lies between its four nearest picture
// pixels, weighted by distance, to within rounding.
TEST(Viewport, SmoothScaleBlendsTheFourNearestPixels) {
  TSurface picture(8, 6);
  for (int32_t y = 0; y < 6; ++y)
    for (int32_t x = 0; x < 8; ++x) picture.SetPixel(x, y, Rgb(uint8_t(x * 31), uint8_t(y * 45), uint8_t((x * y * 17) & 255)));
  const TViewport view = TViewport::Fit(13, 9, 8, 6);
  ASSERT_EQ(view.scale, 0);
  std::vector<uint32_t> window(13 * 9, 0);
  PutPicture(picture, {0, 0, 8, 6}, view, window.data(), 13);
  auto channel = [](uint32_t c, int shift) { return double((c >> shift) & 255); };
  for (int32_t y = 0; y < view.height; ++y)
    for (int32_t x = 0; x < view.width; ++x) {
      const double sx = std::clamp((x + 0.5) * 8 / view.width - 0.5, 0.0, 7.0);
      const double sy = std::clamp((y + 0.5) * 6 / view.height - 0.5, 0.0, 5.0);
      const int32_t x0 = std::min(int32_t(sx), 6), y0 = std::min(int32_t(sy), 4);
      const double fx = sx - x0, fy = sy - y0;
      for (int shift : {0, 8, 16}) {
        auto at = [&](int32_t px, int32_t py) { return channel(To32(picture.Pixel(px, py)), shift); };
        const double expected = (at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx) * (1 - fy) +
                                (at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx) * fy;
        const uint32_t got = window[size_t((view.y + y) * 13 + view.x + x)];
        EXPECT_NEAR(channel(got, shift), expected, 3.0) << x << "," << y << " channel " << shift;
      }
    }
}
