// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "creatures/creature_list.h"
#include "platform/files.h"
#include "rooms/room_file.h"
#include "rooms/room_store.h"
#include "shell/main_form.h"
#include "support/test_support.h"
#include "world/hero.h"

namespace fs = std::filesystem;

namespace {

// Drives the room editor through a scripted headless platform: each test queues dialog answers and
// held keys, runs editor ticks, then checks the world's cells, creature lists, items, camera,
// drawn pixels and the files in the rooms folder. The Editor fixture resets the world and builds a
// fresh game folder before each test. Open starts the editor on an empty room the way the title
// screen would, and PlaceAt aims the cursor at a cell by subtracting the camera and holds the
// place key for one tick. Answers are taken in the order the editor asks, so each queued list
// follows the expected run of boxes: save question, name box, refusal or overwrite question, final
// warning. A second platform keeps its boxes really open, so the editor timer goes on firing
// behind a modal question.
TDialogAnswer Button(TDialogAnswer::Button b) { return TDialogAnswer{b, ""}; }
// A typed answer always comes back with the Ok button, so a test only supplies the text of the
// input box.
TDialogAnswer Typed(const std::string& text) { return TDialogAnswer{TDialogAnswer::Ok, text}; }

// One blank row of a 13-block-wide room file: thirteen three-character fields that each start with
// "f", as written for a place with no solid block.
const std::string kBlank13 = "f  f  f  f  f  f  f  f  f  f  f  f  f  ";

// Shared fixture; the derived fixtures below add a parameter or fill the picture lists.
class Editor : public ::testing::Test {
 protected:
  // Runs before each test: the headless platform is installed and the world reset before the game
  // folder and the form's components are made.
  void SetUp() override {
    Headless();
    ResetWorld();
    // The path ends with a separator, since tests append "Kambariai" to it directly.
    folder_ = MakeGameFolder();
    Main.CreateComponents();
  }

  // The editor on a new empty room, as the title's editor item opens it
  // after "No" to a random room.
  static void Open(const std::string& width, const std::string& height) {
    // The two input boxes NewRoom asks take these answers in order, width first.
    Headless().answers = {Typed(width), Typed(height)};
    // NewRoom is expected to hand over from the title timer to the editor timer, so the title
    // timer is switched on first, as on the title screen.
    Main.titleTimer.SetEnabled(true);
    Main.editor.NewRoom();
    // Dropping the record makes dialogsAsked start with the boxes the test itself causes, not the
    // two size boxes.
    Headless().ClearRecord();
  }

  // Replaces the whole set of held keys; an empty set releases everything.
  static void Hold(std::set<uint16_t> keys) { Headless().held = std::move(keys); }

  // One tick with the place input held at the given cell (no scrolling is
  // asked for: the cursor is put on the screen directly).
  static void PlaceAt(int32_t tool, int32_t column, int32_t row) {
    Main.world.tool = tool;
    // The cursor is screen-relative: column c lies at world x (c - 1) * kBlock, and subtracting
    // cameraX puts it on screen. With the camera at 0, column 4 gives 180, since kBlock is 60, as
    // the hero test's column 2 at x 60 shows.
    Main.world.cursorX = (column - 1) * kBlock - Main.world.cameraX;
    Main.world.cursorY = (row - 1) * kBlock - Main.world.cameraY;
    // Space is the place input; it is held for exactly one tick and then released, so later ticks
    // place nothing.
    Hold({vk::Space});
    Ticks(1);
    Hold({});
  }

  // Maps a tool to the count it changes: 5 cakes, 6 fake heroes, 7 cups, and anything else the
  // item count (used with tool 8).
  static int32_t CountOf(int32_t tool) {
    switch (tool) {
      case 5: return Main.world.Creatures(TCreatureKind::Cake).count;
      case 6: return Main.world.Creatures(TCreatureKind::FakeHero).count;
      case 7: return Main.world.Creatures(TCreatureKind::Cup).count;
      default: return Main.world.itemCount;
    }
  }

  // Collects bare file names, so a folder's contents compare as a set whatever order the listing
  // gives.
  static std::set<std::string> FilesIn(const std::string& path) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(path)) names.insert(entry.path().filename().string());
    return names;
  }

  // The game folder made in SetUp, used to list the rooms folder and the folder's top level.
  std::string folder_;
};

// ---- opening ---------------------------------------------------------------

struct TSizeCase {
  // The raw text typed into the width and height boxes.
  const char* width;
  const char* height;
  // The room size expected once the answers are clamped.
  int32_t w, h;
};

// Gives gtest a readable parameter name, with the typed answers in quotes so that leading spaces
// show.
void PrintTo(const TSizeCase& c, std::ostream* os) { *os << '"' << c.width << "\" x \"" << c.height << '"'; }

class EditorSize : public Editor, public ::testing::WithParamInterface<TSizeCase> {};

// Every cell up to index 100 is filled solid, every count is set nonzero, and the hero, camera and
// cursor are moved off zero, so the checks after NewRoom prove each of them is reset.
TEST_P(EditorSize, IsClampedToTheRoomLimits) {
  for (int32_t c = 1; c <= 100; ++c)
    for (int32_t r = 1; r <= 100; ++r) Main.world.cells[c][r] = TCell{2, 1, 1, 0};
  Main.world.Creatures(TCreatureKind::Cake).count = 3, Main.world.Creatures(TCreatureKind::FakeHero).count = 2, Main.world.Creatures(TCreatureKind::Cup).count = 1, Main.world.itemCount = 4;
  Main.world.hero.heroPlaced = 1;
  Main.world.cameraX = 120, Main.world.cursorX = 60;
  Headless().answers = {Typed(GetParam().width), Typed(GetParam().height)};
  Main.titleTimer.SetEnabled(true);
  Main.editor.NewRoom();

  EXPECT_EQ(Main.world.roomWidth, GetParam().w);
  EXPECT_EQ(Main.world.roomHeight, GetParam().h);
  EXPECT_TRUE(Main.editorTimer.Enabled());
  EXPECT_FALSE(Main.titleTimer.Enabled());
  EXPECT_EQ(Main.world.Creatures(TCreatureKind::Cake).count + Main.world.Creatures(TCreatureKind::FakeHero).count + Main.world.Creatures(TCreatureKind::Cup).count + Main.world.itemCount, 0);
  EXPECT_EQ(Main.world.hero.heroPlaced, 0);
  // Camera plus cursor is the cursor's world x; zero means both were reset from 120 and 60.
  EXPECT_EQ(Main.world.cameraX + Main.world.cursorX, 0);
  // Only cells inside the new room are cleared: not solid, no tile (-1), not occupied.
  for (int32_t c = 1; c <= GetParam().w; ++c)
    for (int32_t r = 1; r <= GetParam().h; ++r) {
      ASSERT_EQ(Main.world.cells[c][r].solid, 0);
      ASSERT_EQ(Main.world.cells[c][r].tile, -1);
      ASSERT_EQ(Main.world.cells[c][r].occupied, 0);
    }
  // Column w + 1 lies just past the room and still holds the solid fill from above.
  EXPECT_EQ(Main.world.cells[GetParam().w + 1][1].solid, 1) << "cells outside the room are left alone";
}

// Width is clamped into 13..99 and height into 10..99: "5" and "-3" rise to 13, "150" falls to 99,
// height "9" rises to 10 and "100" falls to 99. A leading space or plus sign still parses: " 25"
// gives 25 and "+12" gives 12.
INSTANTIATE_TEST_SUITE_P(Answers, EditorSize,
                         ::testing::Values(TSizeCase{"5", "40", 13, 40}, TSizeCase{"150", "40", 99, 40},
                                           TSizeCase{"13", "9", 13, 10}, TSizeCase{"99", "10", 99, 10},
                                           TSizeCase{"40", "100", 40, 99}, TSizeCase{"-3", "99", 13, 99},
                                           TSizeCase{" 25", "+12", 25, 12}));

