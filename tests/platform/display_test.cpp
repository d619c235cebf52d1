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
  TDXDraw draw;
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
  TDXDraw draw;
  draw.Flip();
  draw.Flip();
  const int32_t presents = platform.presents;
  draw.Reshow();
  EXPECT_EQ(platform.presents, presents + 1);
  EXPECT_EQ(platform.told.size(), 1u);
  draw.Flip();
  EXPECT_EQ(platform.told.size(), 2u);
}
