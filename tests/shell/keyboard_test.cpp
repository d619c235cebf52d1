// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard commands on each screen: Esc, M, P, F, Enter or the backquote
// key, and Alt+Enter.
#include <string>

#include "world/world_fixture.h"

namespace {

const char* Name(TScreen s) {
  switch (s) {
    case TScreen::Title: return "title";
    case TScreen::Play: return "play";
    case TScreen::Editor: return "editor";
    case TScreen::Options: return "options";
    case TScreen::Info: return "info";
    case TScreen::None: break;
  }
  return "?";
}

// Enter steps the weapon in play, the tool in the editor and the page on the
// info screen; all three start from the same value.
void SetSelections(int32_t v) { Main.world.weapon = Main.world.tool = Main.info.page = v; }
// What the screen's Enter steps; on the other screens the value all three
// still share, or -1 when one of them moved.
int32_t SelectionOf(TScreen s) {
  switch (s) {
    case TScreen::Play: return Main.world.weapon;
    case TScreen::Editor: return Main.world.tool;
    case TScreen::Info: return Main.info.page;
    default: break;
  }
  const bool same = Main.world.weapon == Main.world.tool && Main.world.tool == Main.info.page;
  return same ? Main.world.weapon : -1;
}

constexpr TScreen kScreens[] = {TScreen::Title, TScreen::Play, TScreen::Editor, TScreen::Options, TScreen::Info};

// The headless back end that also notes whether the game was paused while
// the quit question was open.
class TWatchingPlatform : public THeadlessPlatform {
 public:
  int32_t pausedWhileAsked = -1;
  bool ScriptedAnswer(const TDialogRequest& request, TDialogAnswer& answer) override {
    pausedWhileAsked = Main.world.paused;
    return THeadlessPlatform::ScriptedAnswer(request, answer);
  }
};

class Keyboard : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    MakeGameFolder();
    Main.world.settings.musicOn = 1;
    OpenRoom(13, 10);
    PutHero(2, 9);
    AddItem(Px(10), Px(9));  // away from the hero: a play tick does not complete the room
  }

  // Exactly the screen's timer runs, as after a switch to it.
  static void Show(TScreen s) {
    for (TTimer* t : {&Main.titleTimer, &Main.playTimer, &Main.editorTimer, &Main.optionsTimer, &Main.infoTimer})
      t->SetEnabled(false);
    Main.title.shows = TTitleShows::Menu;
    switch (s) {
      case TScreen::Title: Main.titleTimer.SetEnabled(true); break;
      case TScreen::Play: Main.playTimer.SetEnabled(true); break;
      case TScreen::Editor: Main.editorTimer.SetEnabled(true); break;
      case TScreen::Options: Main.optionsTimer.SetEnabled(true); break;
      case TScreen::Info: Main.infoTimer.SetEnabled(true); break;
    }
  }

  static void Press(uint16_t key, bool alt = false) { Main.ScreenKeyDown(key, alt); }
  // The weapon keys of play reach the rules in the play screen's next tick;
  // the other screens act on their keys at once.
  static void TickIfPlay(TScreen s) {
    if (s == TScreen::Play) Main.play.Tick();
  }

  static bool Only(const TTimer& running) {
    int on = 0;
    for (const TTimer* t : {&Main.titleTimer, &Main.playTimer, &Main.editorTimer, &Main.optionsTimer, &Main.infoTimer})
      on += t->Enabled() ? 1 : 0;
    return on == 1 && running.Enabled();
  }

  bool MusicStarted(const std::string& name) const {
    return !h.musicOpened.empty() && h.musicOpened.back().size() >= name.size() &&
           h.musicOpened.back().compare(h.musicOpened.back().size() - name.size(), name.size(), name) == 0;
  }
};

}  // namespace

