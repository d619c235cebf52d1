// SPDX-License-Identifier: GPL-3.0-or-later
// The title screen: the menu under the pointer, the clicks, what the tick
// draws, and LoseLifeOrEndGame, the way back to the title from anywhere.
#include <gtest/gtest.h>

#include "creatures/creature_list.h"
#include "platform/files.h"
#include "rooms/room_file.h"
#include "shell/main_form.h"
#include "support/test_support.h"

namespace {

// Pictures of one flat colour each, so that a pixel of the frame tells which
// picture was drawn there. Colour 0 is every picture's transparent colour.
constexpr TColor16 kBackdropColour = 2000, kTitleColour = 1000;

TPicture Flat(int32_t w, int32_t h, TColor16 colour) { return {TSurface(w, h, colour), 0}; }

class Title : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWorld();
    MakeGameFolder();
    StartGame();
    h.ClearRecord();
  }

  // Backdrops 0..2 fill the screen; 3 is an overlay covering only the top half.
  // MenuPictures: the logo 60 x 20, the items 40 x 20, the emblem, then the glow
  // frames at the sizes of their pictures.
  void UseFlatPictures() {
    Main.Backdrops.Clear();
    for (int32_t i = 0; i < 3; ++i) Main.Backdrops.Add(Flat(800, 600, TColor16(kBackdropColour + i)));
    TPicture overlay = Flat(800, 600, 0);
    for (int32_t y = 0; y < 300; ++y)
      for (int32_t x = 0; x < 800; ++x) overlay.image.SetPixel(x, y, kBackdropColour + 3);
    Main.Backdrops.Add(overlay);
    Main.MenuPictures.Clear();
    Main.MenuPictures.Add(Flat(60, 20, kTitleColour));
    for (int32_t i = 1; i <= 5; ++i) Main.MenuPictures.Add(Flat(40, 20, TColor16(kTitleColour + i)));
    Main.MenuPictures.Add(Flat(30, 10, kTitleColour + 6));
    for (int32_t i = 7; i < 67; ++i)
      Main.MenuPictures.Add(i < 17 ? Flat(60, 20, TColor16(kTitleColour + i)) : Flat(40, 20, TColor16(kTitleColour + i)));
  }

  // Ends the message loop once the events queued so far have been handled.
  void QuitAfterTheQueuedEvents() {
    TEvent quit;
    quit.kind = TEvent::Quit;
    h.events.push_back(quit);
  }

  TColor16 At(int32_t x, int32_t y) const { return Main.display.Surface.Pixel(x, y); }

  THeadlessPlatform& h = Headless();
};

}  // namespace

TEST_F(Title, PointerMovesHighlightItemsAndSoundOnlyOnAChange) {
  const struct {
    int32_t fromX, fromY, toX, toY;
    int32_t item;
    bool sound;
  } cases[] = {
      {400, 200, 400, 235, 0, true},   // item 1 to the gap
      {400, 235, 400, 240, 2, true},   // the gap to item 2
      {400, 200, 400, 230, 1, false},  // within item 1
      {400, 200, 520, 200, 0, false},  // out of the column sideways
      {520, 200, 400, 200, 1, true},
      {0, 0, 290, 160, 1, true},       // the band's corners are included
      {0, 0, 510, 550, 5, true},
      {0, 0, 511, 550, 0, false},
      {0, 0, 289, 300, 0, false},
      {0, 0, 400, 159, 0, false},
      {0, 0, 400, 231, 0, false},
      {0, 0, 400, 551, 0, false},
      {400, 480, 400, 470, 4, true},
      {400, 390, 400, 320, 3, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.fromX << "," << c.fromY << ") to (" << c.toX << ","
                                    << c.toY << ")");
    Main.ScreenMouseMove(c.fromX, c.fromY);
    h.ClearRecord();
    Main.ScreenMouseMove(c.toX, c.toY);
    EXPECT_EQ(Main.title.hoverItem, c.item);
    EXPECT_EQ(h.soundsPlayed, c.sound ? std::vector<int32_t>{0} : std::vector<int32_t>{});
  }
}

