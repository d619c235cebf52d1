// SPDX-License-Identifier: GPL-3.0-or-later
// The flip tells the window only what it changed: the rows a screen drew
// anew, nothing for a frame equal to the last one, and the whole frame again
// once a dialog has been shown over it.
#include "platform/display.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_platform.h"

namespace {

// The headless back end, keeping what each flip said had changed.
class TRecordingPlatform : public THeadlessPlatform {
 public:
  std::vector<std::vector<TRect>> told;  // one entry per PresentChanged
  void PresentChanged(const TSurface& frame, const std::vector<TRect>& changed) override {
    told.push_back(changed);
    THeadlessPlatform::PresentChanged(frame, changed);
  }
};

class Display : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = Platform;
    Platform = &platform;
  }
  void TearDown() override { Platform = saved; }
  TPlatform* saved = nullptr;
  TRecordingPlatform platform;
};

}  // namespace

TEST_F(Display, AFlipSendsOnlyTheRowsItChanged) {
  TDisplay draw;
  draw.Fill(colours::Grey);
  draw.Flip();  // the first flip is sent whole
  EXPECT_TRUE(platform.told.empty());
  EXPECT_EQ(platform.presents, 1);

  draw.Flip();
  ASSERT_EQ(platform.told.size(), 1u);
  EXPECT_TRUE(platform.told[0].empty()) << "an unchanged frame changes nothing";

  draw.Surface.SetPixel(10, 123, colours::Yellow);
  draw.Flip();
  ASSERT_EQ(platform.told.size(), 2u);
  ASSERT_EQ(platform.told[1].size(), 1u);
  const TRect r = platform.told[1][0];
  EXPECT_EQ(r.top, 123);
  EXPECT_EQ(r.bottom, 124);
  EXPECT_EQ(r.left, 10);
  EXPECT_EQ(r.right, 11);
  EXPECT_EQ(platform.lastPresented.Pixel(10, 123), colours::Yellow);
  EXPECT_EQ(draw.LastFrame().Pixel(10, 123), colours::Yellow);
  EXPECT_EQ(draw.Flips(), 3u);
}

// Reshown (the window was uncovered, a dialog closed), the frame goes whole,
// and the next flip again sends only its changes.
TEST_F(Display, AReshowSendsTheWholeFrame) {
  TDisplay draw;
  draw.Flip();
  draw.Flip();
  const int32_t presents = platform.presents;
  draw.Reshow();
  EXPECT_EQ(platform.presents, presents + 1);
  EXPECT_EQ(platform.told.size(), 1u);
  draw.Flip();
  EXPECT_EQ(platform.told.size(), 2u);
}

namespace {

TPictureList OnePicture() {
  TPictureList list;
  TPicture p{TSurface(20, 10, colours::Red), colours::Black};
  list.Add(std::move(p));
  return list;
}

void PutFrame(TDisplay& draw, const TPictureList& pictures, int32_t x) {
  TDrawList& frame = draw.StartFrame();
  frame.FillRect({0, 0, TDisplay::kWidth, TDisplay::kHeight}, colours::Grey);
  frame.Picture(pictures, 0, x, 300);
}

}  // namespace

// A frame given as a list: the same list again sends nothing, a picture that
// moved sends the box of its old and new place, and the back surface always
// holds the whole frame.
TEST_F(Display, AListFrameSendsOnlyWhereTheListChanged) {
  const TPictureList pictures = OnePicture();
  TDisplay draw;
  draw.Flip();
  PutFrame(draw, pictures, 100);
  draw.FlipFrame();  // after a plain flip, drawn and compared whole
  ASSERT_EQ(platform.told.size(), 1u);
  EXPECT_EQ(draw.LastFrame().Pixel(100, 300), colours::Red);

  PutFrame(draw, pictures, 100);
  draw.FlipFrame();
  ASSERT_EQ(platform.told.size(), 2u);
  EXPECT_TRUE(platform.told[1].empty());

  PutFrame(draw, pictures, 104);
  draw.FlipFrame();
  ASSERT_EQ(platform.told.size(), 3u);
  ASSERT_EQ(platform.told[2].size(), 1u);
  EXPECT_EQ(platform.told[2][0], (TRect{100, 300, 124, 310}));
  EXPECT_EQ(draw.LastFrame().Pixel(100, 300), colours::Grey);
  EXPECT_EQ(draw.LastFrame().Pixel(123, 309), colours::Red);
  EXPECT_EQ(draw.Surface.Pixel(103, 305), colours::Grey);
  EXPECT_EQ(draw.Flips(), 4u);
}

// Another screen's flip in between leaves other pixels on the back surface:
// the next list frame is drawn whole, not only where its list changed.
TEST_F(Display, AListFrameAfterAnotherFlipIsDrawnWhole) {
  const TPictureList pictures = OnePicture();
  TDisplay draw;
  PutFrame(draw, pictures, 100);
  draw.FlipFrame();
  draw.Fill(colours::Yellow);
  draw.Flip();
  PutFrame(draw, pictures, 100);
  draw.FlipFrame();
  EXPECT_EQ(draw.LastFrame().Pixel(0, 0), colours::Grey);
  EXPECT_EQ(draw.LastFrame().Pixel(799, 599), colours::Grey);
  EXPECT_EQ(draw.LastFrame().Pixel(110, 305), colours::Red);
}

// A screen that knows where it drew hands those boxes over: they are sent as
// given (cut to the frame), and the frame shown takes their pixels.
TEST_F(Display, AFlipOfKnownChangesSendsThoseBoxes) {
  TDisplay draw;
  draw.Flip();
  draw.Surface.FillRect({790, 10, 800, 20}, colours::Lime);
  draw.FlipChanged({{790, 10, 820, 20}});
  ASSERT_EQ(platform.told.size(), 1u);
  EXPECT_EQ(platform.told[0], (std::vector<TRect>{{790, 10, 800, 20}}));
  EXPECT_EQ(draw.LastFrame().Pixel(799, 19), colours::Lime);
  draw.FlipChanged({});
  ASSERT_EQ(platform.told.size(), 2u);
  EXPECT_TRUE(platform.told[1].empty());
  EXPECT_EQ(draw.Flips(), 3u);
}