TEST_F(Keyboard, AnyKeyOnTheEndPicturesOnlyReturnsToTheMenu) {
  for (uint8_t picture : {1, 2})
    for (uint16_t key : {vk::Escape, vk::Letter('M'), vk::Letter('P'), vk::Letter('F'), vk::Return, vk::Space}) {
      SCOPED_TRACE(testing::Message() << "picture " << int(picture) << " key " << key);
      Show(TScreen::Title);
      Main.title.shows = TTitleShows::Kind(picture);
      Main.world.mapScale = 1;
      Main.world.paused = 0;
      Main.world.settings.showBackground = 0;
      Press(key);
      EXPECT_EQ(Main.title.shows, TTitleShows::Menu);
      EXPECT_FALSE(Application.Terminated());
      EXPECT_EQ(Main.world.mapScale, 1);
      EXPECT_EQ(Main.world.paused, 0);
      EXPECT_EQ(Main.world.settings.showBackground, 0);
      EXPECT_EQ(h.fullScreenToggles, 0);
    }
  Press(vk::Escape);  // now on the menu, Esc ends the program
  EXPECT_TRUE(Application.Terminated());
}

TEST_F(Keyboard, EscInPlayAnsweredNoGoesOnUnpaused) {
  TWatchingPlatform watcher;
  Platform = &watcher;
  for (uint8_t pausedBefore : {0, 1}) {
    SCOPED_TRACE(int(pausedBefore));
    Show(TScreen::Play);
    Main.world.paused = pausedBefore;
    watcher.answers.push_back({TDialogAnswer::No, ""});
    Press(vk::Escape);
    EXPECT_EQ(watcher.pausedWhileAsked, 1);
    EXPECT_EQ(Main.world.paused, 0);
    EXPECT_TRUE(Only(Main.playTimer));
    ASSERT_FALSE(watcher.dialogsAsked.empty());
    EXPECT_EQ(watcher.dialogsAsked.back().kind, TDialogRequest::Warning);
    EXPECT_EQ(watcher.dialogsAsked.back().text, "Ar tikrai išeinate?");
  }
  Headless();
}

// The player's own keys: Esc asks, and Enter (the next-weapon key) out of
// habit presses the focused "Ne", which keeps the game.
TEST_F(Keyboard, EscThenEnterInPlayKeepsTheGame) {
  class TPlayer : public THeadlessPlatform {
   public:
    bool ScriptedAnswer(const TDialogRequest& request, TDialogAnswer&) override {
      dialogsAsked.push_back(request);
      return false;
    }
  } player;
  Platform = &player;
  Show(TScreen::Play);
  Main.world.weapon = 2;
  player.KeyPress(vk::Return);
  Press(vk::Escape);
  Headless();
  ASSERT_EQ(player.dialogsAsked.size(), 1u);
  EXPECT_EQ(player.dialogsAsked[0].text, "Ar tikrai išeinate?");
  EXPECT_EQ(player.dialogsAsked[0].focus, TDialogAnswer::No);
  EXPECT_TRUE(Only(Main.playTimer));
  EXPECT_EQ(Main.world.paused, 0);
  EXPECT_EQ(Main.world.weapon, 2);  // the Enter went to the box, not to the weapons
}

TEST_F(Keyboard, EscInPlayAnsweredYesLeavesForTheMenu) {
  Show(TScreen::Play);
  Main.world.Creatures(TCreatureKind::Cake).count = 2;
  At(3, 9).occupied = 1;
  h.answers.push_back({TDialogAnswer::Yes, ""});
  Press(vk::Escape);
  EXPECT_TRUE(Only(Main.titleTimer));
  EXPECT_EQ(Main.title.shows, TTitleShows::Menu);
  EXPECT_EQ(Main.world.paused, 0);
  EXPECT_TRUE(MusicStarted("Music/Desktop.mid"));
  EXPECT_EQ(Main.world.Creatures(TCreatureKind::Cake).count, 0);
  EXPECT_EQ(At(1, 10).solid, 0);
  EXPECT_EQ(At(3, 9).occupied, 0);
  EXPECT_FALSE(Application.Terminated());
}