TEST_F(Editor, AsksWidthThenHeightWithTheirTexts) {
  Headless().answers = {Typed("20"), Typed("15")};
  Main.editor.NewRoom();
  // The boxes are recorded in the order asked; both offer 40 as the default.
  const auto& asked = Headless().dialogsAsked;
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].kind, TDialogRequest::Input);
  EXPECT_EQ(asked[0].caption, "Duomenys apie ekraną (12<x<100)");
  EXPECT_EQ(asked[0].text, "Įveskite ekrano plotį (blokais)");
  EXPECT_EQ(asked[0].defaultText, "40");
  EXPECT_EQ(asked[1].kind, TDialogRequest::Input);
  EXPECT_EQ(asked[1].caption, "Duomenys apie ekraną (9<y<100)");
  EXPECT_EQ(asked[1].text, "Įveskite ekrano aukštį (blokais)");
  EXPECT_EQ(asked[1].defaultText, "40");
}

// Each parameter is the list of typed answers in order; the last one is the answer that fails to
// parse.
class EditorBadSize : public Editor, public ::testing::WithParamInterface<std::vector<const char*>> {};

// The conversion error reaches the event dispatch, which shows it; the title
// screen goes on and the room is not touched.
TEST_P(EditorBadSize, LeavesTheTitleOnWithTheErrorBox) {
  // A previous room size that the failed opening must leave as it was.
  Main.world.roomWidth = 30, Main.world.roomHeight = 20;
  Main.titleTimer.SetEnabled(true);
  for (const char* answer : GetParam()) Headless().answers.push_back(Typed(answer));
  // Guard runs the call the way the event dispatch would, so the conversion error becomes an error
  // box instead of ending the test.
  Application.Guard([] { Main.editor.NewRoom(); });
  EXPECT_TRUE(Main.titleTimer.Enabled());
  EXPECT_FALSE(Main.editorTimer.Enabled());
  EXPECT_EQ(Main.world.roomWidth, 30);
  EXPECT_EQ(Main.world.roomHeight, 20);
  const auto& asked = Headless().dialogsAsked;
  // One box per typed answer plus the error box: for {"40", "x1"} that is two input boxes and the
  // error.
  ASSERT_EQ(asked.size(), GetParam().size() + 1);
  EXPECT_EQ(asked.back().kind, TDialogRequest::Error);
  // The error text quotes the answer that failed.
  EXPECT_NE(asked.back().text.find(GetParam().back()), std::string::npos) << asked.back().text;
}

// "4 0" fails on an inner space and "12 " on a trailing one, though a leading space is accepted
// above; a width that parses does not help when the height then fails.
INSTANTIATE_TEST_SUITE_P(Answers, EditorBadSize,
                         ::testing::Values(std::vector<const char*>{"abc"}, std::vector<const char*>{"4 0"},
                                           std::vector<const char*>{"40", "x1"},
                                           std::vector<const char*>{"40", "12 "}));

TEST_F(Editor, AnEmptyWidthIsAnErrorToo) {
  Main.titleTimer.SetEnabled(true);
  Headless().answers = {Typed("")};
  Application.Guard([] { Main.editor.NewRoom(); });
  EXPECT_TRUE(Main.titleTimer.Enabled());
  EXPECT_FALSE(Main.editorTimer.Enabled());
  ASSERT_FALSE(Headless().dialogsAsked.empty());
  EXPECT_EQ(Headless().dialogsAsked.back().kind, TDialogRequest::Error);
}

// ---- cursor and view ---------------------------------------------------------

TEST_F(Editor, ViewNeverScrollsInTheSmallestRoom) {
  // A 13 x 10 room is exactly one view, so the camera's limits, the room size less 13 by 10
  // blocks, are zero on both axes.
  Open("13", "10");
  Hold({vk::Right, vk::Down});
  for (int i = 0; i < 20; ++i) {
    Ticks(1);
    ASSERT_EQ(Main.world.cameraX, 0);
    ASSERT_EQ(Main.world.cameraY, 0);
  }
  // The cursor stops on the last block of the view: 12 * 60 = 720 across and 9 * 60 = 540 down.
  EXPECT_EQ(Main.world.cursorX, 720);
  EXPECT_EQ(Main.world.cursorY, 540);
  // Placing block tool 1 on the bottom-right cell proves the cursor really covers it.
  PlaceAt(1, 13, 10);
  EXPECT_EQ(Main.world.cells[13][10].solid, 1) << "the cursor reaches the last block";
  Hold({vk::Left, vk::Up});
  for (int i = 0; i < 20; ++i) {
    Ticks(1);
    ASSERT_EQ(Main.world.cameraX, 0);
    ASSERT_EQ(Main.world.cameraY, 0);
  }
  EXPECT_EQ(Main.world.cursorX, 0);
  EXPECT_EQ(Main.world.cursorY, 0);
}

struct TScrollCase {
  // The arrow key held for the whole case.
  uint16_t key;
  int ticks;
  int32_t aux, camera;  // along the key's axis, after the ticks
};

void PrintTo(const TScrollCase& c, std::ostream* os) { *os << "key " << c.key << " for " << c.ticks << " ticks"; }

class EditorScroll : public Editor, public ::testing::WithParamInterface<TScrollCase> {};

// In a 40 x 30 room: the cursor keeps one block from the view's edge while the
// view scrolls, and reaches the edge once the view is at the room's edge.
TEST_P(EditorScroll, MovesTheViewUnderTheCursor) {
  const TScrollCase& c = GetParam();
  Open("40", "30");
  // Each case moves along one axis only; the Left and Up cases start at the far end of the room.
  const bool across = c.key == vk::Right || c.key == vk::Left;
  // 1620 = (40 - 13) * 60 is the largest cameraX, and cursor 720 puts the place in the room's last
  // column.
  if (c.key == vk::Left) Main.world.cameraX = 1620, Main.world.cursorX = 720;
  // 1200 = (30 - 10) * 60 is the largest cameraY, and cursor 540 is the bottom row.
  if (c.key == vk::Up) Main.world.cameraY = 1200, Main.world.cursorY = 540;
  // The place is tracked in world pixels, camera plus cursor, so a tick that moves either the
  // cursor or the view counts as one step.
  int32_t place = across ? Main.world.cameraX + Main.world.cursorX : Main.world.cameraY + Main.world.cursorY;
  Hold({c.key});
  for (int i = 0; i < c.ticks; ++i) {
    Ticks(1);
    const int32_t now = across ? Main.world.cameraX + Main.world.cursorX : Main.world.cameraY + Main.world.cursorY;
    ASSERT_LE(std::abs(now - place), 60) << "one block per tick";
    place = now;
  }
  EXPECT_EQ(across ? Main.world.cursorX : Main.world.cursorY, c.aux);
  EXPECT_EQ(across ? Main.world.cameraX : Main.world.cameraY, c.camera);
  EXPECT_EQ(across ? Main.world.cameraY + Main.world.cursorY : Main.world.cameraX + Main.world.cursorX, 0) << "the other axis stays";
}

// Tracing Right: the cursor walks 11 blocks to 660, one short of the view edge at 720. Ticks 12 to
// 38 scroll the camera the 27 blocks to 1620, tick 39 takes the cursor to 720, and later ticks
// change nothing. Down has 8 free steps to 480 and 20 scrolled ones to 1200; Left and Up mirror
// these from the far end.
INSTANTIATE_TEST_SUITE_P(
    Keys, EditorScroll,
    ::testing::Values(TScrollCase{vk::Right, 11, 660, 0}, TScrollCase{vk::Right, 12, 660, 60},
                      TScrollCase{vk::Right, 38, 660, 1620}, TScrollCase{vk::Right, 39, 720, 1620},
                      TScrollCase{vk::Right, 60, 720, 1620}, TScrollCase{vk::Left, 11, 60, 1620},
                      TScrollCase{vk::Left, 12, 60, 1560}, TScrollCase{vk::Left, 38, 60, 0},
                      TScrollCase{vk::Left, 39, 0, 0}, TScrollCase{vk::Down, 8, 480, 0},
                      TScrollCase{vk::Down, 9, 480, 60}, TScrollCase{vk::Down, 28, 480, 1200},
                      TScrollCase{vk::Down, 29, 540, 1200}, TScrollCase{vk::Up, 9, 60, 1140},
                      TScrollCase{vk::Up, 29, 0, 0}));