TEST_F(Title, NoHighlightOffTheMenu) {
  const struct {
    const char* name;
    uint8_t screen;
    bool titleRunning;
  } cases[] = {{"game over", 1, true}, {"all rooms done", 2, true}, {"another screen", 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Main.title.shows = TTitleShows::Menu;
    Main.titleTimer.SetEnabled(true);
    Main.ScreenMouseMove(400, 350);
    ASSERT_EQ(Main.title.hoverItem, 3);
    Main.title.shows = TTitleShows::Kind(c.screen);
    Main.titleTimer.SetEnabled(c.titleRunning);
    h.ClearRecord();
    Main.ScreenMouseMove(400, 200);
    EXPECT_EQ(Main.title.hoverItem, 0);
    EXPECT_TRUE(h.soundsPlayed.empty());
  }
}

TEST_F(Title, AClickInAGapOnlySounds) {
  h.MoveMouse(400, 200);
  h.MoveMouse(400, 235);
  h.Click(400, 235);
  QuitAfterTheQueuedEvents();
  Application.Run(Main);
  EXPECT_EQ(Main.title.hoverItem, 0);
  // Onto item 1, off it into the gap, then the click.
  EXPECT_EQ(h.soundsPlayed, (std::vector<int32_t>{0, 0, 1}));
  EXPECT_TRUE(Main.titleTimer.Enabled());
  EXPECT_FALSE(Main.optionsTimer.Enabled() || Main.infoTimer.Enabled() || Main.playTimer.Enabled() ||
               Main.editorTimer.Enabled());
  EXPECT_TRUE(h.musicOpened.empty());
  EXPECT_TRUE(h.dialogsAsked.empty());
}

// The click acts on the item the last pointer movement highlighted, wherever
// the click lands; back from the options screen with no movement, a click
// opens them again.
TEST_F(Title, AClickActsOnTheLastHighlightedItem) {
  Main.ScreenMouseMove(400, 350);
  h.ClearRecord();
  Main.ScreenMouseDown(10, 10);
  EXPECT_EQ(h.soundsPlayed, std::vector<int32_t>{1});
  EXPECT_TRUE(Main.optionsTimer.Enabled());
  EXPECT_FALSE(Main.titleTimer.Enabled());
  EXPECT_EQ(Application.Hook(), &Main.optionsTimer);
  EXPECT_EQ(h.musicOpened, std::vector<std::string>{GamePath("Music/Options.mid")});
  EXPECT_EQ(h.pointer, TPointer::Hand);

  Main.optionsTimer.SetEnabled(false);
  Main.titleTimer.SetEnabled(true);
  h.ClearRecord();
  Main.ScreenMouseDown(700, 580);
  EXPECT_TRUE(Main.optionsTimer.Enabled());
  EXPECT_EQ(h.musicOpened, std::vector<std::string>{GamePath("Music/Options.mid")});
}

TEST_F(Title, TheInfoItemOpensThePagesFromTheFirst) {
  Main.info.page = 4;
  Main.ScreenMouseMove(300, 470);
  Main.ScreenMouseDown(300, 470);
  EXPECT_TRUE(Main.infoTimer.Enabled());
  EXPECT_FALSE(Main.titleTimer.Enabled());
  EXPECT_EQ(Main.info.page, 0);
  EXPECT_EQ(h.pointer, TPointer::Hidden);
  EXPECT_EQ(h.musicOpened, std::vector<std::string>{GamePath("Music/Info.mid")});
}

// The click ends the message loop: the quit queued after it is never read.
TEST_F(Title, TheExitItemEndsTheProgram) {
  h.MoveMouse(400, 500);
  h.Click(100, 100);
  QuitAfterTheQueuedEvents();
  Application.Run(Main);
  EXPECT_TRUE(Application.Terminated());
  EXPECT_EQ(h.events.size(), 1u);
}

// With no rooms and random rooms off a new game starts nothing: the title
// runs on with its music and its pointer, and a box says how to get a room.
TEST_F(Title, ANewGameWithNoRoomsSaysSoAndKeepsThePointer) {
  Main.world.settings.startLives = 7;
  Main.world.lives = 0;
  Main.ScreenMouseMove(400, 160);
  Main.ScreenMouseDown(400, 160);
  EXPECT_EQ(Main.world.lives, 0);
  EXPECT_EQ(h.pointer, TPointer::Hand);
  EXPECT_TRUE(h.musicOpened.empty());
  ASSERT_EQ(h.dialogsAsked.size(), 1u);
  EXPECT_NE(h.dialogsAsked[0].text.find("nėra nė vieno kambario"), std::string::npos);
  EXPECT_NE(h.dialogsAsked[0].text.find("redaktoriumi"), std::string::npos);
  EXPECT_TRUE(Main.titleTimer.Enabled());
  EXPECT_FALSE(Main.playTimer.Enabled());
}

// A room size that is not a number leaves the title menu on, and the menu is
// worked with the mouse: the pointer is shown again.
TEST_F(Title, ASizeThatIsNotANumberBringsThePointerBack) {
  h.answers = {{TDialogAnswer::No, ""}, {TDialogAnswer::Ok, "keturiasdešimt"}};
  Main.ScreenMouseMove(400, 300);
  Application.Guard([] { Main.ScreenMouseDown(400, 300); });
  ASSERT_EQ(h.dialogsAsked.size(), 3u);
  EXPECT_EQ(h.dialogsAsked[2].kind, TDialogRequest::Error);
  EXPECT_EQ(h.pointer, TPointer::Hand);
  EXPECT_TRUE(Main.titleTimer.Enabled());
  EXPECT_FALSE(Main.editorTimer.Enabled());
}

TEST_F(Title, TheEditorItemAsksWhetherToMakeARandomRoom) {
  for (const TDialogAnswer::Button answer : {TDialogAnswer::Yes, TDialogAnswer::No}) {
    SCOPED_TRACE(answer == TDialogAnswer::Yes ? "Yes" : "No");
    ResetWorld();
    StartGame();
    h.ClearRecord();
    Main.world.mapScale = 2;
    Main.world.tool = 3;
    h.answers.push_back({answer, ""});
    Main.ScreenMouseMove(400, 300);
    Main.ScreenMouseDown(400, 300);
    ASSERT_FALSE(h.dialogsAsked.empty());
    EXPECT_EQ(h.dialogsAsked[0].kind, TDialogRequest::Question);
    EXPECT_EQ(h.dialogsAsked[0].text, "Ar kambarį daryti random?");
    ASSERT_FALSE(h.musicOpened.empty());
    EXPECT_EQ(h.musicOpened[0], GamePath("Music/Game2.mid"));
    EXPECT_EQ(h.pointer, TPointer::Hidden);
    EXPECT_TRUE(Main.editorTimer.Enabled());
    EXPECT_FALSE(Main.titleTimer.Enabled());
  }
}

TEST_F(Title, AClickOnTheGameOverOrAllDonePictureReturnsToTheMenuSilently) {
  for (const uint8_t screen : {uint8_t(1), uint8_t(2)}) {
    SCOPED_TRACE(int(screen));
    Main.title.shows = TTitleShows::Menu;
    Main.ScreenMouseMove(400, 500);  // the exit item
    Main.title.shows = TTitleShows::Kind(screen);
    h.ClearRecord();
    Main.ScreenMouseDown(400, 500);
    EXPECT_EQ(Main.title.shows, TTitleShows::Menu);
    EXPECT_TRUE(h.soundsPlayed.empty());
    EXPECT_FALSE(Application.Terminated());
    EXPECT_TRUE(Main.titleTimer.Enabled());
  }
}

TEST_F(Title, TheGameOverPictureShowsAloneFor100TicksThenWithItsOverlay) {
  UseFlatPictures();
  Main.title.shows = TTitleShows::GameOver;
  Main.title.animCounter = 0;
  Ticks(99);
  EXPECT_EQ(Main.title.animCounter, 99);
  EXPECT_EQ(At(400, 100), kBackdropColour + 1);
  EXPECT_EQ(At(400, 500), kBackdropColour + 1);
  EXPECT_EQ(At(295, 165), kBackdropColour + 1);  // no menu
  Ticks(1);
  EXPECT_EQ(At(400, 100), kBackdropColour + 3);
  EXPECT_EQ(At(400, 500), kBackdropColour + 1);
  EXPECT_EQ(h.lastPresented.Pixel(400, 100), kBackdropColour + 3);

  Main.title.shows = TTitleShows::AllRoomsDone;
  Ticks(1);
  EXPECT_EQ(At(400, 100), kBackdropColour + 2);
  EXPECT_EQ(At(295, 165), kBackdropColour + 2);
}

// The highlighted item steps 20 pixels right and shows glow frame
// 7 + 10 i + |trunc(9 turnCos(T div 10))|; the logo shows frame
// 7 + |trunc(9 turnCos(T div 25))|, T being the system's milliseconds.
TEST_F(Title, TheMenuShowsTheGlowFramesOfTheSystemClock) {
  UseFlatPictures();
  const struct {
    int64_t now;
    int32_t logo, itemStep;
  } cases[] = {
      {0, 16, 9}, {640, 14, 0}, {320, 15, 6}, {1280, 9, 9}, {-10, 16, 8}, {2000, 10, 1},
  };
  for (const auto& c : cases) {
    for (int32_t hover = 0; hover <= 5; ++hover) {
      SCOPED_TRACE(testing::Message() << "T " << c.now << ", item " << hover);
      h.now = uint32_t(c.now);
      Main.title.hoverItem = hover;
      Main.title.Tick();
      EXPECT_EQ(At(181, 12), kTitleColour + c.logo);
      for (int32_t item = 1; item <= 5; ++item) {
        const int32_t y = 80 * item + 85;
        if (item == hover) {
          EXPECT_EQ(At(295, y), kBackdropColour);
          EXPECT_EQ(At(315, y), kTitleColour + 7 + 10 * item + c.itemStep);
          EXPECT_EQ(At(349, y), kTitleColour + 7 + 10 * item + c.itemStep);
          EXPECT_EQ(At(350, y), kBackdropColour);
        } else {
          EXPECT_EQ(At(290, y), kTitleColour + item);
          EXPECT_EQ(At(329, y), kTitleColour + item);
          EXPECT_EQ(At(330, y), kBackdropColour);
        }
      }
    }
  }
}

// A death with lives left takes a life and reads the same room again, in
// the middle of play: the screen, the music and the pointer stay.
TEST_F(Title, LosingALifeRestartsTheSameRoom) {
  Main.world.settings.randomRooms = 1;
  Main.ScreenMouseMove(400, 200);
  Main.ScreenMouseDown(400, 200);
  ASSERT_TRUE(Main.playTimer.Enabled());
  WriteGameFile("Kambariai/kambarys.MG", RoomFileText(Main.world));
  WriteGameFile("Kambariai/info.MG", "kambarys.MG\r\n");
  Main.FormActivate();
  ASSERT_EQ(Main.world.roomCount, 1);
  Main.world.settings.randomRooms = 0;
  Main.play.EndGame(true);
  Main.world.settings.startLives = 3;
  Main.ScreenMouseMove(400, 200);
  Main.ScreenMouseDown(400, 200);
  ASSERT_TRUE(Main.playTimer.Enabled());
  ASSERT_EQ(Main.world.roomNumber, 1);
  ASSERT_EQ(Main.world.lives, 3);

  h.ClearRecord();
  Main.play.EndGame(false);
  EXPECT_EQ(Main.world.lives, 2);
  EXPECT_EQ(Main.world.roomNumber, 1);
  EXPECT_TRUE(Main.playTimer.Enabled());
  EXPECT_FALSE(Main.titleTimer.Enabled());
  EXPECT_TRUE(h.musicOpened.empty());
  EXPECT_EQ(h.pointer, TPointer::Hidden);
  EXPECT_EQ(Main.title.shows, TTitleShows::Menu);
}

TEST_F(Title, BackToTheTitleClearsTheRoomsMarksAndCreatures) {
  const struct {
    const char* name;
    bool toTitle;
    uint8_t lives, screenBefore, screenAfter;
  } cases[] = {
      {"the last life lost", false, 0, 0, 1},
      {"quit with lives left", true, 4, 0, 0},
      {"all rooms done", true, 4, 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Main.titleTimer.SetEnabled(false);
    Main.playTimer.SetEnabled(true);
    Main.editorTimer.SetEnabled(true);
    h.pointer = TPointer::Hidden;
    h.ClearRecord();
    Main.world.lives = c.lives;
    Main.title.shows = TTitleShows::Kind(c.screenBefore);
    Main.title.animCounter = 55;
    Main.world.roomNumber = 6;
    Main.world.roomWidth = 20;
    Main.world.roomHeight = 12;
    for (int32_t col = 0; col <= 21; ++col)
      for (int32_t row = 0; row <= 13; ++row) Main.world.cells[col][row] = {2, 1, 1, 1};
    Main.world.Creatures(TCreatureKind::Cake).count = 3;
    Main.world.Creatures(TCreatureKind::FakeHero).count = 1;
    Main.world.Creatures(TCreatureKind::Cup).count = 250;

    Main.play.EndGame(c.toTitle);

    EXPECT_EQ(Main.title.shows, c.screenAfter);
    EXPECT_EQ(Main.title.animCounter, c.toTitle ? 55 : 0);
    EXPECT_EQ(Main.world.lives, c.lives);
    EXPECT_EQ(Main.world.roomNumber, 0);
    for (int32_t col = 0; col <= 21; ++col)
      for (int32_t row = 0; row <= 13; ++row) {
        const TCell& cell = Main.world.cells[col][row];
        const bool inside = col >= 1 && col <= 20 && row >= 1 && row <= 12;
        ASSERT_EQ(cell.tile, 2);
        ASSERT_EQ(cell.solid, inside ? 0 : 1) << col << "," << row;
        ASSERT_EQ(cell.occupied, inside ? 0 : 1) << col << "," << row;
        ASSERT_EQ(cell.weaponHere, inside ? 0 : 1) << col << "," << row;
      }
    EXPECT_EQ(Main.world.Creatures(TCreatureKind::Cake).count, 0);
    EXPECT_EQ(Main.world.Creatures(TCreatureKind::FakeHero).count, 0);
    EXPECT_EQ(Main.world.Creatures(TCreatureKind::Cup).count, 0);
    EXPECT_FALSE(Main.playTimer.Enabled());
    EXPECT_FALSE(Main.editorTimer.Enabled());
    EXPECT_TRUE(Main.titleTimer.Enabled());
    EXPECT_EQ(Application.Hook(), &Main.titleTimer);
    EXPECT_EQ(h.pointer, TPointer::Hand);
    EXPECT_EQ(h.musicOpened, std::vector<std::string>{GamePath("Music/Desktop.mid")});
  }
}

// A menu tick that follows another puts the backdrop back only under the
// parts that move, and draws the very frame a whole redraw draws: over the
// shipped pictures, with the highlight moving and the clock running.
TEST_F(Title, AMenuTickDrawsWhatAWholeRedrawDraws) {
  Main.title.shows = TTitleShows::Menu;
  Main.title.Tick();
  for (int32_t step = 0; step < 40; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    h.now += 37 * uint32_t(step);
    Main.title.hoverItem = (step / 3) % 6;
    const int32_t counter = Main.title.animCounter;
    Main.title.Tick();
    const TSurface kept = Main.display.Surface;
    // The same tick again after a flip of its own: the backdrop drawn whole.
    Main.title.animCounter = counter;
    Main.display.Flip();
    Main.title.Tick();
    const TSurface& whole = Main.display.Surface;
    int32_t differing = 0;
    for (int32_t y = 0; y < whole.Height(); ++y)
      for (int32_t x = 0; x < whole.Width(); ++x) differing += kept.Pixel(x, y) != whole.Pixel(x, y);
    ASSERT_EQ(differing, 0);
  }
}