TEST_F(Keyboard, EscLeavesTheInfoAndOptionsScreensForTheMenu) {
  for (TScreen s : {TScreen::Info, TScreen::Options}) {
    SCOPED_TRACE(Name(s));
    Show(s);
    Main.SetPointer(TPointer::Hidden);
    h.ClearRecord();
    Press(vk::Escape);
    EXPECT_TRUE(Only(Main.titleTimer));
    EXPECT_TRUE(MusicStarted("Music/Desktop.mid"));
    // The info screen hides the pointer and gives the hand back; the options
    // screen never changes it.
    EXPECT_EQ(h.pointer, s == TScreen::Info ? TPointer::Hand : TPointer::Hidden);
    EXPECT_FALSE(Application.Terminated());
    EXPECT_TRUE(h.dialogsAsked.empty());
  }
}

TEST_F(Keyboard, EscInTheEditorIsLeftToTheEditor) {
  Show(TScreen::Editor);
  Press(vk::Escape);
  EXPECT_TRUE(Only(Main.editorTimer));
  EXPECT_TRUE(h.dialogsAsked.empty());
}

TEST_F(Keyboard, MapPauseAndBackgroundKeysWorkOnEveryScreen) {
  for (TScreen s : kScreens) {
    SCOPED_TRACE(Name(s));
    Show(s);
    Main.world.mapScale = 2;
    std::vector<int32_t> scales;
    for (int k = 0; k < 4; ++k) {
      Press(vk::Letter('M'));
      scales.push_back(Main.world.mapScale);
    }
    EXPECT_EQ(scales, (std::vector<int32_t>{3, 0, 1, 2}));
    Main.world.paused = 0;
    Press(vk::Letter('P'));
    EXPECT_EQ(Main.world.paused, 1);
    Press(vk::Letter('P'));
    EXPECT_EQ(Main.world.paused, 0);
    Main.world.settings.showBackground = 1;
    Press(vk::Letter('F'));
    EXPECT_EQ(Main.world.settings.showBackground, 0);
    Press(vk::Letter('F'));
    EXPECT_EQ(Main.world.settings.showBackground, 1);
  }
}

TEST_F(Keyboard, EnterStepsToTheNextWeaponToolOrPage) {
  const struct {
    TScreen screen;
    int32_t start;
    std::vector<int32_t> after;  // weapon, tool or page after each of six presses
    size_t sounds;
  } cases[] = {
      {TScreen::Play, 2, {3, 4, 0, 1, 2, 3}, 6},
      {TScreen::Editor, 7, {8, 9, 0, 1, 2, 3}, 0},
      {TScreen::Info, 4, {5, 0, 1, 2, 3, 4}, 0},
      {TScreen::Title, 2, {2, 2, 2, 2, 2, 2}, 0},
      {TScreen::Options, 2, {2, 2, 2, 2, 2, 2}, 0},
  };
  for (const auto& c : cases)
    for (uint16_t key : {vk::Return, vk::Backquote}) {
      SCOPED_TRACE(testing::Message() << Name(c.screen) << " key " << key);
      Show(c.screen);
      SetSelections(c.start);
      h.ClearRecord();
      std::vector<int32_t> after;
      for (int k = 0; k < 6; ++k) {
        Press(key);
        TickIfPlay(c.screen);
        after.push_back(SelectionOf(c.screen));
      }
      EXPECT_EQ(after, c.after);
      EXPECT_EQ(h.soundsPlayed, std::vector<int32_t>(c.sounds, 0));
      EXPECT_EQ(h.fullScreenToggles, 0);
    }
}