// A generated room opens with the cursor on the hero, perhaps far outside the
// view; the view then moves one block per tick toward it, the place staying
// on the hero.
TEST_F(Editor, GeneratedRoomBringsTheHeroIntoView) {
  // The platform clock seeds the room generator; successive values are tried until the hero lands
  // beyond x 1500 and y 900, outside the first view.
  uint32_t clock = 1;
  do {
    ResetWorld();
    // The world and components are rebuilt on each try, so every generated room starts from a
    // fresh state.
    Main.CreateComponents();
    Headless().now = clock++;
    // The assertion below requires this call to leave the editor timer on.
    Main.play.MakeRandomRoom(false);
  } while (Main.world.hero.x < 1500 || Main.world.hero.y < 900);
  ASSERT_TRUE(Main.editorTimer.Enabled());
  // The cursor starts with the hero's world coordinates while the camera is still at 0, so it can
  // lie far off the screen.
  EXPECT_EQ(Main.world.cursorX, Main.world.hero.x);
  EXPECT_EQ(Main.world.cursorY, Main.world.hero.y);
  for (int i = 0; i < 120; ++i) {
    const int32_t cx = Main.world.cameraX, cy = Main.world.cameraY;
    Ticks(1);
    // While the camera catches up, camera plus cursor stays on the hero, so the cursor moves back
    // by whatever the camera moves forward.
    ASSERT_EQ(Main.world.cameraX + Main.world.cursorX, Main.world.hero.x);
    ASSERT_EQ(Main.world.cameraY + Main.world.cursorY, Main.world.hero.y);
    // At most one block per tick on each axis. 120 ticks is more than the widest camera range a
    // 99-block room allows, 86 blocks.
    ASSERT_LE(Main.world.cameraX - cx, 60);
    ASSERT_LE(Main.world.cameraY - cy, 60);
  }
  // Once caught up, the cursor is on the screen and the camera is within the room's limits.
  EXPECT_GE(Main.world.cursorX, 0);
  EXPECT_LE(Main.world.cursorX, 720);
  EXPECT_GE(Main.world.cursorY, 0);
  EXPECT_LE(Main.world.cursorY, 540);
  EXPECT_LE(Main.world.cameraX, (Main.world.roomWidth - 13) * 60);
  EXPECT_LE(Main.world.cameraY, (Main.world.roomHeight - 10) * 60);
}

// ---- placing -----------------------------------------------------------------

class EditorThing : public Editor, public ::testing::WithParamInterface<int32_t> {};

// Each tick clears the place before it puts the thing there.
TEST_P(EditorThing, HeldPlaceInputAddsItOnce) {
  const int32_t tool = GetParam();
  Open("20", "12");
  Main.world.tool = tool;
  // With the camera at 0 this is column 3, row 4.
  Main.world.cursorX = 120, Main.world.cursorY = 180;
  Hold({vk::Space});
  // Holding the key for five ticks would add five things if placing did not replace what already
  // stands at the place.
  Ticks(5);
  EXPECT_EQ(CountOf(tool), 1);
  // Within one tick the cursor moves before the place input acts: it steps to 180 and the second
  // thing lands there, not at 120.
  Hold({vk::Space, vk::Right});
  Ticks(1);
  // Z is no editor key here: three ticks with it held add nothing.
  Hold({vk::Letter('Z')});
  Ticks(3);
  ASSERT_EQ(CountOf(tool), 2);
  // Slots and items are 1-based and kept in placing order, so index 1 is the first thing placed.
  const int32_t x1 = tool == 8 ? Main.world.items[1].x : (tool == 5 ? Main.world.Creatures(TCreatureKind::Cake) : tool == 6 ? Main.world.Creatures(TCreatureKind::FakeHero) : Main.world.Creatures(TCreatureKind::Cup)).slots[1].x;
  const int32_t x2 = tool == 8 ? Main.world.items[2].x : (tool == 5 ? Main.world.Creatures(TCreatureKind::Cake) : tool == 6 ? Main.world.Creatures(TCreatureKind::FakeHero) : Main.world.Creatures(TCreatureKind::Cup)).slots[2].x;
  EXPECT_EQ(x1, 120);
  EXPECT_EQ(x2, 180);
  // No other list gained anything.
  int32_t others = Main.world.Creatures(TCreatureKind::Cake).count + Main.world.Creatures(TCreatureKind::FakeHero).count + Main.world.Creatures(TCreatureKind::Cup).count + Main.world.itemCount - CountOf(tool);
  EXPECT_EQ(others, 0);
}

INSTANTIATE_TEST_SUITE_P(Tools, EditorThing, ::testing::Values(5, 6, 7, 8));

struct TSwapCase {
  // A thing tool (5 to 8) and a block tool (1 to 4); block tool n gives tile n - 1.
  int32_t thing, block;
};

void PrintTo(const TSwapCase& c, std::ostream* os) { *os << "tool " << c.thing << " and block tool " << c.block; }

class EditorSwap : public Editor, public ::testing::WithParamInterface<TSwapCase> {};

// A place holds one thing: a block put on a creature or item removes it, and
// a creature or item put on a block takes the block's solid flag away.
TEST_P(EditorSwap, OneThingPerPlace) {
  const TSwapCase& c = GetParam();
  Open("20", "12");
  PlaceAt(c.thing, 4, 5);
  ASSERT_EQ(CountOf(c.thing), 1);
  PlaceAt(c.block, 4, 5);
  EXPECT_EQ(CountOf(c.thing), 0);
  EXPECT_EQ(Main.world.cells[4][5].solid, 1);
  // The block tool's number minus one selects the tile.
  EXPECT_EQ(Main.world.cells[4][5].tile, c.block - 1);
  PlaceAt(c.thing, 4, 5);
  EXPECT_EQ(CountOf(c.thing), 1);
  EXPECT_EQ(Main.world.cells[4][5].solid, 0);
  EXPECT_EQ(Main.world.cells[4][5].tile, c.block - 1) << "the tile is left over";
}

// Each thing tool is paired with a different block tool, so all four block tools are covered.
INSTANTIATE_TEST_SUITE_P(Tools, EditorSwap,
                         ::testing::Values(TSwapCase{5, 1}, TSwapCase{6, 2}, TSwapCase{7, 3},
                                           TSwapCase{8, 4}));

TEST_F(Editor, HeroIsMovedAndErased) {
  Open("20", "12");
  // Column 2, row 3 is world (60, 120); tool 0 is the hero start and tool 9 the eraser.
  PlaceAt(0, 2, 3);
  EXPECT_EQ(Main.world.hero.heroPlaced, 1);
  EXPECT_EQ(Main.world.hero.x, 60);
  EXPECT_EQ(Main.world.hero.y, 120);
  // A second placement moves the single hero start instead of adding one.
  PlaceAt(0, 7, 8);
  EXPECT_EQ(Main.world.hero.heroPlaced, 1);
  EXPECT_EQ(Main.world.hero.x, 360);
  EXPECT_EQ(Main.world.hero.y, 420);
  // The eraser only clears what stands at the cursor's exact place.
  PlaceAt(9, 2, 3);
  EXPECT_EQ(Main.world.hero.heroPlaced, 1) << "erasing the old place leaves the hero";
  PlaceAt(9, 7, 8);
  EXPECT_EQ(Main.world.hero.heroPlaced, 0);
  PlaceAt(0, 7, 8);
  // The hero is put back, then block tool 2 is placed over it.
  PlaceAt(2, 7, 8);
  EXPECT_EQ(Main.world.hero.heroPlaced, 0) << "a block on the hero removes it";
}

