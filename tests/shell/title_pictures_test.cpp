// SPDX-License-Identifier: GPL-3.0-or-later
// The title's own pictures: held while the title shows, let go when it is
// left, read again when it shows again; an item's glow frames made when the
// pointer first highlights it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/files.h"
#include "shell/main_form.h"
#include "shell/screens.h"
#include "support/test_support.h"

namespace {

class TitlePictures : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWorld();
    MakeGameFolder();
    StartGame();
    h.ClearRecord();
  }

  // The title frame a tick draws at a given moment of its animation.
  TSurface TitleFrame(uint32_t now, int32_t counter, int32_t hover) {
    h.now = now;
    Main.title.animCounter = counter;
    Main.title.hoverItem = hover;
    Main.title.Tick();
    return Main.display.Surface;
  }

  THeadlessPlatform& h = Headless();
};

bool Same(const TSurface& a, const TSurface& b) {
  return a.Width() == b.Width() && a.Height() == b.Height() &&
         std::equal(a.Pixels(), a.Pixels() + size_t(a.Width()) * size_t(a.Height()), b.Pixels());
}

}  // namespace

TEST_F(TitlePictures, AnItemGlowsFromItsFirstHighlight) {
  ASSERT_EQ(Main.MenuPictures.Count(), 67);
  for (int32_t frame = 7; frame < 17; ++frame) EXPECT_GT(Main.MenuPictures.Width(frame), 0) << "logo frame " << frame;
  for (int32_t frame = 17; frame < 67; ++frame) EXPECT_EQ(Main.MenuPictures.Width(frame), 0) << frame;
  Main.ScreenMouseMove(400, 350);  // item 3
  Ticks(1);
  for (int32_t frame = 17; frame < 67; ++frame)
    EXPECT_EQ(Main.MenuPictures.Width(frame) > 0, frame >= 37 && frame < 47) << frame;
}

// Of the four backdrops only those the title screen showing draws are held:
// the menu's at start, the game-over picture and its overlay after a game
// over, the menu's again when the title goes back to its menu; each drawn
// as the whole list would draw it.
TEST_F(TitlePictures, OnlyTheBackdropsTheTitleDrawsAreHeld) {
  TPictureList whole;
  whole.LoadFromFile(GamePath("Image\\desk.dxg"));
  ASSERT_EQ(whole.Count(), 4);
  auto held = [&] {
    std::string which;
    for (int32_t i = 0; i < Main.Backdrops.Count(); ++i) which += Main.Backdrops.Width(i) > 0 ? '1' : '0';
    return which;
  };
  EXPECT_EQ(held(), "1000");
  const struct {
    uint8_t screen;
    int32_t counter;
    const char* held;
  } cases[] = {{1, 10, "0101"}, {2, 10, "0010"}, {0, 10, "1000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.screen));
    Main.title.shows = TTitleShows::Kind(c.screen);
    const TSurface frame = TitleFrame(50000, c.counter, 0);
    EXPECT_EQ(held(), c.held);
    if (c.screen != 0) EXPECT_TRUE(Same(frame, whole[c.screen].image));
  }
  EXPECT_TRUE(h.dialogsAsked.empty());
}

// Every other screen shows without the title's pictures, and the title
// shown again draws what it drew before, glowing items too.
TEST_F(TitlePictures, LetGoWhenTheTitleIsLeftAndReadAgainTheSame) {
  for (const TScreen away : {TScreen::Options, TScreen::Info, TScreen::Editor, TScreen::Play}) {
    SCOPED_TRACE(int(away));
    SwitchScreen(TScreen::Title);
    const TSurface plain = TitleFrame(50000, 30, 0);
    const TSurface glowing = TitleFrame(50400, 31, 2);
    SwitchScreen(away);
    EXPECT_EQ(Main.Backdrops.Count(), 0);
    EXPECT_EQ(Main.MenuPictures.Count(), 0);
    EXPECT_GT(Main.Figures.Count(), 0);
    SwitchScreen(TScreen::Title);
    EXPECT_EQ(Main.Backdrops.Count(), 4);
    EXPECT_EQ(Main.MenuPictures.Count(), 67);
    EXPECT_TRUE(Same(TitleFrame(50000, 30, 0), plain));
    EXPECT_TRUE(Same(TitleFrame(50400, 31, 2), glowing));
  }
  EXPECT_TRUE(h.dialogsAsked.empty());
}

// Lists put together by other means than the title's own reading are
// never let go (a test's flat pictures, say).
TEST_F(TitlePictures, ListsPutTogetherOtherwiseStay) {
  Main.Backdrops.Clear();
  Main.Backdrops.Add(TPicture{TSurface(800, 600, 7), 0});
  SwitchScreen(TScreen::Options);
  EXPECT_EQ(Main.Backdrops.Count(), 1);
  EXPECT_EQ(Main.MenuPictures.Count(), 0);
  SwitchScreen(TScreen::Title);
  EXPECT_EQ(Main.Backdrops.Count(), 1);
  EXPECT_EQ(Main.Backdrops[0].image.Pixel(5, 5), 7);
  EXPECT_EQ(Main.MenuPictures.Count(), 67);
}

// A file gone while the game ran is reported once when the title shows
// again; the title runs on without it.
TEST_F(TitlePictures, AFileGoneSinceStartUpIsReportedAndTheTitleGoesOn) {
  SwitchScreen(TScreen::Options);
  std::filesystem::remove(GamePath("Image/desk.dxg"));
  SwitchScreen(TScreen::Title);
  ASSERT_EQ(h.dialogsAsked.size(), 1u);
  EXPECT_NE(h.dialogsAsked[0].text.find("desk.dxg"), std::string::npos) << h.dialogsAsked[0].text;
  EXPECT_TRUE(Main.titleTimer.Enabled());
  EXPECT_FALSE(Application.Terminated());
  EXPECT_EQ(Main.Backdrops.Count(), 0);
  EXPECT_EQ(Main.MenuPictures.Count(), 67);
  Ticks(2);
  SwitchScreen(TScreen::Options);
  SwitchScreen(TScreen::Title);
  EXPECT_EQ(h.dialogsAsked.size(), 1u);
}

// A screen chosen that never starts leaves the title running: its next tick
// reads the pictures again and draws what it drew before.
TEST_F(TitlePictures, AChoiceThatNeverStartsLeavesTheTitleWhole) {
  const TSurface before = TitleFrame(50000, 30, 1);
  ChooseScreen(TScreen::Editor);
  EXPECT_EQ(Main.Backdrops.Count(), 0);
  ASSERT_TRUE(Main.titleTimer.Enabled());
  EXPECT_TRUE(Same(TitleFrame(50000, 30, 1), before));
  EXPECT_EQ(Main.Backdrops.Count(), 4);
  EXPECT_TRUE(h.dialogsAsked.empty());
}