// Alt+Enter switches full screen and does nothing else on any screen: no
// weapon, tool or page is selected, and the end pictures stay.
TEST_F(Keyboard, AltEnterOnlySwitchesFullScreen) {
  const struct {
    TScreen screen;
    uint8_t picture;  // the title's end picture
  } cases[] = {
      {TScreen::Title, 0}, {TScreen::Title, 1}, {TScreen::Title, 2}, {TScreen::Play, 0},
      {TScreen::Editor, 0}, {TScreen::Options, 0}, {TScreen::Info, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << Name(c.screen) << " picture " << int(c.picture));
    Show(c.screen);
    Main.title.shows = TTitleShows::Kind(c.picture);
    SetSelections(2);
    h.ClearRecord();
    const int32_t toggles = h.fullScreenToggles;
    Main.KeyPressed(vk::Return);
    Main.KeyDown(vk::Return, true);
    TickIfPlay(c.screen);
    EXPECT_EQ(h.fullScreenToggles, toggles + 1);
    EXPECT_EQ(SelectionOf(c.screen), 2);
    EXPECT_EQ(SelectionOf(TScreen::Title), 2);  // none of the three moved
    EXPECT_EQ(Main.title.shows, c.picture);
    EXPECT_TRUE(h.soundsPlayed.empty());
    EXPECT_TRUE(h.dialogsAsked.empty());
    EXPECT_FALSE(Application.Terminated());
  }
  Show(TScreen::Play);
  Press(vk::Backquote, true);  // Alt with another key is no switch
  TickIfPlay(TScreen::Play);
  EXPECT_EQ(h.fullScreenToggles, 7);
  EXPECT_EQ(Main.world.weapon, 3);
}

// The next-weapon key is counted, with its sound, and the play tick after it
// steps the weapon: once for every press, and in a paused game too.
TEST_F(Keyboard, TheWeaponKeyStepsTheWeaponInTheNextTick) {
  Show(TScreen::Play);
  Main.world.weapon = 1;
  h.ClearRecord();
  Press(vk::Return);
  Press(vk::Backquote);
  EXPECT_EQ(Main.world.weapon, 1);
  EXPECT_EQ(h.soundsPlayed.size(), 2u);
  Main.play.Tick();
  EXPECT_EQ(Main.world.weapon, 3);
  Main.play.Tick();
  EXPECT_EQ(Main.world.weapon, 3);
  Press(vk::Letter('P'));
  Press(vk::Return);
  Main.play.Tick();
  EXPECT_EQ(Main.world.paused, 1);
  EXPECT_EQ(Main.world.weapon, 4);
}

TEST_F(Keyboard, SpaceMeansNothingToTheCommands) {
  Show(TScreen::Play);
  Main.world.weapon = 1;
  Press(vk::Space);
  Press(vk::Letter('Z'));
  EXPECT_EQ(Main.world.weapon, 1);
  EXPECT_EQ(Main.world.paused, 0);
  EXPECT_EQ(Main.world.mapScale, 0);
  EXPECT_TRUE(h.soundsPlayed.empty());
  EXPECT_TRUE(Only(Main.playTimer));
}

// Backspace gives up a life in play only; every other screen ignores it.
TEST_F(Keyboard, BackspaceOutsidePlayChangesNothing) {
  for (TScreen s : {TScreen::Title, TScreen::Editor, TScreen::Options, TScreen::Info}) {
    SCOPED_TRACE(Name(s));
    Show(s);
    Main.world.lives = 3;
    Main.world.roomNumber = 2;
    h.ClearRecord();
    Press(vk::Back);
    EXPECT_EQ(Main.world.lives, 3);
    EXPECT_EQ(Main.world.roomNumber, 2);
    EXPECT_TRUE(h.musicOpened.empty());
    EXPECT_FALSE(Application.Terminated());
    switch (s) {
      case TScreen::Title: EXPECT_TRUE(Only(Main.titleTimer)); break;
      case TScreen::Editor: EXPECT_TRUE(Only(Main.editorTimer)); break;
      case TScreen::Options: EXPECT_TRUE(Only(Main.optionsTimer)); break;
      default: EXPECT_TRUE(Only(Main.infoTimer)); break;
    }
  }
}