TEST_F(Editor, EraserOnAnEmptyPlaceChangesNothing) {
  Open("20", "12");
  // A hero, a cake, an item and a block go into row 1 before the snapshot.
  PlaceAt(0, 1, 1);
  PlaceAt(5, 2, 1);
  PlaceAt(8, 3, 1);
  PlaceAt(3, 4, 1);
  // The room file text serves as a snapshot of everything in the room.
  const std::string before = RoomFileText(Main.world);
  // Column 5 of row 1 holds nothing, so erasing there must leave the text equal.
  PlaceAt(9, 5, 1);
  EXPECT_EQ(RoomFileText(Main.world), before);
  PlaceAt(9, 2, 1);
  EXPECT_EQ(Main.world.Creatures(TCreatureKind::Cake).count, 0);
  PlaceAt(9, 4, 1);
  EXPECT_EQ(Main.world.cells[4][1].solid, 0);
}

// ClearCell is called directly with pixel coordinates, without the cursor.
TEST_F(Editor, ClearingAPlaceTakesEverythingAtExactlyThatPosition) {
  Main.world.roomWidth = 20, Main.world.roomHeight = 12;
  // Cell [2][2] covers pixels 60 to 119 on both axes.
  Main.world.cells[2][2] = TCell{1, 1, 1, 0};
  Main.world.itemCount = 3;
  Main.world.items[1] = TItem{0, 0, 0, 0};
  Main.world.items[2] = TItem{60, 60, 0, 0};
  Main.world.items[3] = TItem{120, 0, 0, 0};
  Main.world.Creatures(TCreatureKind::Cake).count = 2, Main.world.Creatures(TCreatureKind::Cake).slots[1].x = 60, Main.world.Creatures(TCreatureKind::Cake).slots[1].y = 60, Main.world.Creatures(TCreatureKind::Cake).slots[2].x = 180;
  Main.world.Creatures(TCreatureKind::FakeHero).count = 1, Main.world.Creatures(TCreatureKind::FakeHero).slots[1].x = 60, Main.world.Creatures(TCreatureKind::FakeHero).slots[1].y = 60;
  Main.world.Creatures(TCreatureKind::Cup).count = 2, Main.world.Creatures(TCreatureKind::Cup).slots[1].x = 240, Main.world.Creatures(TCreatureKind::Cup).slots[2].x = 60, Main.world.Creatures(TCreatureKind::Cup).slots[2].y = 60;
  Main.world.hero.heroPlaced = 1, Main.world.hero.x = 60, Main.world.hero.y = 60;

  ::ClearCell(Main.world, 61, 60);  // the same cell, but nothing stands exactly there
  EXPECT_EQ(Main.world.cells[2][2].solid, 0);
  // 3 items + 2 cakes + 1 fake hero + 2 cups.
  EXPECT_EQ(Main.world.itemCount + Main.world.Creatures(TCreatureKind::Cake).count + Main.world.Creatures(TCreatureKind::FakeHero).count + Main.world.Creatures(TCreatureKind::Cup).count, 8);
  EXPECT_EQ(Main.world.hero.heroPlaced, 1);

  ::ClearCell(Main.world, 60, 60);
  EXPECT_EQ(Main.world.cells[2][2].tile, 1);
  EXPECT_EQ(Main.world.cells[2][2].occupied, 1);
  // Removal closes the gap and keeps the order: items at 0, 60 and 120 become 0 and 120, and the
  // cup in slot 2 goes while slot 1 at 240 stays.
  ASSERT_EQ(Main.world.itemCount, 2);
  EXPECT_EQ(Main.world.items[1].x, 0);
  EXPECT_EQ(Main.world.items[2].x, 120);
  ASSERT_EQ(Main.world.Creatures(TCreatureKind::Cake).count, 1);
  EXPECT_EQ(Main.world.Creatures(TCreatureKind::Cake).slots[1].x, 180);
  EXPECT_EQ(Main.world.Creatures(TCreatureKind::FakeHero).count, 0);
  ASSERT_EQ(Main.world.Creatures(TCreatureKind::Cup).count, 1);
  EXPECT_EQ(Main.world.Creatures(TCreatureKind::Cup).slots[1].x, 240);
  EXPECT_EQ(Main.world.hero.heroPlaced, 0);
}

class EditorFull : public Editor, public ::testing::WithParamInterface<int32_t> {};

// The counts are 8-bit and a room file holds at most 255 of each: the 256th is
// refused, and the place keeps what it had.
TEST_P(EditorFull, TheTwoHundredFiftySixthIsRefused) {
  const int32_t tool = GetParam();
  // A 99 x 99 room gives room for 255 separate places.
  Open("99", "99");
  for (int32_t i = 1; i <= 255; ++i) {
    // Places run 90 to a row starting at column 6: i = 1 is (360, 300), i = 2 is (420, 300) and i
    // = 255 is (4800, 420); none lies at (0, 0).
    const int32_t x = (i % 90 + 5) * kBlock, y = (i / 90 + 5) * kBlock;
    if (tool == 8) {
      Main.world.items[i] = TItem{x, y, 0, 0};
    } else {
      TCreatureList& list = tool == 5 ? Main.world.Creatures(TCreatureKind::Cake) : tool == 6 ? Main.world.Creatures(TCreatureKind::FakeHero) : Main.world.Creatures(TCreatureKind::Cup);
      list.slots[i].x = x, list.slots[i].y = y;
    }
  }
  // The count is set to exactly 255 after the slots are filled.
  if (tool == 8) Main.world.itemCount = 255;
  else (tool == 5 ? Main.world.Creatures(TCreatureKind::Cake) : tool == 6 ? Main.world.Creatures(TCreatureKind::FakeHero) : Main.world.Creatures(TCreatureKind::Cup)).count = 255;
  // A block at (1, 1) first, to show that the refused placement leaves the place as it was.
  PlaceAt(2, 1, 1);
  // Refused because the list is full: nothing is added and the block is not cleared.
  PlaceAt(tool, 1, 1);
  EXPECT_EQ(CountOf(tool), 255);
  EXPECT_EQ(Main.world.cells[1][1].solid, 1) << "the block stays";
  // Another kind (6 when the tool is 5, else 5) is not full, so it goes in and takes the block's
  // solid flag away.
  PlaceAt(tool == 5 ? 6 : 5, 1, 1);
  EXPECT_EQ(Main.world.cells[1][1].solid, 0) << "another kind still has room";

  // Putting one on a place that holds one of its own frees a slot first.
  PlaceAt(tool, 7, 6);
  EXPECT_EQ(CountOf(tool), 255);
  if (tool == 8) {
    // Slot 1 now holds what was slot 2 (x 420), because removal shifts the later entries down, and
    // the new one is appended at 255.
    EXPECT_EQ(Main.world.items[1].x, 420);
    EXPECT_EQ(Main.world.items[255].x, 360);
    EXPECT_EQ(Main.world.items[255].y, 300);
  } else {
    const TCreatureList& list = tool == 5 ? Main.world.Creatures(TCreatureKind::Cake) : tool == 6 ? Main.world.Creatures(TCreatureKind::FakeHero) : Main.world.Creatures(TCreatureKind::Cup);
    EXPECT_EQ(list.slots[1].x, 420);
    EXPECT_EQ(list.slots[255].x, 360);
    EXPECT_EQ(list.slots[255].y, 300);
  }
}

INSTANTIATE_TEST_SUITE_P(Tools, EditorFull, ::testing::Values(5, 6, 7, 8));

// ---- drawing -----------------------------------------------------------------

constexpr TColor16 kBlocksBase = 100, kFiguresBase = 200, kItemPicturesBase = 400;

// Clears the list first, so each list holds exactly count pictures.
void FillList(TPictureList& list, int32_t count, TColor16 base) {
  list.Clear();
  for (int32_t i = 0; i < count; ++i) list.Add(TPicture{TSurface(60, 60, TColor16(base + i)), colours::White});
}

class EditorDrawing : public Editor {
 protected:
  void SetUp() override {
    Editor::SetUp();
    // 11 block pictures, 40 figure pictures and 2 item pictures, enough for every index these
    // tests expect.
    FillList(Main.Blocks, 11, kBlocksBase);
    FillList(Main.Figures, 40, kFiguresBase);
    FillList(Main.ItemPictures, 2, kItemPicturesBase);
  }
  // Reads a pixel of the last frame the headless platform presented.
  static TColor16 Shown(int32_t x, int32_t y) { return Headless().lastPresented.Pixel(x, y); }
};

