// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard on the screens that were the mouse's: the title menu's
// highlight stepped by Down and Up and chosen with Enter or Space, the
// options' rows marked, changed and chosen, the info pages turned both ways;
// and F1's help over every screen, which holds the screen still and is hidden
// by any key or a click that does nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "asset_names.h"
#include "platform/codepage.h"
#include "platform/event_queue.h"
#include "platform/messages.h"
#include "platform/random.h"
#include "rooms/room_file.h"
#include "shell/help_frame.h"
#include "shell/main_form.h"
#include "shell/screens.h"
#include "support/room_picture.h"
#include "support/scripted_run.h"
#include "support/temp_folder.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

class Keys : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWorld();
    MakeGameFolder();
    StartGame();
    Application.SetForm(&Main);
    h.ClearRecord();
  }
  void TearDown() override { Application.SetForm(nullptr); }

  // A key pressed (not a repeat), handled as the message loop handles it.
  void Press(uint16_t key) {
    h.KeyPress(key);
    Application.ProcessMessages();
  }
  void PressAll(std::initializer_list<uint16_t> keys) {
    for (uint16_t key : keys) Press(key);
  }
  // A key's automatic repeat.
  void Repeat(uint16_t key) {
    h.events.push_back(KeyDownEvent(key, false, true));
    Application.ProcessMessages();
  }
  size_t Sounds(int32_t sound) const { return size_t(std::count(h.soundsPlayed.begin(), h.soundsPlayed.end(), sound)); }
  bool TextShown(const std::string& text) const {
    return std::any_of(h.texts.begin(), h.texts.end(), [&](const TTextRecord& t) { return t.text == text; });
  }

  THeadlessPlatform& h = Headless();
};

// ---- the title menu ---------------------------------------------------------------

TEST_F(Keys, DownAndUpStepTheTitleHighlightRoundTheMenuFromNoneToTheFirst) {
  const struct {
    std::vector<uint16_t> keys;
    int32_t item;
  } cases[] = {
      {{vk::Down}, 1},
      {{vk::Up}, 1},
      {{vk::Down, vk::Down}, 2},
      {{vk::Down, vk::Up}, 5},
      {{vk::Down, vk::Down, vk::Down, vk::Down, vk::Down}, 5},
      {{vk::Down, vk::Down, vk::Down, vk::Down, vk::Down, vk::Down}, 1},
      {{vk::Down, vk::Down, vk::Down, vk::Up}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.keys.size() << " keys to item " << c.item);
    Main.title.hoverItem = 0;
    h.ClearRecord();
    for (uint16_t key : c.keys) Press(key);
    EXPECT_EQ(Main.title.hoverItem, c.item);
    // Every step sounds as the pointer moving onto an item does.
    EXPECT_EQ(Sounds(Sound::Blip), c.keys.size());
    EXPECT_TRUE(Main.titleTimer.Enabled());
  }
}

TEST_F(Keys, EnterOrSpaceChoosesTheHighlightedItemAsAClickDoes) {
  const struct {
    int32_t downs;
    uint16_t key;
    TScreen screen;
  } cases[] = {
      {3, vk::Return, TScreen::Options},
      {3, vk::Space, TScreen::Options},
      {4, vk::Return, TScreen::Info},
      {4, vk::Space, TScreen::Info},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "item " << c.downs << " key " << c.key);
    SwitchScreen(TScreen::Title);
    Main.title.hoverItem = 0;
    for (int32_t i = 0; i < c.downs; ++i) Press(vk::Down);
    h.ClearRecord();
    Press(c.key);
    EXPECT_EQ(RunningScreen(), c.screen);
    EXPECT_EQ(Sounds(Sound::SmallBlast), 1u);  // the click's sound
  }
}

