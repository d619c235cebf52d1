// SPDX-License-Identifier: GPL-3.0-or-later
// The one switch between screens: one screen timer runs after every switch,
// and each screen brings its music and pointer.
#include "shell/screens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "shell/main_form.h"
#include "support/test_support.h"

namespace {

TTimer* const kTimers[] = {&Main.titleTimer, &Main.playTimer, &Main.editorTimer, &Main.optionsTimer, &Main.infoTimer};

int32_t TimersOn() {
  int32_t on = 0;
  for (const TTimer* t : kTimers) on += t->Enabled() ? 1 : 0;
  return on;
}

class Screens : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWorld();
    MakeGameFolder();
    StartGame();
    h.ClearRecord();
  }

  THeadlessPlatform& h = Headless();
};

}  // namespace

TEST_F(Screens, StartUpShowsTheTitle) {
  EXPECT_EQ(RunningScreen(), TScreen::Title);
  EXPECT_EQ(TimersOn(), 1);
  EXPECT_EQ(h.pointer, TPointer::Hand);
}

TEST_F(Screens, EachScreenRunsAloneWithItsMusicAndPointer) {
  const struct {
    TScreen screen;
    TTimer* timer;
    const char* music;
    TPointer pointer;  // after leaving the title, whose pointer is the hand
  } cases[] = {
      {TScreen::Play, &Main.playTimer, "Music/Game1.mid", TPointer::Hidden},
      {TScreen::Editor, &Main.editorTimer, "Music/Game2.mid", TPointer::Hidden},
      {TScreen::Options, &Main.optionsTimer, "Music/Options.mid", TPointer::Hand},
      {TScreen::Info, &Main.infoTimer, "Music/Info.mid", TPointer::Hidden},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.music);
    SwitchScreen(TScreen::Title);
    h.pointer = TPointer::Hand;
    h.ClearRecord();
    SwitchScreen(c.screen);
    EXPECT_EQ(RunningScreen(), c.screen);
    EXPECT_EQ(TimersOn(), 1);
    EXPECT_TRUE(c.timer->Enabled());
    EXPECT_EQ(Application.Hook(), c.timer);
    EXPECT_EQ(h.musicOpened, std::vector<std::string>{GamePath(c.music)});
    EXPECT_EQ(h.pointer, c.pointer);

    h.ClearRecord();
    SwitchScreen(TScreen::Title);
    EXPECT_EQ(RunningScreen(), TScreen::Title);
    EXPECT_EQ(TimersOn(), 1);
    EXPECT_EQ(Application.Hook(), &Main.titleTimer);
    EXPECT_EQ(h.musicOpened, std::vector<std::string>{GamePath("Music/Desktop.mid")});
    EXPECT_EQ(h.pointer, TPointer::Hand);
  }
}

// The options screen is opened over the title and shares its pointer: it
// neither sets one on the way in nor on the way out.
TEST_F(Screens, TheOptionsScreenLeavesThePointerAsItFindsIt) {
  h.pointer = TPointer::Hidden;
  SwitchScreen(TScreen::Options);
  EXPECT_EQ(h.pointer, TPointer::Hidden);
  SwitchScreen(TScreen::Title);
  EXPECT_EQ(h.pointer, TPointer::Hidden);
  SwitchScreen(TScreen::Info);
  EXPECT_EQ(h.pointer, TPointer::Hidden);
  SwitchScreen(TScreen::Title);
  EXPECT_EQ(h.pointer, TPointer::Hand);
}

// A chosen screen's music and pointer come at the choice; the title runs on
// until the screen starts, which then changes neither. A screen started
// again (the next room) keeps its music playing.
TEST_F(Screens, AChosenScreenStartsWithTheMusicAndPointerOfTheChoice) {
  ChooseScreen(TScreen::Editor);
  EXPECT_EQ(RunningScreen(), TScreen::Title);
  EXPECT_EQ(h.musicOpened, std::vector<std::string>{GamePath("Music/Game2.mid")});
  EXPECT_EQ(h.pointer, TPointer::Hidden);

  h.ClearRecord();
  StartScreen(TScreen::Editor);
  EXPECT_EQ(RunningScreen(), TScreen::Editor);
  EXPECT_EQ(TimersOn(), 1);
  EXPECT_EQ(Application.Hook(), &Main.editorTimer);
  EXPECT_TRUE(h.musicOpened.empty());
  EXPECT_EQ(h.pointer, TPointer::Hidden);

  StartScreen(TScreen::Play);
  StartScreen(TScreen::Play);
  EXPECT_EQ(RunningScreen(), TScreen::Play);
  EXPECT_EQ(TimersOn(), 1);
  EXPECT_TRUE(h.musicOpened.empty());
}