TEST_F(EditorDrawing, DrawsTheRoomUnderTheViewAndTheCursor) {
  // A 30 x 20 room, so the camera can be set off zero.
  Open("30", "20");
  Main.world.cells[4][3] = TCell{2, 1, 0, 0};
  // Cell [1][1] covers pixels 0 to 59, left of cameraX 120, so its picture must not appear.
  Main.world.cells[1][1] = TCell{1, 1, 0, 0};  // left of the view
  Main.world.hero.heroPlaced = 1, Main.world.hero.x = 240, Main.world.hero.y = 120;
  Main.world.Creatures(TCreatureKind::Cake).count = 1, Main.world.Creatures(TCreatureKind::Cake).slots[1].x = 300, Main.world.Creatures(TCreatureKind::Cake).slots[1].y = 120;
  Main.world.Creatures(TCreatureKind::FakeHero).count = 1, Main.world.Creatures(TCreatureKind::FakeHero).slots[1].x = 360, Main.world.Creatures(TCreatureKind::FakeHero).slots[1].y = 120;
  Main.world.Creatures(TCreatureKind::Cup).count = 1, Main.world.Creatures(TCreatureKind::Cup).slots[1].x = 420, Main.world.Creatures(TCreatureKind::Cup).slots[1].y = 120;
  Main.world.itemCount = 1, Main.world.items[1] = TItem{480, 120, 0, 0};
  // Screen position is world position minus the camera: cell [4][3] at (180, 120) draws at (60,
  // 60), so (90, 90) is its middle.
  Main.world.cameraX = 120, Main.world.cameraY = 60;
  // With eraser tool 9, the cursor at screen (600, 300) draws block picture 4, so (630, 330) shows
  // it.
  Main.world.cursorX = 600, Main.world.cursorY = 300;
  Main.world.tool = 9;
  const int presents = Headless().presents;
  Ticks(1);
  // One tick presents exactly one frame.
  ASSERT_EQ(Headless().presents, presents + 1);
  EXPECT_EQ(Shown(90, 90), kBlocksBase + 2);
  // The things stand one block apart at screen y 60: hero figure 0 at x 120, then cake figure 13,
  // fake hero 27, cup 17 and item picture 0.
  EXPECT_EQ(Shown(150, 90), kFiguresBase + 0);
  EXPECT_EQ(Shown(210, 90), kFiguresBase + 13);
  EXPECT_EQ(Shown(270, 90), kFiguresBase + 27);
  EXPECT_EQ(Shown(330, 90), kFiguresBase + 17);
  EXPECT_EQ(Shown(390, 90), kItemPicturesBase + 0);
  EXPECT_EQ(Shown(630, 330), kBlocksBase + 4);
  // (30, 30) is world (150, 90), an empty place, drawn black.
  EXPECT_EQ(Shown(30, 30), colours::Black);
  // x 790 lies past the 780-pixel view of 13 blocks.
  EXPECT_EQ(Shown(790, 300), colours::Black);
}

struct TCursorCase {
  int32_t tool;
  TColor16 colour;
};

void PrintTo(const TCursorCase& c, std::ostream* os) { *os << "tool " << c.tool; }

class EditorCursor : public EditorDrawing, public ::testing::WithParamInterface<TCursorCase> {};

// The cursor at (240, 180) covers pixels 240 to 299 across and 180 to 239 down.
TEST_P(EditorCursor, ShowsTheToolsPicture) {
  Open("13", "10");
  Main.world.tool = GetParam().tool;
  Main.world.cursorX = 240, Main.world.cursorY = 180;
  Ticks(1);
  EXPECT_EQ(Shown(241, 181), GetParam().colour);
  EXPECT_EQ(Shown(299, 239), GetParam().colour);
  // (300, 240) is the first pixel past the picture's corner.
  EXPECT_EQ(Shown(300, 240), colours::Black);
}

// Hero tool 0 shows figure 0, block tools 1 to 4 block pictures 0 to 3, cake, fake hero and cup
// figures 13, 27 and 17, the item tool item picture 0, and the eraser block picture 4.
INSTANTIATE_TEST_SUITE_P(
    Tools, EditorCursor,
    ::testing::Values(TCursorCase{0, kFiguresBase}, TCursorCase{1, kBlocksBase}, TCursorCase{2, kBlocksBase + 1},
                      TCursorCase{3, kBlocksBase + 2}, TCursorCase{4, kBlocksBase + 3},
                      TCursorCase{5, kFiguresBase + 13}, TCursorCase{6, kFiguresBase + 27},
                      TCursorCase{7, kFiguresBase + 17}, TCursorCase{8, kItemPicturesBase},
                      TCursorCase{9, kBlocksBase + 4}));

// The map shows the hero's dot only once a hero start is placed.
TEST_F(EditorDrawing, MapShowsTheHeroOnlyWhenPlaced) {
  Open("13", "10");
  Main.world.mapScale = 1;
  Main.world.hero.x = 120, Main.world.hero.y = 120;
  Main.world.cursorX = 600, Main.world.cursorY = 480;
  Ticks(1);
  // With heroPlaced still 0, the same hero position leaves the map pixel uncoloured.
  EXPECT_NE(Shown(3, 3), colours::Lime);
  Main.world.hero.heroPlaced = 1;
  Ticks(1);
  EXPECT_EQ(Shown(3, 3), colours::Lime);
}

// ---- leaving and saving --------------------------------------------------------

struct TLeaveCase {
  // The button pressed on the save question.
  TDialogAnswer::Button answer;
  // Whether a hero start is placed before leaving.
  bool heroPlaced;
  // Whether the editor is expected to remain open after the answer.
  bool editorStays;
};

void PrintTo(const TLeaveCase& c, std::ostream* os) {
  *os << "answer " << c.answer << (c.heroPlaced ? " with" : " without") << " a hero";
}

class EditorLeave : public Editor, public ::testing::WithParamInterface<TLeaveCase> {};

TEST_P(EditorLeave, SaveQuestionAnswers) {
  const TLeaveCase& c = GetParam();
  // The room list is read first, so there is a list for a save to join.
  Main.FormActivate();
  Open("20", "12");
  if (c.heroPlaced) PlaceAt(0, 3, 3);
  // A block that shows whether the room survived: it remains while the editor stays and is gone
  // once the title takes over.
  PlaceAt(1, 5, 5);
  Headless().ClearRecord();
  Headless().answers = {Button(c.answer)};
  // Display flips are counted to check that the tick which asks presents no frame.
  const uint32_t flips = Main.display.Flips();
  Hold({vk::Escape});
  Ticks(1);
  Hold({});
  const auto& asked = Headless().dialogsAsked;
  // In these cases only the save question is asked: No and Cancel end it, and Yes without a hero
  // brings no name box.
  ASSERT_GE(asked.size(), 1u);
  EXPECT_EQ(asked[0].kind, TDialogRequest::Message);
  EXPECT_EQ(asked[0].text, "Ar norite issaugoti?");
  EXPECT_EQ(asked[0].caption, "Save?");
  EXPECT_EQ(asked.size(), 1u) << "no name is asked";
  EXPECT_EQ(Main.display.Flips(), flips) << "the tick that asks draws nothing";
  EXPECT_EQ(Main.editorTimer.Enabled(), c.editorStays);
  EXPECT_EQ(Main.titleTimer.Enabled(), !c.editorStays);
  EXPECT_EQ(Main.world.cells[5][5].solid, c.editorStays ? 1 : 0);
  // The rooms folder is unchanged and its list is still empty.
  EXPECT_EQ(FilesIn(folder_ + "Kambariai"), std::set<std::string>{"info.MG"});
  EXPECT_EQ(ReadGameFile("Kambariai/info.MG"), "");
}