TEST_F(Keys, TheExitItemChosenWithEnterEndsTheProgram) {
  PressAll({vk::Up, vk::Up});  // the first, then round to the last
  ASSERT_EQ(Main.title.hoverItem, 5);
  h.KeyPress(vk::Return);
  TEvent quit;
  quit.kind = TEvent::Quit;
  h.events.push_back(quit);
  Application.Run(Main);
  EXPECT_TRUE(Application.Terminated());
  EXPECT_EQ(h.events.size(), 1u);  // ended before the window's close came
}

TEST_F(Keys, EnterAndSpaceWithNoItemHighlightedDoNothingOnTheTitle) {
  PressAll({vk::Return, vk::Space});
  EXPECT_TRUE(Main.titleTimer.Enabled());
  EXPECT_EQ(Main.title.hoverItem, 0);
  EXPECT_TRUE(h.soundsPlayed.empty());
}

TEST_F(Keys, SpaceThatStartsAGameIsNotTakenAsFire) {
  Main.world.settings.randomRooms = 1;
  Main.world.settings.startLives = 3;
  PressAll({vk::Down, vk::Space});
  ASSERT_TRUE(Main.playTimer.Enabled());
  Ticks(3);
  EXPECT_EQ(int(Main.world.bombs.count), 0);
  // Space pressed again is fire again.
  Press(vk::Space);
  Ticks(1);
  EXPECT_EQ(int(Main.world.bombs.count), 1);
}

// ---- the options ----------------------------------------------------------------

struct TValues {
  uint8_t difficulty, lives, respawn, cork, music, background, rooms;
  bool operator==(const TValues&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TValues& v) {
  return out << "{" << int(v.difficulty) << " " << int(v.lives) << " " << int(v.respawn) << " " << int(v.cork)
             << " | " << int(v.music) << int(v.background) << int(v.rooms) << "}";
}

TValues Values() {
  const TSettings& s = Main.world.settings;
  return {s.difficulty, s.startLives, s.respawnPerKill, s.corkAllowed, s.musicOn, s.showBackground, s.randomRooms};
}

void SetValues(const TValues& v) {
  TSettings& s = Main.world.settings;
  s.difficulty = v.difficulty;
  s.startLives = v.lives;
  s.respawnPerKill = v.respawn;
  s.corkAllowed = v.cork;
  s.musicOn = v.music;
  s.showBackground = v.background;
  s.randomRooms = v.rooms;
}

class OptionKeys : public Keys {
 protected:
  void SetUp() override {
    Keys::SetUp();
    ASSERT_GE(Main.Backgrounds.Count(), 1);
    SwitchScreen(TScreen::Options);
    h.ClearRecord();
  }
};

TEST_F(OptionKeys, DownAndUpStepRoundTheRowsFromNoneToTheFirst) {
  EXPECT_EQ(Main.options.row, kNoRow);
  Press(vk::Up);
  EXPECT_EQ(Main.options.row, EasyRow);
  Press(vk::Up);
  EXPECT_EQ(Main.options.row, RandomRoomsRow);
  Press(vk::Down);
  EXPECT_EQ(Main.options.row, EasyRow);
  for (int i = 0; i < 4; ++i) Press(vk::Down);
  EXPECT_EQ(Main.options.row, LivesRow);
  // Another visit starts with no row marked.
  Press(vk::Escape);
  EXPECT_TRUE(Main.titleTimer.Enabled());
  SwitchScreen(TScreen::Options);
  EXPECT_EQ(Main.options.row, kNoRow);
}

TEST_F(OptionKeys, EnterOrSpaceOnARowDoesWhatAClickOnItDoes) {
  const TValues custom{3, 10, 1, 1, 1, 1, 0};
  const struct {
    int32_t row;
    TValues after;
  } cases[] = {
      {EasyRow, {0, 25, 0, 1, 1, 1, 0}},       {NormalRow, {1, 10, 1, 1, 1, 1, 0}},
      {ImpossibleRow, {2, 2, 2, 0, 1, 1, 0}},  {CustomRow, {3, 255, 0, 1, 1, 1, 0}},
      {LivesRow, {3, 11, 1, 1, 1, 1, 0}},      {RespawnRow, {3, 10, 2, 1, 1, 1, 0}},
      {CorkRow, {3, 10, 1, 0, 1, 1, 0}},       {MusicRow, {3, 10, 1, 1, 0, 1, 0}},
      {BackgroundRow, {3, 10, 1, 1, 1, 0, 0}}, {RandomRoomsRow, {3, 10, 1, 1, 1, 1, 1}},
  };
  for (uint16_t key : {vk::Return, vk::Space})
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << "row " << c.row << " key " << key);
      SetValues(custom);
      Main.options.row = c.row;
      Press(key);
      EXPECT_EQ(Values(), c.after);
      EXPECT_TRUE(Main.optionsTimer.Enabled());
    }
}

