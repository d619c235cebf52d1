// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/surface.h"

TEST(Surface, RectanglesAreClippedAndExclusiveAtRightAndBottom) {
  TSurface s(4, 3, 0);
  // Clipped to the 4x3 surface, this rectangle fills only columns 0 and 1 of rows 1 and 2.
  s.FillRect({-2, 1, 2, 10}, 7);
  EXPECT_EQ(s.Pixel(0, 0), 0);
  EXPECT_EQ(s.Pixel(0, 1), 7);
  EXPECT_EQ(s.Pixel(1, 2), 7);
  EXPECT_EQ(s.Pixel(2, 1), 0);
  s.Fill(0);
  // Only the border pixels of the frame take colour.
  s.FrameRect({0, 0, 3, 3}, 5);
  EXPECT_EQ(s.Pixel(0, 0), 5);
  EXPECT_EQ(s.Pixel(2, 2), 5);
  EXPECT_EQ(s.Pixel(1, 1), 0);
  EXPECT_EQ(s.Pixel(3, 0), 0);
}