// Yes without a hero keeps the editor open just as Cancel does; only No returns to the title, with
// or without a hero.
INSTANTIATE_TEST_SUITE_P(Answers, EditorLeave,
                         ::testing::Values(TLeaveCase{TDialogAnswer::Yes, false, true},
                                           TLeaveCase{TDialogAnswer::Cancel, true, true},
                                           TLeaveCase{TDialogAnswer::No, true, false},
                                           TLeaveCase{TDialogAnswer::No, false, false}));

// A small room built with the tools, as the room file must hold it.
void BuildSmallRoom() {
  // The last two steps put block tool 2 at (6, 6) and then erase it, so that place must be written
  // as blank.
  struct {
    int32_t tool, column, row;
  } const steps[] = {
      {1, 1, 1}, {2, 13, 1}, {3, 1, 10}, {3, 2, 10}, {3, 3, 10}, {4, 3, 9}, {0, 1, 9},
      {5, 5, 9}, {6, 13, 10}, {7, 7, 5}, {8, 2, 9}, {8, 10, 3}, {2, 6, 6}, {9, 6, 6},
  };
  // The cursor is set directly: a 13 x 10 room fits one view, so the camera stays at 0.
  for (const auto& s : steps) {
    Main.world.tool = s.tool;
    Main.world.cursorX = (s.column - 1) * kBlock;
    Main.world.cursorY = (s.row - 1) * kBlock;
    // Each step holds Space for exactly one tick.
    Headless().held = {vk::Space};
    Ticks(1);
  }
  // All keys are released after the last step.
  Headless().held.clear();
}

// Expected bytes: a size header with width and height run together, ten rows of 13 three-character
// fields ("t" and the tile for solid, "f" for empty), then sections for the hero, cakes, fake
// heroes, cups and items, each with CRLF line ends. Coordinates sit in four-character
// right-aligned fields, and the hero's section has no count line.
const std::string kSmallRoomFile =
    "[kambario dydis]\r\n"
    "1310\r\n"
    "t 0f  f  f  f  f  f  f  f  f  f  f  t 1\r\n" +
    kBlank13 + "\r\n" + kBlank13 + "\r\n" + kBlank13 + "\r\n" + kBlank13 + "\r\n" + kBlank13 + "\r\n" +
    kBlank13 + "\r\n" + kBlank13 +
    "\r\n"
    "f  f  t 3f  f  f  f  f  f  f  f  f  f  \r\n"
    "t 2t 2t 2f  f  f  f  f  f  f  f  f  f  \r\n"
    "[zmones]\r\n"
    "   0 480\r\n"
    "[tortai]\r\n"
    "1\r\n"
    " 240 480\r\n"
    "[kazkas]\r\n"
    "1\r\n"
    " 720 540\r\n"
    "[puodukai]\r\n"
    "1\r\n"
    " 360 240\r\n"
    "[deimantai]\r\n"
    "2\r\n"
    "  60 4800\r\n"
    " 540 1200\r\n";

// The rooms these saves build cannot be won (the hero starts in the air, or a
// mug lies outside the room): the save goes through and its last box says so.
void ExpectCannotBeWonWarning(const TDialogRequest& box) {
  // The warning is an error box whose text begins with a fixed prefix and says the room is saved
  // anyway.
  EXPECT_EQ(box.kind, TDialogRequest::Error);
  EXPECT_EQ(box.text.rfind("Dėmesio: ", 0), 0u) << box.text;
  EXPECT_NE(box.text.find("Kambarys vis tiek įrašomas."), std::string::npos) << box.text;
}

TEST_F(Editor, SavesTheRoomFileByteForByte) {
  Main.FormActivate();
  Open("13", "10");
  BuildSmallRoom();
  // Yes to the save question, then the name without its extension; ".MG" is added to it.
  Headless().answers = {Button(TDialogAnswer::Yes), Typed("Mazas")};
  Hold({vk::Escape});
  Ticks(1);
  Hold({});
  const auto& asked = Headless().dialogsAsked;
  // Three boxes: the save question, the name box and, last, the cannot-be-won warning.
  ASSERT_EQ(asked.size(), 3u);
  ExpectCannotBeWonWarning(asked[2]);
  EXPECT_EQ(asked[1].kind, TDialogRequest::Input);
  EXPECT_EQ(asked[1].caption, "Naujas failas");
  EXPECT_EQ(asked[1].text, "Naujas pavadinimas:");
  EXPECT_EQ(asked[1].defaultText, "Wow");
  EXPECT_EQ(ReadGameFile("Kambariai/Mazas.MG"), kSmallRoomFile);
  // The list gains the file name with its extension and a CRLF.
  EXPECT_EQ(ReadGameFile("Kambariai/info.MG"), "Mazas.MG\r\n");
  ASSERT_EQ(Main.world.roomCount, 1);
  EXPECT_EQ(Main.world.roomFiles[1], "Mazas.MG");
  EXPECT_TRUE(Main.titleTimer.Enabled());
  EXPECT_FALSE(Main.editorTimer.Enabled());
}

struct TNameCase {
  const char* name;
  std::string listBytes;  // the list file as stored, in Windows-1257
};

void PrintTo(const TNameCase& c, std::ostream* os) { *os << c.name; }

class EditorSavedRoom : public Editor, public ::testing::WithParamInterface<TNameCase> {};

// The saved room joins the end of the list, is found again when the list is
// read at the next activation, and a new game plays it as it was built.
TEST_P(EditorSavedRoom, IsPlayedByTheNextGame) {
  // A list holding one room before the save, so the new room must come after it.
  WriteGameFile("Kambariai/info.MG", "Pirmas.MG\r\n");
  Main.FormActivate();
  Open("13", "10");
  BuildSmallRoom();
  // The built room in file form, compared later with what the game loads.
  const std::string built = RoomFileText(Main.world);
  Headless().answers = {Button(TDialogAnswer::Yes), Typed(GetParam().name)};
  Hold({vk::Escape});
  Ticks(1);
  Hold({});
  const std::string fileName = std::string(GetParam().name) + ".MG";
  EXPECT_TRUE(FileExists(GamePath("Kambariai/" + fileName)));
  EXPECT_EQ(ReadGameFile("Kambariai/info.MG"), "Pirmas.MG\r\n" + GetParam().listBytes);

  // Zeroing the count shows that the next activation reads the list from disk again.
  Main.world.roomCount = 0;
  Main.FormActivate();
  ASSERT_EQ(Main.world.roomCount, 2);
  EXPECT_EQ(Main.world.roomFiles[2], fileName);
  Main.world.roomNumber = 1;  // the first room was played; the new one is next
  Main.world.lives = 3;
  Main.StartNextRoom();
  ASSERT_TRUE(Main.playTimer.Enabled());
  EXPECT_EQ(RoomFileText(Main.world), built);
  // The loaded cake's step is 15, matching what loading a room file gives a creature rather than
  // what the editor left behind.
  EXPECT_EQ(Main.world.Creatures(TCreatureKind::Cake).slots[1].step, 15) << "creatures start as a room file makes them";
}

// Names with Lithuanian letters must reach the list in the single-byte encoding given as the
// expected bytes.
INSTANTIATE_TEST_SUITE_P(Names, EditorSavedRoom,
                         ::testing::Values(TNameCase{"Mazas", "Mazas.MG\r\n"},
                                           TNameCase{"Ąžuolų giraitė", "\xC0\xFEuol\xF8 girait\xEB.MG\r\n"},
                                           TNameCase{"ČĘĖĮŠŲŪŽ čęėįšųūž", "\xC8\xC6\xCB\xC1\xD0\xD8\xDB\xDE \xE8\xE6\xEB\xE1\xF0\xF8\xFB\xFE.MG\r\n"}));