TEST_F(OptionKeys, LeftAndRightChangeTheMarkedValueBothWays) {
  const struct {
    TValues before;
    int32_t row;
    uint16_t key;
    TValues after;
  } cases[] = {
      {{3, 0, 1, 1, 1, 1, 0}, LivesRow, vk::Left, {3, 255, 1, 1, 1, 1, 0}},
      {{3, 255, 1, 1, 1, 1, 0}, LivesRow, vk::Right, {3, 0, 1, 1, 1, 1, 0}},
      {{3, 10, 0, 1, 1, 1, 0}, RespawnRow, vk::Left, {3, 10, 4, 1, 1, 1, 0}},
      {{3, 10, 4, 1, 1, 1, 0}, RespawnRow, vk::Right, {3, 10, 0, 1, 1, 1, 0}},
      {{3, 10, 1, 1, 1, 1, 0}, CorkRow, vk::Left, {3, 10, 1, 0, 1, 1, 0}},
      {{3, 10, 1, 1, 1, 1, 0}, MusicRow, vk::Right, {3, 10, 1, 1, 0, 1, 0}},
      {{3, 10, 1, 1, 1, 1, 0}, BackgroundRow, vk::Left, {3, 10, 1, 1, 1, 0, 0}},
      {{3, 10, 1, 1, 1, 1, 1}, RandomRoomsRow, vk::Right, {3, 10, 1, 1, 1, 1, 0}},
      // Under a preset the values are the preset's: the arrows leave them.
      {{1, 10, 1, 1, 1, 1, 0}, LivesRow, vk::Left, {1, 10, 1, 1, 1, 1, 0}},
      {{1, 10, 1, 1, 1, 1, 0}, RespawnRow, vk::Right, {1, 10, 1, 1, 1, 1, 0}},
      {{1, 10, 1, 1, 1, 1, 0}, CorkRow, vk::Right, {1, 10, 1, 1, 1, 1, 0}},
      // A preset's row is chosen with Enter or Space only.
      {{3, 10, 1, 1, 1, 1, 0}, EasyRow, vk::Right, {3, 10, 1, 1, 1, 1, 0}},
      {{3, 10, 1, 1, 1, 1, 0}, kNoRow, vk::Right, {3, 10, 1, 1, 1, 1, 0}},
      {{3, 10, 1, 1, 1, 1, 0}, kNoRow, vk::Return, {3, 10, 1, 1, 1, 1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " key " << c.key << " from " << c.before);
    SetValues(c.before);
    Main.options.row = c.row;
    Press(c.key);
    EXPECT_EQ(Values(), c.after);
  }
}

TEST_F(OptionKeys, TheMarkedRowIsFramedAndNoneIsWithoutAMark) {
  Ticks(1);
  const TSurface before = Main.display.LastFrame();
  for (int32_t row = 0; row < kOptionsRows; ++row) {
    SCOPED_TRACE(row);
    Main.options.row = row;
    Ticks(1);
    const TRect box = kOptionsRowPlaces[row].box;
    EXPECT_EQ(Main.display.LastFrame().Pixel(box.left, (box.top + box.bottom) / 2), colours::Yellow);
    EXPECT_EQ(Main.display.LastFrame().Pixel(box.right - 1, (box.top + box.bottom) / 2), colours::Yellow);
  }
  Main.options.row = kNoRow;
  Ticks(1);
  // The animations go on between the frames; the frame without a mark has
  // no yellow pixel on any row's edge.
  for (int32_t row = 0; row < kOptionsRows; ++row) {
    const TRect box = kOptionsRowPlaces[row].box;
    EXPECT_NE(Main.display.LastFrame().Pixel(box.left, (box.top + box.bottom) / 2), colours::Yellow) << row;
    EXPECT_EQ(before.Pixel(box.left, (box.top + box.bottom) / 2),
              Main.display.LastFrame().Pixel(box.left, (box.top + box.bottom) / 2))
        << row;
  }
}

// ---- the info pages -------------------------------------------------------------

TEST_F(Keys, TheInfoPagesTurnWithSpaceAndTheArrowsToo) {
  SwitchScreen(TScreen::Info);
  const struct {
    uint16_t key;
    int32_t page;
  } steps[] = {{vk::Space, 1}, {vk::Right, 2}, {vk::Return, 3}, {vk::Left, 2},
               {vk::Left, 1}, {vk::Left, 0}, {vk::Left, 5}, {vk::Right, 0}};
  for (const auto& s : steps) {
    Press(s.key);
    EXPECT_EQ(Main.info.page, s.page) << "key " << s.key;
  }
  Press(vk::Escape);
  EXPECT_TRUE(Main.titleTimer.Enabled());
}

// ---- the help ---------------------------------------------------------------------

TEST_F(Keys, F1ShowsTheKeysOfEachScreenAndAKeyHidesItDoingNothingElse) {
  const struct {
    TScreen screen;
    const char* heading;
  } cases[] = {
      {TScreen::Title, "Meniu mygtukai"},        {TScreen::Options, "Nustatymų mygtukai"},
      {TScreen::Info, "Informacijos mygtukai"},  {TScreen::Scores, "Rezultatų mygtukai"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heading);
    SwitchScreen(c.screen);
    Ticks(1);
    Press(vk::F1);
    EXPECT_EQ(Main.help.Shown(), c.screen);
    h.ClearRecord();
    Ticks(2);
    EXPECT_TRUE(TextShown(Tr(c.heading)));
    for (const THelpRow& row : HelpRows(c.screen)) EXPECT_TRUE(TextShown(Tr(row.does))) << row.does;
    // A repeat of a key held is no press: the help stays.
    Repeat(vk::Down);
    EXPECT_EQ(Main.help.Shown(), c.screen);
    // Down hides it, and neither steps the title's highlight, the options'
    // rows nor the scores' choice.
    const int32_t hover = Main.title.hoverItem, row = Main.options.row, page = Main.info.page;
    h.ClearRecord();
    Press(vk::Escape);  // the key that would leave the screen
    EXPECT_EQ(Main.help.Shown(), TScreen::None);
    EXPECT_EQ(RunningScreen(), c.screen);
    EXPECT_EQ(Main.title.hoverItem, hover);
    EXPECT_EQ(Main.options.row, row);
    EXPECT_EQ(Main.info.page, page);
    EXPECT_TRUE(h.soundsPlayed.empty());
    Ticks(1);
    EXPECT_FALSE(TextShown(Tr(c.heading)));
  }
}

TEST_F(Keys, F1AgainOrAClickHidesTheHelp) {
  Press(vk::F1);
  ASSERT_EQ(Main.help.Shown(), TScreen::Title);
  Repeat(vk::F1);
  EXPECT_EQ(Main.help.Shown(), TScreen::Title);
  Press(vk::F1);
  EXPECT_EQ(Main.help.Shown(), TScreen::None);
  // The item under the pointer is not chosen by the click that hides the help.
  h.MoveMouse(400, 350);
  Press(vk::F1);
  h.Click(400, 350);
  Application.ProcessMessages();
  EXPECT_EQ(Main.help.Shown(), TScreen::None);
  EXPECT_TRUE(Main.titleTimer.Enabled());
  // The next click chooses as always.
  h.Click(400, 350);
  Application.ProcessMessages();
  EXPECT_TRUE(Main.optionsTimer.Enabled());
}

TEST_F(Keys, TheHelpHoldsTheFrameItFoundAndDrawsOnlyItsPanelOverIt) {
  Ticks(3);
  const TSurface menu = Main.display.LastFrame();
  Press(vk::F1);
  Ticks(5);  // the title's animations stand still under the help
  const TSurface& shown = Main.display.LastFrame();
  int32_t differ = 0, outsidePanel = 0;
  for (int32_t y = 0; y < 600; ++y)
    for (int32_t x = 0; x < 800; ++x)
      if (shown.Pixel(x, y) != menu.Pixel(x, y)) {
        ++differ;
        if (x < 30 || x > 770) ++outsidePanel;
      }
  EXPECT_GT(differ, 0);
  EXPECT_EQ(outsidePanel, 0);
  const int32_t ticks = Main.title.animCounter;
  Ticks(3);
  EXPECT_EQ(Main.title.animCounter, ticks);
}

// ---- the help in play: the rules stand still --------------------------------------------

const std::vector<std::string> kCakeComes = {
    "#############", "#...........#", "#...........#", "#...........#", "#...........#",
    "#...........#", "#...........#", "#P.......c.o#", "#############", "#############",
};

// Every tick the rules ran, as the world's summary; a tick the help took is
// left out. The seeds are a count, so both runs draw the same numbers.
std::vector<std::string> RuleTicks(const std::string& script, const std::string& rooms, int& helpTicks) {
  uint32_t seeds = 0;
  std::vector<std::string> ticks;
  helpTicks = 0;
  bool over = false;
  SetSeedHook([&](uint32_t) { return 1000 + seeds++; });
  RunScript(script, rooms, [&](int) {
    if (Main.help.Shown() != TScreen::None) {
      ++helpTicks;
      return;
    }
    if (over) return;
    over = !Main.playTimer.Enabled();
    ticks.push_back(WorldSummary(int(ticks.size()) + 1));
  });
  SetSeedHook({});
  return ticks;
}

TEST(HelpInPlay, TheRulesTickAsWithoutTheHelpAndItsKeysReachNoRule) {
  TTempFolder rooms("help-rooms");
  std::ofstream(rooms.Path() / "Tortas.MG", std::ios::binary) << RoomFileText(*PictureWorld(kCakeComes));
  std::ofstream(rooms.Path() / "info.MG", std::ios::binary) << "Tortas.MG\r\n";
  int without = 0, with = 0;
  const std::string script = "set startLives 1\n1 hold right\n";
  const std::vector<std::string> plain = RuleTicks(script + "160 end\n", rooms.Path().string(), without);
  // Shown twice: hidden by Enter (the next weapon in play) and by Space (fire).
  const std::vector<std::string> helped = RuleTicks(
      script + "20 press f1\n30 press enter\n50 press f1\n62 press space\n182 end\n", rooms.Path().string(), with);
  EXPECT_EQ(without, 0);
  EXPECT_EQ(with, 22);
  ASSERT_GT(plain.size(), 90u);
  EXPECT_NE(plain.back().find(" title "), std::string::npos) << "the game ended within the script";
  ASSERT_EQ(helped.size(), plain.size());
  for (size_t i = 0; i < plain.size(); ++i) ASSERT_EQ(helped[i], plain[i]) << "rule tick " << i + 1;
}

}  // namespace