TEST_F(Screens, WithEveryTimerOffNoScreenRuns) {
  for (TTimer* t : kTimers) t->SetEnabled(false);
  EXPECT_EQ(RunningScreen(), TScreen::None);
  SwitchScreen(TScreen::Info);
  EXPECT_EQ(RunningScreen(), TScreen::Info);
  EXPECT_EQ(TimersOn(), 1);
}

// The keys go to the screen that runs and to no other: Enter steps the
// weapon in play, the tool in the editor and the page on the info screen,
// each without touching the others' choice.
TEST_F(Screens, AKeyGoesToTheRunningScreenOnly) {
  const struct {
    TScreen screen;
    int32_t weaponAfter, toolAfter, pageAfter;
  } cases[] = {
      {TScreen::Play, 3, 2, 4},
      {TScreen::Editor, 2, 3, 4},
      {TScreen::Info, 2, 2, 5},
      {TScreen::Options, 2, 2, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.screen));
    SwitchScreen(c.screen);
    Main.world.weapon = 2;
    Main.world.tool = 2;
    Main.info.page = 4;
    uint16_t key = vk::Return;
    Main.ScreenKeyDown(key, false);
    // Play steps its weapon in its next tick, on a small room whose one item
    // the hero does not reach.
    if (c.screen == TScreen::Play) {
      Main.world.roomWidth = 13, Main.world.roomHeight = 10;
      Main.world.itemCount = 1;
      Main.world.items[1] = TItem{9 * kBlock, 8 * kBlock, 0, 0};
      Main.play.Tick();
    }
    EXPECT_EQ(RunningScreen(), c.screen);
    EXPECT_EQ(Main.world.weapon, c.weaponAfter);
    EXPECT_EQ(Main.world.tool, c.toolAfter);
    EXPECT_EQ(Main.info.page, c.pageAfter);
  }
}

// Each clock ticks its own screen: the info screen's tick draws its page and
// moves the shared counter only on an animated page; the options screen's
// moves it every tick.
TEST_F(Screens, EachClockTicksItsOwnScreen) {
  SwitchScreen(TScreen::Info);
  ASSERT_EQ(Application.Hook(), &Main.infoTimer);
  Main.title.animCounter = 10;
  Application.Hook()->OnTimer();  // the credits page stands still
  EXPECT_EQ(Main.title.animCounter, 10);
  Main.info.page = 2;
  Application.Hook()->OnTimer();
  EXPECT_EQ(Main.title.animCounter, 11);

  SwitchScreen(TScreen::Options);
  ASSERT_EQ(Application.Hook(), &Main.optionsTimer);
  Application.Hook()->OnTimer();
  EXPECT_EQ(Main.title.animCounter, 12);
}

// A switch leaves the screen that ran and then enters the new one: the
// title lets its own pictures go when it is left and reads them when it is
// entered; the info screen starts at its first page on every visit.
TEST_F(Screens, ASwitchLeavesTheOldScreenAndEntersTheNew) {
  ASSERT_EQ(Main.Backdrops.Count(), 4);
  Main.info.page = 3;
  SwitchScreen(TScreen::Info);
  EXPECT_EQ(Main.Backdrops.Count(), 0);
  EXPECT_EQ(Main.info.page, 0);
  Main.info.page = 3;
  SwitchScreen(TScreen::Title);
  EXPECT_EQ(Main.Backdrops.Count(), 4);
  EXPECT_EQ(Main.info.page, 3);  // the info screen was left, not entered
}

// A click goes to the screen that runs: an item the title highlighted
// before it was left does nothing on the options screen, and an options row
// means nothing on the title.
TEST_F(Screens, AClickGoesToTheRunningScreenOnly) {
  Main.ScreenMouseMove(400, 195);  // title item 1, a new game
  ASSERT_EQ(Main.title.hoverItem, 1);
  SwitchScreen(TScreen::Options);
  Main.title.hoverItem = 1;
  Main.ScreenMouseDown(400, 195);
  EXPECT_EQ(RunningScreen(), TScreen::Options);
  EXPECT_TRUE(h.dialogsAsked.empty());

  SwitchScreen(TScreen::Title);
  Main.title.hoverItem = 0;  // no item under the pointer
  Main.world.settings.difficulty = 1;
  Main.ScreenMouseDown(150, 30);  // the first preset's row on the options screen
  EXPECT_EQ(Main.world.settings.difficulty, 1);
  EXPECT_EQ(RunningScreen(), TScreen::Title);
}