TEST_F(Editor, NameAlreadyInTheListIsRefusedWithAMessageAndAskedAgain) {
  WriteGameFile("Kambariai/info.MG", "Wow.MG\r\nKitas.MG\r\n");
  Main.FormActivate();
  Open("13", "10");
  PlaceAt(0, 1, 1);
  const TDialogAnswer ok = Button(TDialogAnswer::Ok);
  // Yes, then "Wow" (listed), Ok on its refusal, "Kitas" (listed), Ok, and "wow", which differs
  // from "Wow.MG" only in letter case and is accepted.
  Headless().answers = {Button(TDialogAnswer::Yes), Typed("Wow"), ok, Typed("Kitas"), ok, Typed("wow")};
  Hold({vk::Escape});
  Ticks(1);
  Hold({});
  const auto& asked = Headless().dialogsAsked;
  ASSERT_EQ(asked.size(), 7u);
  ExpectCannotBeWonWarning(asked[6]);
  // The name box comes back each time with the same default.
  for (size_t i : {1u, 3u, 5u}) {
    EXPECT_EQ(asked[i].kind, TDialogRequest::Input);
    EXPECT_EQ(asked[i].defaultText, "Wow");
  }
  // Boxes 2 and 4 are the refusals, each naming the file in quotes.
  for (const auto& [i, name] : {std::pair{2u, "„Wow.MG“"}, std::pair{4u, "„Kitas.MG“"}}) {
    EXPECT_EQ(asked[i].kind, TDialogRequest::Error);
    EXPECT_NE(asked[i].text.find(name), std::string::npos) << asked[i].text;
    EXPECT_NE(asked[i].text.find("jau yra sąraše"), std::string::npos) << asked[i].text;
  }
  // The file is written in the letter case the player typed.
  EXPECT_EQ(FilesIn(folder_ + "Kambariai"), (std::set<std::string>{"info.MG", "wow.MG"}));
  EXPECT_EQ(ReadGameFile("Kambariai/info.MG"), "Wow.MG\r\nKitas.MG\r\nwow.MG\r\n");
}

// Cancel on the name box goes back to the editor: nothing is saved under
// the default name, and a taken default does not trap the player in the box.
TEST_F(Editor, CancelledNameBoxGoesBackToTheEditor) {
  WriteGameFile("Kambariai/info.MG", "Wow.MG\r\n");
  Main.FormActivate();
  Open("13", "10");
  PlaceAt(0, 1, 1);
  // Cancel on the name box right after Yes.
  Headless().answers = {Button(TDialogAnswer::Yes), Button(TDialogAnswer::Cancel)};
  Hold({vk::Escape});
  Ticks(1);
  Hold({});
  EXPECT_EQ(Headless().dialogsAsked.size(), 2u) << "the name box is not asked again";
  EXPECT_TRUE(Main.editorTimer.Enabled());
  // Nothing was written, not even under the default name.
  EXPECT_EQ(FilesIn(folder_ + "Kambariai"), std::set<std::string>{"info.MG"});
  EXPECT_EQ(ReadGameFile("Kambariai/info.MG"), "Wow.MG\r\n");
}

class EditorRefusedName : public Editor, public ::testing::WithParamInterface<std::string> {};

// A name that would lead out of the rooms folder, or that a file name or the
// list cannot hold, is refused with a message and asked again; nothing is
// written for it.
TEST_P(EditorRefusedName, WritesNothingAndAsksAgain) {
  Main.FormActivate();
  Open("13", "10");
  PlaceAt(0, 1, 1);
  // Yes, the refused name, Ok on its error box, then an acceptable name.
  Headless().answers = {Button(TDialogAnswer::Yes), Typed(GetParam()), Button(TDialogAnswer::Ok),
                        Typed("Geras")};
  Hold({vk::Escape});
  Ticks(1);
  Hold({});
  const auto& asked = Headless().dialogsAsked;
  // Five boxes: the question, the name, the refusal, the name again and the warning.
  ASSERT_EQ(asked.size(), 5u);
  ExpectCannotBeWonWarning(asked[4]);
  EXPECT_EQ(asked[2].kind, TDialogRequest::Error);
  EXPECT_EQ(asked[2].text.rfind("Netinkamas pavadinimas", 0), 0u) << asked[2].text;
  EXPECT_EQ(asked[3].kind, TDialogRequest::Input);
  EXPECT_EQ(FilesIn(folder_ + "Kambariai"), (std::set<std::string>{"info.MG", "Geras.MG"}));
  // Nothing was created at the game folder's top level either.
  EXPECT_EQ(FilesIn(folder_), (std::set<std::string>{"Image", "Music", "Kambariai"}));
  // A relative name climbing two levels out of the rooms folder would have landed here.
  EXPECT_FALSE(fs::exists(fs::path(folder_).parent_path().parent_path() / "pelnorat-escape.MG"));
  EXPECT_EQ(ReadGameFile("Kambariai/info.MG"), "Geras.MG\r\n");
}

// Covers empty and dot names, both kinds of separator, absolute paths, control characters (CR and
// LF, tab, NUL kept by the explicit length 6, DEL), characters outside what the list can hold, and
// the list's own name in either letter case.
INSTANTIATE_TEST_SUITE_P(Names, EditorRefusedName,
                         ::testing::Values("", ".", "..", "a/b", "Kambariai\\x", "../pelnorat-escape",
                                           "..\\..\\pelnorat-escape", "/tmp/pelnorat-escape", "du\r\neilutės",
                                           "tab\tas", std::string("nu\0lis", 6), "del\x7f", "\xC4\x85\xC4",
                                           "日本", "Ωmega", "info", "INFO.mg"));

// A file of the name that the list does not hold is replaced only after a
// question: Yes replaces it, No asks for another name and leaves it alone.
// The question opens on No: the name box before it was confirmed with Enter.
class EditorUnlistedFile : public Editor, public ::testing::WithParamInterface<TDialogAnswer::Button> {};

TEST_P(EditorUnlistedFile, IsReplacedOnlyAfterYes) {
  const bool yes = GetParam() == TDialogAnswer::Yes;
  WriteGameFile("Kambariai/info.MG", "Pirmas.MG\r\n");
  // A file on disk under the chosen name that the list does not hold.
  WriteGameFile("Kambariai/Senas.MG", "a file the list does not hold");
  Main.FormActivate();
  Open("13", "10");
  BuildSmallRoom();
  // Yes, "Senas", the parameter as the answer to the overwrite question, then "Kitas", used only
  // after No.
  Headless().answers = {Button(TDialogAnswer::Yes), Typed("Senas"), Button(GetParam()), Typed("Kitas")};
  Hold({vk::Escape});
  Ticks(1);
  Hold({});
  const auto& asked = Headless().dialogsAsked;
  // No adds a second name box: question, name, overwrite question, name again, warning.
  ASSERT_EQ(asked.size(), yes ? 4u : 5u);
  ExpectCannotBeWonWarning(asked.back());
  EXPECT_EQ(asked[2].kind, TDialogRequest::Question);
  // The overwrite question opens with No as the focused button.
  EXPECT_EQ(asked[2].focus, TDialogAnswer::No);
  EXPECT_NE(asked[2].text.find("„Senas.MG“"), std::string::npos) << asked[2].text;
  EXPECT_NE(asked[2].text.find("perrašyti"), std::string::npos) << asked[2].text;
  const std::string saved = yes ? "Senas.MG" : "Kitas.MG";
  EXPECT_EQ(ReadGameFile("Kambariai/" + saved), kSmallRoomFile);
  EXPECT_EQ(ReadGameFile("Kambariai/info.MG"), "Pirmas.MG\r\n" + saved + "\r\n");
  if (!yes) {
    // After No, the unlisted file keeps its own content.
    EXPECT_EQ(ReadGameFile("Kambariai/Senas.MG"), "a file the list does not hold");
  }
  EXPECT_TRUE(Main.titleTimer.Enabled());
  ASSERT_EQ(Main.world.roomCount, 2);
  EXPECT_EQ(Main.world.roomFiles[2], saved);
}

INSTANTIATE_TEST_SUITE_P(Answers, EditorUnlistedFile, ::testing::Values(TDialogAnswer::Yes, TDialogAnswer::No));

