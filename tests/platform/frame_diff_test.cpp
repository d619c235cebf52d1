// SPDX-License-Identifier: GPL-3.0-or-later
// The present path's choice of what to send: nothing for a frame equal to the
// one shown, the changed rows (narrowed to their changed columns) otherwise.
#include "platform/frame_diff.h"

#include <gtest/gtest.h>

namespace {

bool Same(const TRect& a, const TRect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

TEST(FrameDiff, AFirstFrameIsSentWhole) {
  TFrameDiff diff;
  const std::vector<TRect> changed = diff.Update(TSurface(800, 600, colours::Grey));
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_TRUE(Same(changed[0], {0, 0, 800, 600}));
}

TEST(FrameDiff, AnUnchangedFrameSendsNothing) {
  TFrameDiff diff;
  TSurface frame(800, 600, colours::Grey);
  diff.Update(frame);
  EXPECT_TRUE(diff.Update(frame).empty());
  EXPECT_TRUE(diff.Update(TSurface(800, 600, colours::Grey)).empty());
}

// A diff made as after a black frame: a black frame changes nothing, and a
// pixel drawn on one is the only change.
TEST(FrameDiff, ADiffStartingFromBlackSendsOnlyWhatIsNotBlack) {
  TFrameDiff diff(800, 600);
  EXPECT_EQ(diff.Shown().Width(), 800);
  EXPECT_EQ(diff.Shown().Pixel(799, 599), colours::Black);
  TSurface frame(800, 600, colours::Black);
  EXPECT_TRUE(diff.Update(frame).empty());
  frame.SetPixel(5, 7, colours::Yellow);
  const std::vector<TRect> changed = diff.Update(frame);
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_TRUE(Same(changed[0], {5, 7, 6, 8}));
}

TEST(FrameDiff, ChangedRowsReachTheWindowNarrowedToTheirColumns) {
  const struct {
    const char* what;
    std::vector<TRect> drawn;     // filled with a new colour
    std::vector<TRect> expected;  // what is sent
  } cases[] = {
      {"one pixel", {{5, 7, 6, 8}}, {{5, 7, 6, 8}}},
      {"last row, last column", {{799, 599, 800, 600}}, {{799, 599, 800, 600}}},
      {"two spots in one row", {{10, 3, 11, 4}, {700, 3, 701, 4}}, {{10, 3, 701, 4}}},
      {"close rows join", {{100, 10, 110, 20}, {50, 25, 60, 30}}, {{50, 10, 110, 30}}},
      {"distant rows stay apart", {{0, 0, 10, 2}, {0, 100, 800, 101}}, {{0, 0, 10, 2}, {0, 100, 800, 101}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TFrameDiff diff;
    TSurface frame(800, 600, colours::Black);
    diff.Update(frame);
    for (const TRect& r : c.drawn) frame.FillRect(r, colours::Yellow);
    const std::vector<TRect> changed = diff.Update(frame);
    ASSERT_EQ(changed.size(), c.expected.size());
    for (size_t i = 0; i < changed.size(); ++i)
      EXPECT_TRUE(Same(changed[i], c.expected[i]))
          << changed[i].left << "," << changed[i].top << "," << changed[i].right << "," << changed[i].bottom;
    // What was sent is now what the window shows: sent again, nothing.
    EXPECT_TRUE(diff.Update(frame).empty());
    EXPECT_EQ(diff.Shown().Pixel(c.drawn[0].left, c.drawn[0].top), colours::Yellow);
  }
}

// A window that lost its picture, or a frame of another size, gets it whole.
TEST(FrameDiff, ForgetOrANewSizeSendsTheWholeFrame) {
  TFrameDiff diff;
  TSurface frame(800, 600, colours::Black);
  diff.Update(frame);
  diff.Forget();
  ASSERT_EQ(diff.Update(frame).size(), 1u);
  const std::vector<TRect> changed = diff.Update(TSurface(400, 300, colours::Black));
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_TRUE(Same(changed[0], {0, 0, 400, 300}));
}

// Told which rows changed, the diff takes just those rows into the frame it
// keeps, and still sends a first frame whole.
TEST(FrameDiff, TakeCopiesOnlyTheRowsItIsTold) {
  TFrameDiff diff;
  TSurface frame(800, 600, colours::Black);
  EXPECT_EQ(diff.Take(frame, {}).size(), 1u);
  frame.FillRect({0, 10, 800, 12}, colours::Red);
  frame.SetPixel(5, 500, colours::Lime);
  const std::vector<TRect> told{{0, 10, 800, 12}};
  const std::vector<TRect> sent = diff.Take(frame, told);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(Same(sent[0], told[0]));
  EXPECT_EQ(diff.Shown().Pixel(400, 11), colours::Red);
  EXPECT_EQ(diff.Shown().Pixel(5, 500), colours::Black);
  // The row it was not told of is found by a full look.
  const std::vector<TRect> found = diff.Update(frame);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_TRUE(Same(found[0], {5, 500, 6, 501}));
}

// A screen that knows where it drew has only those boxes compared: changes
// in them are found and narrowed as in a whole frame, a pixel in two boxes is
// told once, and nothing outside them is looked at.
TEST(FrameDiff, OnlyTheBoxesGivenAreCompared) {
  TFrameDiff diff;
  TSurface frame(800, 600, colours::Grey);
  diff.Update(frame);
  frame.FillRect({110, 20, 130, 30}, colours::Red);  // inside both boxes
  frame.FillRect({500, 500, 510, 510}, colours::Red);  // outside every box
  const std::vector<TRect> told = diff.UpdateWithin(frame, {{100, 10, 200, 40}, {105, 15, 150, 35}, {790, 590, 900, 700}});
  ASSERT_EQ(told.size(), 1u);
  EXPECT_TRUE(Same(told[0], {110, 20, 130, 30}));
  EXPECT_EQ(diff.Shown().Pixel(115, 25), colours::Red);
  EXPECT_EQ(diff.Shown().Pixel(505, 505), colours::Grey) << "outside the boxes the frame shown stays";
}