// A save that fails keeps the room in the editor with a message saying what
// failed; the player saves again once the cause is gone, under the same name.
TEST_F(Editor, AFailedSaveKeepsTheRoomToBeSavedAgain) {
  WriteGameFile("Kambariai/info.MG", "Pirmas.MG\r\n");
  Main.FormActivate();
  Open("13", "10");
  BuildSmallRoom();
  // The fault is injected only at the step that renames the list into place, reporting no space
  // left; every other step succeeds.
  SetSaveFault([](TSaveStep step) { return step == TSaveStep::RenameList ? ENOSPC : 0; });
  Headless().answers = {Button(TDialogAnswer::Yes), Typed("Mazas")};
  Hold({vk::Escape});
  Ticks(1);
  Hold({});
  // The fault is cleared at once, so the second save runs without it.
  SetSaveFault({});
  ASSERT_EQ(Headless().dialogsAsked.size(), 3u);
  EXPECT_EQ(Headless().dialogsAsked[2].kind, TDialogRequest::Error);
  // The error text contains the system's message for ENOSPC.
  EXPECT_NE(Headless().dialogsAsked[2].text.find(std::strerror(ENOSPC)), std::string::npos);
  EXPECT_TRUE(Main.editorTimer.Enabled());
  // The room file written before the failing step is gone too, so the folder holds only the list.
  EXPECT_EQ(FilesIn(folder_ + "Kambariai"), std::set<std::string>{"info.MG"});
  EXPECT_EQ(ReadGameFile("Kambariai/info.MG"), "Pirmas.MG\r\n");

  // Second try under the same name: since Mazas.MG was removed, no overwrite question comes
  // between the name and the save.
  Headless().ClearRecord();
  Headless().answers = {Button(TDialogAnswer::Yes), Typed("Mazas")};
  Hold({vk::Escape});
  Ticks(1);
  Hold({});
  EXPECT_EQ(ReadGameFile("Kambariai/Mazas.MG"), kSmallRoomFile);
  EXPECT_EQ(ReadGameFile("Kambariai/info.MG"), "Pirmas.MG\r\nMazas.MG\r\n");
  EXPECT_TRUE(Main.titleTimer.Enabled());
}

// A room that could not be written stays in the editor and never joins the list.
TEST_F(Editor, FailedWriteLeavesTheListAlone) {
  WriteGameFile("Kambariai/info.MG", "Pirmas.MG\r\n");
  Main.FormActivate();
  Open("13", "10");
  PlaceAt(0, 1, 1);
  // A 300-character name, for which writing the room file fails.
  Headless().answers = {Button(TDialogAnswer::Yes), Typed(std::string(300, 'a'))};
  Hold({vk::Escape});
  Ticks(1);
  Hold({});
  const auto& asked = Headless().dialogsAsked;
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[2].kind, TDialogRequest::Error);
  EXPECT_TRUE(Main.editorTimer.Enabled());
  EXPECT_FALSE(Main.titleTimer.Enabled());
  // Still the one room that activation read from the list.
  EXPECT_EQ(Main.world.roomCount, 1);
  EXPECT_EQ(ReadGameFile("Kambariai/info.MG"), "Pirmas.MG\r\n");
  EXPECT_EQ(FilesIn(folder_ + "Kambariai"), std::set<std::string>{"info.MG"});
  EXPECT_EQ(Main.world.hero.heroPlaced, 1) << "the room is still there to be saved under another name";
}

TEST_F(Editor, FullRoomListRefusesBeforeAnythingIsWritten) {
  Main.FormActivate();
  Open("13", "10");
  PlaceAt(0, 1, 1);
  // At 65535 rooms the list counts as full.
  Main.world.roomCount = 65535;
  // Ok and "Niekada" are queued but must stay unused: the refusal comes right after Yes, before
  // any name box.
  Headless().answers = {Button(TDialogAnswer::Yes), Button(TDialogAnswer::Ok), Typed("Niekada")};
  Hold({vk::Escape});
  Ticks(1);
  Hold({});
  const auto& asked = Headless().dialogsAsked;
  // Only the save question and the error were asked.
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1].kind, TDialogRequest::Error);
  EXPECT_EQ(Main.world.roomCount, 65535);
  EXPECT_TRUE(Main.editorTimer.Enabled());
  EXPECT_EQ(FilesIn(folder_ + "Kambariai"), std::set<std::string>{"info.MG"});
  Main.world.roomCount = 0;
}

// Closing the program while the name box is open ends the asking, even when
// the default name given back is one the list already holds.
TEST_F(Editor, ClosingWhileTheNameIsAskedStopsTheSave) {
  WriteGameFile("Kambariai/info.MG", "Wow.MG\r\n");
  Main.FormActivate();
  Open("13", "10");
  PlaceAt(0, 1, 1);
  Headless().answers = {Button(TDialogAnswer::Yes)};
  Hold({vk::Escape});
  // Closing is requested before the tick, so the program is already closing when the name box
  // opens.
  Application.Terminate();
  // The editor tick is run directly; the held Escape starts the save.
  Main.editor.Tick();
  // At most the question and one name box: the asking stops instead of looping.
  EXPECT_LE(Headless().dialogsAsked.size(), 2u);
  EXPECT_EQ(FilesIn(folder_ + "Kambariai"), std::set<std::string>{"info.MG"});
  EXPECT_EQ(Main.world.roomCount, 1);
}

}  // namespace

namespace {

// A player who takes a while to answer: the boxes really open, and the
// message loop runs the editor timer behind them until the answer key comes.
class TSlowPlayer : public THeadlessPlatform {
 public:
  // The platform time from which the answer key is sent.
  uint32_t answerAt = 0;
  // The time of the last key sent, so that at most one Escape is sent per clock value.
  uint32_t answeredAt = 0;

  // The box is recorded but not answered from a script, so it really opens and waits for input.
  bool ScriptedAnswer(const TDialogRequest& request, TDialogAnswer&) override {
    dialogsAsked.push_back(request);
    return false;
  }
  // From answerAt on, the keys are let go and every box still open is closed
  // with Esc, one per round of the message loop.
  bool PollEvent(TEvent& event) override {
    // Nothing arrives before answerAt; after that, one key per clock value.
    if (now < answerAt || now == answeredAt) return false;
    // The held keys are let go with the answer, so no tick after the box closes sees them.
    held.clear();
    answeredAt = now;
    event = TEvent{};
    event.kind = TEvent::KeyDown;
    event.key = vk::Escape;
    return true;
  }
};

TEST_F(Editor, HoldsStillWhileTheSaveQuestionIsOpen) {
  Open("40", "30");
  PlaceAt(0, 3, 3);
  Main.world.cursorX = 120, Main.world.cursorY = 120;
  TSlowPlayer slow;
  slow.now = Headless().now;
  // 400 time units stand for ten ticks, so one tick is 40 units.
  slow.answerAt = slow.now + 400;  // ten ticks' time
  // Escape asks to leave, while Right and Space would keep moving and placing if ticks acted on
  // them behind the box.
  slow.held = {vk::Escape, vk::Right, vk::Space};
  Main.world.tool = 1;
  int ticks = 0;
  // Counts the timer's firings and runs an editor tick for each, as the real timer would.
  Main.editorTimer.OnTimer = [&] {
    ++ticks;
    Main.editor.Tick();
  };
  // The slow platform is in place for this one tick only and is swapped back right after.
  Platform = &slow;
  // The tick steps right to 180 (column 4, row 3), places a block there, then Escape opens the
  // question; the loop inside the box runs the timer until the Escape key arrives.
  Main.editor.Tick();
  Platform = &Headless();
  EXPECT_GE(ticks, 9) << "the editor timer kept firing behind the box";
  ASSERT_EQ(slow.dialogsAsked.size(), 1u) << "the question is asked once";
  EXPECT_EQ(slow.dialogsAsked[0].kind, TDialogRequest::Message);
  EXPECT_EQ(Main.world.cursorX, 180) << "one step, in the tick that asked";
  EXPECT_EQ(Main.world.cells[4][3].solid, 1);
  EXPECT_EQ(Main.world.cells[5][3].solid, 0) << "nothing placed while the box was open";
  EXPECT_TRUE(Main.editorTimer.Enabled()) << "Esc in the box cancels: the editor goes on";
  // Once the box is closed, keys act again: one step right, to 240.
  Hold({vk::Right});
  Ticks(1);
  EXPECT_EQ(Main.world.cursorX, 240);
}

}  // namespace
