// SPDX-License-Identifier: GPL-3.0-or-later
// The editor screen's own keys: a room of the list opened and saved back, a
// try in play that leaves the editor, the room files and the list as they
// were, the grid, and the question before changes are dropped.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "rooms/editor.h"
#include "rooms/room_file.h"
#include "rooms/room_store.h"
#include "shell/main_form.h"
#include "shell/screens.h"
#include "support/test_support.h"
#include "view/editor_frame.h"

namespace {

const std::string kList = "Pirmas.MG\r\nAntras.MG\r\n";

std::string SourceFile(const std::string& relative) {
  std::ifstream in(std::string(PELNORAT_SOURCE_DIR) + "/" + relative, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TDialogAnswer Answer(TDialogAnswer::Button button, const std::string& text = {}) {
  TDialogAnswer a;
  a.button = button;
  a.text = text;
  return a;
}

// A game folder whose list holds two shipped rooms, and the editor opened
// from the title on an empty 13 x 10 room.
class EditorScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWorld();
    MakeGameFolder();
    WriteGameFile("Kambariai/info.MG", kList);
    WriteGameFile("Kambariai/Pirmas.MG", pirmas);
    WriteGameFile("Kambariai/Antras.MG", antras);
    StartGame();
    h.answers = {Answer(TDialogAnswer::No), Answer(TDialogAnswer::Ok, "13"), Answer(TDialogAnswer::Ok, "10")};
    Main.MouseMove(400, 270);  // menu item 2, the editor
    Main.MouseDown(400, 270);
    Ticks(1);
    ASSERT_EQ(RunningScreen(), TScreen::Editor);
    h.ClearRecord();
  }

  // A key press as the message loop hands it over, then one tick.
  void Press(uint16_t key) {
    Application.Guard([&] { Main.KeyDown(key, false); });
    Ticks(1);
  }

  // O and the room's name: O shows the room list, and O there asks the name.
  void Open(const std::string& name) {
    h.answers.push_back(Answer(TDialogAnswer::Ok, name));
    Press(vk::Letter('O'));
    if (Main.edit.choosing) Press(vk::Letter('O'));
  }

  // One tick with the fire key held: the tool used at the cursor.
  void Place() {
    h.held.insert(vk::Space);
    Ticks(1);
    h.held.erase(vk::Space);
  }

  std::vector<std::string> Asked() const {
    std::vector<std::string> texts;
    for (const TDialogRequest& r : h.dialogsAsked) texts.push_back(r.text);
    return texts;
  }

  std::string Files() const {
    return ReadGameFile("Kambariai/info.MG") + "|" + ReadGameFile("Kambariai/Pirmas.MG") + "|" +
           ReadGameFile("Kambariai/Antras.MG");
  }

  THeadlessPlatform& h = Headless();
  const std::string pirmas = SourceFile("assets/rooms/Pirmi žingsniai.MG");
  const std::string antras = SourceFile("tests/runs/death_with_one_life_reloads_the_room/Tortas.MG");
};

TEST_F(EditorScreen, AListedRoomOpensAndGoesBackUnderItsOwnNameByteForByte) {
  Open("Antras");
  EXPECT_EQ(Asked(), std::vector<std::string>{"Kambario pavadinimas:"});
  EXPECT_EQ(RoomFileText(Main.world), antras);
  EXPECT_EQ(Main.world.hero.heroPlaced, 1);

  h.ClearRecord();
  h.answers.push_back(Answer(TDialogAnswer::Yes));
  Press(vk::Letter('S'));
  EXPECT_EQ(Asked(), std::vector<std::string>{"Įrašyti į „Antras.MG“? (Ne: nauju pavadinimu)"});
  EXPECT_EQ(RunningScreen(), TScreen::Editor);
  EXPECT_EQ(Files(), kList + "|" + pirmas + "|" + antras);
}

TEST_F(EditorScreen, AChangedRoomReplacesItsFileAndTheListStays) {
  Open("Antras");
  Main.world.tool = 1;  // a wall at the top-left block
  Place();
  h.answers.push_back(Answer(TDialogAnswer::Yes));
  Press(vk::Letter('S'));

  TRoom before, after;
  ReadRoomBytes(std::vector<uint8_t>(antras.begin(), antras.end()), "Antras.MG", before);
  ReadRoomFile(RoomPath("Antras.MG"), after);
  EXPECT_EQ(after.tiles[1][1], 0);
  after.tiles[1][1] = before.tiles[1][1];
  for (int32_t c = 1; c <= before.width; ++c)
    for (int32_t r = 1; r <= before.height; ++r) ASSERT_EQ(after.tiles[c][r], before.tiles[c][r]) << c << "," << r;
  EXPECT_EQ(after.hero.x, before.hero.x);
  EXPECT_EQ(after.creatures[size_t(TCreatureKind::Cake)].size(), before.creatures[size_t(TCreatureKind::Cake)].size());
  EXPECT_EQ(after.items.size(), before.items.size());
  EXPECT_EQ(ReadGameFile("Kambariai/info.MG"), kList);
  EXPECT_EQ(ReadGameFile("Kambariai/Pirmas.MG"), pirmas);
  EXPECT_EQ(Main.world.roomCount, 2);
}

TEST_F(EditorScreen, AnOpenedRoomSavedUnderANewNameJoinsTheListAndLeavesItsFile) {
  Open("Pirmas");
  Main.world.tool = 1;
  Place();
  h.answers = {Answer(TDialogAnswer::No), Answer(TDialogAnswer::Ok, "Trečias")};
  Press(vk::Letter('S'));
  EXPECT_EQ(ReadGameFile("Kambariai/info.MG"), kList + "Tre\xe8ias.MG\r\n");
  EXPECT_EQ(ReadGameFile("Kambariai/Pirmas.MG"), pirmas);
  EXPECT_EQ(ReadGameFile("Kambariai/Trečias.MG"), RoomFileText(Main.world));
  EXPECT_EQ(Main.edit.fileName, "Trečias.MG");
  EXPECT_EQ(Main.world.roomCount, 3);
}

// Another room is opened over the edited one only after its changes were
// saved, dropped, or the player chose to stay.
TEST_F(EditorScreen, OpeningAnotherRoomAsksOnlyWhenChangesWouldBeLost) {
  const struct {
    const char* name;
    bool change;
    TDialogAnswer::Button answer;  // to the save question
    bool opened;
    std::vector<std::string> asked;
  } cases[] = {
      {"unchanged", false, TDialogAnswer::Ok, true, {"Kambario pavadinimas:"}},
      {"dropped", true, TDialogAnswer::No, true, {"Ar norite issaugoti?", "Kambario pavadinimas:"}},
      {"stayed", true, TDialogAnswer::Cancel, false, {"Ar norite issaugoti?"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open("Pirmas");
    if (c.change) {
      Main.world.tool = 1;
      Place();
    }
    const std::string edited = RoomFileText(Main.world);
    h.ClearRecord();
    if (c.change) h.answers.push_back(Answer(c.answer));
    Open("Antras");
    h.answers.clear();
    EXPECT_EQ(Asked(), c.asked);
    EXPECT_EQ(RoomFileText(Main.world), c.opened ? antras : edited);
    EXPECT_EQ(Files(), kList + "|" + pirmas + "|" + antras);
  }
}

TEST_F(EditorScreen, ANameNotInTheListOpensNothing) {
  Open("Pirmas");
  h.ClearRecord();
  Open("Nėra");
  EXPECT_EQ(Asked(), (std::vector<std::string>{"Kambario pavadinimas:", "Kambario „Nėra.MG“ sąraše nėra."}));
  EXPECT_EQ(RoomFileText(Main.world), pirmas);
}

// The editor as the try found it: the room, the cursor, the view and the tool.
struct TEditorState {
  std::string room;
  int32_t cursorX, cursorY, cameraX, cameraY, tool;
  bool operator==(const TEditorState&) const = default;
};

TEditorState EditorState() {
  const World& w = Main.world;
  return {RoomFileText(w), w.cursorX, w.cursorY, w.cameraX, w.cameraY, w.tool};
}

// A try ends with Esc, with the room completed, or with the last life lost;
// each way the editor comes back as it was and no file has changed.
TEST_F(EditorScreen, ATryReturnsToTheEditorAsItWasAndWritesNothing) {
  const struct {
    const char* name;
    int32_t lives;
    std::vector<uint16_t> held;  // in play
    int32_t ticks;               // before Esc; 0: the try ends by itself
  } cases[] = {
      {"esc", 3, {}, 5},
      {"caught with no life left", 0, {vk::Right}, 0},
      {"caught once, then with no life left", 1, {vk::Right}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open("Antras");
    Main.world.settings.startLives = uint8_t(c.lives);
    h.held.insert(vk::Down);  // the cursor one block down, the tool a cake
    Ticks(1);
    h.held.clear();
    Main.world.tool = 5;
    const TEditorState before = EditorState();
    const std::string files = Files();

    Press(vk::Letter('T'));
    ASSERT_EQ(RunningScreen(), TScreen::Play);
    EXPECT_EQ(Main.world.lives, c.lives);
    for (uint16_t key : c.held) h.held.insert(key);
    int32_t deaths = 0;
    for (int32_t tick = 0; tick < 400 && RunningScreen() == TScreen::Play; ++tick) {
      const int32_t lives = Main.world.lives;
      if (c.ticks && tick == c.ticks) Main.KeyDown(vk::Escape, false);
      Ticks(1);
      if (RunningScreen() == TScreen::Play && Main.world.lives < lives) ++deaths;
    }
    h.held.clear();
    EXPECT_EQ(deaths, c.ticks ? 0 : c.lives);
    ASSERT_EQ(RunningScreen(), TScreen::Editor);
    Ticks(1);
    EXPECT_EQ(EditorState(), before);
    EXPECT_EQ(Files(), files);
    EXPECT_EQ(Main.world.roomCount, 2);
    EXPECT_EQ(Main.title.shows, TTitleShows::Menu);
  }
}

TEST_F(EditorScreen, ARoomWithNothingToTakeIsCompletedAtOnceAndTheTryEnds) {
  Main.world.tool = 0;  // the hero's start on the empty room
  Place();
  const TEditorState before = EditorState();
  Press(vk::Letter('T'));
  EXPECT_EQ(RunningScreen(), TScreen::Editor);
  Ticks(1);
  EXPECT_EQ(EditorState(), before);
  EXPECT_EQ(ReadGameFile("Kambariai/info.MG"), kList);
}

TEST_F(EditorScreen, ARoomWithoutAHeroIsNotTried) {
  Press(vk::Letter('T'));
  EXPECT_EQ(RunningScreen(), TScreen::Editor);
  EXPECT_EQ(Asked(), std::vector<std::string>{"Kambario be herojaus išbandyti negalima: padėkite herojų."});
}

// The grid is off until G: the frame is the editor's frame of old with its
// status line, and with the grid on only the lines between blocks differ
// from it.
TEST_F(EditorScreen, TheGridShowsOnlyAfterG) {
  TSurface plain = h.lastPresented, gridded = h.lastPresented;
  TDrawList plainList, griddedList;
  DrawEditorFrame(plainList, Main.Pictures(), Main.world);
  DrawEditorFrame(griddedList, Main.Pictures(), Main.world, true);
  DrawEditorStatus(plainList, Main.Pictures(), Main.world, false);
  DrawEditorStatus(griddedList, Main.Pictures(), Main.world, false);
  plainList.Draw(plain);
  griddedList.Draw(gridded);
  const auto onLine = [](int32_t x, int32_t y) {
    return (x % kBlock == 0 && x > 0 && x < kViewColumns * kBlock) ||
           (y % kBlock == 0 && y > 0 && y < kViewRows * kBlock);
  };
  int32_t lineDots = 0;
  for (int32_t y = 0; y < 600; ++y)
    for (int32_t x = 0; x < 800; ++x) {
      if (!onLine(x, y)) ASSERT_EQ(gridded.Pixel(x, y), plain.Pixel(x, y)) << x << "," << y;
      else if (gridded.Pixel(x, y) == kGridColour && plain.Pixel(x, y) != kGridColour) ++lineDots;
    }
  EXPECT_GT(lineDots, 12 * 600 / 2);

  const auto shown = [&] {
    const TSurface& f = h.lastPresented;
    return std::vector<TColor16>(f.Pixels(), f.Pixels() + 800 * 600);
  };
  const std::vector<TColor16> plainPixels(plain.Pixels(), plain.Pixels() + 800 * 600);
  const std::vector<TColor16> gridPixels(gridded.Pixels(), gridded.Pixels() + 800 * 600);
  Ticks(1);
  EXPECT_EQ(shown(), plainPixels);
  Press(vk::Letter('G'));
  EXPECT_EQ(shown(), gridPixels);
  Press(vk::Letter('G'));
  EXPECT_EQ(shown(), plainPixels);
}

// Closing the window: the editor with unsaved changes asks the save question,
// and each answer decides whether the program ends.
class ClosingTheWindow : public EditorScreen {
 protected:
  void SetUp() override {
    EditorScreen::SetUp();
    Application.SetForm(&Main);
  }
  void Close() {
    TEvent quit;
    quit.kind = TEvent::Quit;
    h.events.push_back(quit);
    Ticks(1);
  }
  void Change() {
    Main.world.tool = 1;
    Place();
  }
};

TEST_F(ClosingTheWindow, WithChangesAsksAndEachAnswerDecides) {
  const std::string question = "Ar norite issaugoti?", saveBack = "Įrašyti į „Pirmas.MG“? (Ne: nauju pavadinimu)";
  const struct {
    const char* name;
    std::vector<TDialogAnswer::Button> answers;
    bool closed, saved;
    std::vector<std::string> asked;
  } cases[] = {
      {"Taip, saved back", {TDialogAnswer::Yes, TDialogAnswer::Yes}, true, true, {question, saveBack}},
      {"Taip, the save cancelled", {TDialogAnswer::Yes, TDialogAnswer::Cancel}, false, false, {question, saveBack}},
      {"Ne", {TDialogAnswer::No}, true, false, {question}},
      {"Atšaukti", {TDialogAnswer::Cancel}, false, false, {question}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (&c != cases) SetUp();
    Open("Pirmas");
    Change();
    const std::string edited = RoomFileText(Main.world);
    h.ClearRecord();
    for (TDialogAnswer::Button b : c.answers) h.answers.push_back(Answer(b));
    Close();
    h.answers.clear();
    EXPECT_EQ(Asked(), c.asked);
    EXPECT_EQ(Application.Terminated(), c.closed);
    EXPECT_EQ(ReadGameFile("Kambariai/Pirmas.MG"), c.saved ? edited : pirmas);
    EXPECT_EQ(RoomFileText(Main.world), edited);
    EXPECT_EQ(RunningScreen(), TScreen::Editor);  // an ended program leaves its screen as it was
  }
}

TEST_F(ClosingTheWindow, WithoutChangesClosesAtOnce) {
  Open("Pirmas");
  h.ClearRecord();
  Close();
  EXPECT_TRUE(Asked().empty());
  EXPECT_TRUE(Application.Terminated());
}

// On the title the editor's room left behind is not asked about.
TEST_F(ClosingTheWindow, OnTheTitleClosesAtOnce) {
  Change();
  Main.play.EndGame(true);
  ASSERT_EQ(RunningScreen(), TScreen::Title);
  h.ClearRecord();
  Close();
  EXPECT_TRUE(Asked().empty());
  EXPECT_TRUE(Application.Terminated());
}

// During a try the question is about the editor's room; Atšaukti ends the try
// and leaves the editor with its room as it was.
TEST_F(ClosingTheWindow, DuringATryAsksAboutTheEditorsRoom) {
  Open("Antras");
  Change();
  const std::string edited = RoomFileText(Main.world);
  ASSERT_NE(edited, antras);
  Press(vk::Letter('T'));
  ASSERT_EQ(RunningScreen(), TScreen::Play);
  h.ClearRecord();
  h.answers.push_back(Answer(TDialogAnswer::Cancel));
  Close();
  EXPECT_EQ(Asked(), std::vector<std::string>{"Ar norite issaugoti?"});
  EXPECT_FALSE(Application.Terminated());
  EXPECT_EQ(RunningScreen(), TScreen::Editor);
  EXPECT_EQ(RoomFileText(Main.world), edited);
}

// A player whose boxes really open; the events are the queued ones, and a box
// still open when they run out is closed with Esc, one per round of its loop, so that a fault shows as a
// failure, not a run that never ends.
class TBoxesOpen : public THeadlessPlatform {
 public:
  uint32_t escapedAt = 0;
  bool ScriptedAnswer(const TDialogRequest& request, TDialogAnswer&) override {
    dialogsAsked.push_back(request);
    return false;
  }
  bool PollEvent(TEvent& event) override {
    if (THeadlessPlatform::PollEvent(event)) return true;
    if (!DialogOpen() || now == escapedAt) return false;
    escapedAt = now;  // one Esc per round of a box's loop
    event = TEvent{};
    event.key = vk::Escape;
    return true;
  }
};

// A second close while the question is open ends the program as a close
// always did with a box open: no second box, no question asked again.
TEST_F(ClosingTheWindow, ASecondCloseWhileTheQuestionIsOpenEndsTheProgram) {
  Open("Pirmas");
  Change();
  TBoxesOpen boxes;
  boxes.now = h.now;
  TEvent quit;
  quit.kind = TEvent::Quit;
  boxes.events = {quit, quit};
  Platform = &boxes;
  Application.ProcessMessages();
  Platform = &h;
  ASSERT_EQ(boxes.dialogsAsked.size(), 1u);
  EXPECT_EQ(boxes.dialogsAsked[0].text, "Ar norite issaugoti?");
  EXPECT_TRUE(boxes.events.empty());
  EXPECT_TRUE(Application.Terminated());
  EXPECT_EQ(ReadGameFile("Kambariai/Pirmas.MG"), pirmas);
}

// K: the room check's answer in a box.
TEST_F(EditorScreen, KSaysWhetherTheRoomCanBeWonAndWhereTheHeroStarts) {
  Open("Pirmas");
  h.ClearRecord();
  Press(vk::Letter('K'));
  EXPECT_EQ(Asked(), std::vector<std::string>{"Visus bokalus galima paimti. Herojus stovi ant tvirto pagrindo."});
  EXPECT_EQ(RunningScreen(), TScreen::Editor);

  // The empty room with the hero's start in its top corner: he starts in the air.
  ResetWorld();
  MakeGameFolder();
  WriteGameFile("Kambariai/info.MG", kList);
  StartGame();
  h.answers = {Answer(TDialogAnswer::No), Answer(TDialogAnswer::Ok, "13"), Answer(TDialogAnswer::Ok, "10")};
  Main.MouseMove(400, 270);
  Main.MouseDown(400, 270);
  Ticks(1);
  Main.world.tool = 0;
  Place();
  h.ClearRecord();
  Press(vk::Letter('K'));
  EXPECT_EQ(Asked(),
            std::vector<std::string>{"Visus bokalus galima paimti. Herojus pradeda ore (stulpelis 1, eilutė 1)."});
}

// A save of a room that cannot be won goes through, and then says why the
// room cannot be won; a room that can be won is saved without a word.
TEST_F(EditorScreen, ASaveWarnsAfterwardsWhenTheRoomCannotBeWon) {
  Main.world.tool = 0;  // the hero's start, in the air at the top-left block
  Place();
  h.ClearRecord();
  h.answers = {Answer(TDialogAnswer::Ok, "Ore")};
  Press(vk::Letter('S'));
  ASSERT_FALSE(h.dialogsAsked.empty());
  EXPECT_EQ(h.dialogsAsked.back().text,
            "Dėmesio: Visus bokalus galima paimti. Herojus pradeda ore (stulpelis 1, eilutė 1). "
            "Kambarys vis tiek įrašomas.");
  EXPECT_EQ(ReadGameFile("Kambariai/Ore.MG"), RoomFileText(Main.world));
  EXPECT_EQ(ReadGameFile("Kambariai/info.MG"), kList + "Ore.MG\r\n");

  Open("Pirmas");
  h.ClearRecord();
  h.answers = {Answer(TDialogAnswer::No), Answer(TDialogAnswer::Ok, "Pirmas2")};
  Press(vk::Letter('S'));
  for (const std::string& text : Asked()) EXPECT_EQ(text.find("Dėmesio"), std::string::npos) << text;
  EXPECT_EQ(ReadGameFile("Kambariai/Pirmas2.MG"), pirmas);
}

// L: a winning run is found and played over the room as a try; every mug is
// taken, no life is lost, and the editor comes back with nothing changed.
TEST_F(EditorScreen, LShowsAWayThroughTheRoomAndComesBackWithNothingChanged) {
  Open("Pirmas");
  const TEditorState before = EditorState();
  const std::string files = Files();
  h.ClearRecord();
  Press(vk::Letter('L'));
  ASSERT_EQ(RunningScreen(), TScreen::Play) << (Asked().empty() ? "" : Asked()[0]);
  const int32_t lives = Main.world.lives;
  int32_t mostTaken = 0, items = Main.world.itemCount;
  for (int32_t tick = 0; tick < 5000 && RunningScreen() == TScreen::Play; ++tick) {
    Ticks(1);
    if (RunningScreen() == TScreen::Play) {
      EXPECT_EQ(Main.world.lives, lives);
      mostTaken = std::max<int32_t>(mostTaken, Main.world.collected);
    }
  }
  EXPECT_GE(mostTaken, items - 1);  // the last mug ends the try in the tick that takes it
  ASSERT_EQ(RunningScreen(), TScreen::Editor);
  Ticks(1);
  EXPECT_EQ(EditorState(), before);
  EXPECT_EQ(Files(), files);
  EXPECT_TRUE(Asked().empty());
}

}  // namespace

namespace {

// ---- the tools, the clicks and the room list ---------------------------------

TEST_F(EditorScreen, EnterStepsToTheNextToolAndShiftEnterBackBothWrapping) {
  const struct {
    int32_t from;
    bool shift;
    uint16_t key;
    int32_t to;
  } cases[] = {
      {0, false, vk::Return, 1},   {9, false, vk::Return, 0},   {5, true, vk::Return, 4},
      {0, true, vk::Return, 9},    {3, false, vk::Backquote, 4}, {0, true, vk::Backquote, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + (c.shift ? " shift" : ""));
    Main.world.tool = c.from;
    if (c.shift) h.held.insert(vk::Shift);
    Press(c.key);
    h.held.erase(vk::Shift);
    EXPECT_EQ(Main.world.tool, c.to);
  }
}

// A room larger than the view, scrolled: a click places the tool in the block
// under the pointer, a right click clears it, and a click off the room's field
// or on the status line changes nothing.
TEST_F(EditorScreen, AClickUsesTheToolInTheBlockUnderItAndARightClickClearsIt) {
  Application.SetForm(&Main);
  EmptyRoom(Main.world, 30, 20);
  KeepSavedText(Main.edit, RoomFileText(Main.world), Main.edit.edits);
  Main.world.cameraX = 17 * kBlock;  // the view at the room's right edge
  Main.world.cameraY = 3 * kBlock;
  Main.world.cursorX = 6 * kBlock, Main.world.cursorY = 4 * kBlock;
  Ticks(1);
  const auto clickAt = [&](int32_t x, int32_t y, bool right) {
    h.Click(x, y, right);
    Ticks(1);
  };
  Main.world.tool = 2;  // the icicle wall
  clickAt(130, 70, false);  // view column 3, row 2: room column 20, row 5
  EXPECT_EQ(Main.world.cells[20][5].solid, 1);
  EXPECT_EQ(Main.world.cells[20][5].tile, 1);
  clickAt(779, 570, false);  // the view's last column and row, above the status line
  EXPECT_EQ(Main.world.cells[30][13].solid, 1);
  Main.world.tool = 5;  // a cake
  clickAt(60, 0, false);
  ASSERT_EQ(Main.world.Creatures(TCreatureKind::Cake).count, 1);
  EXPECT_EQ(Main.world.Creatures(TCreatureKind::Cake).slots[1].x, 18 * kBlock);
  EXPECT_EQ(Main.world.Creatures(TCreatureKind::Cake).slots[1].y, 3 * kBlock);
  clickAt(119, 59, true);  // the same block: the cake is cleared, the tool kept
  EXPECT_EQ(Main.world.Creatures(TCreatureKind::Cake).count, 0);
  EXPECT_EQ(Main.world.tool, 5);
  clickAt(140, 100, true);
  EXPECT_EQ(Main.world.cells[20][5].solid, 0);
  // The cursor and the view stay where they were.
  EXPECT_EQ(Main.world.cursorX, 6 * kBlock);
  EXPECT_EQ(Main.world.cameraX, 17 * kBlock);

  const std::string before = RoomFileText(Main.world);
  for (const auto& [x, y] : {std::pair{780, 100}, {799, 10}, {-1, 100}, {100, -1}, {100, 600}, {300, 590}}) {
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    clickAt(x, y, false);
    clickAt(x, y, true);
    EXPECT_EQ(RoomFileText(Main.world), before);
  }
  // With the status line hidden, its place is the field again.
  Press(vk::Letter('H'));
  clickAt(300, 590, false);
  EXPECT_EQ(Main.world.Creatures(TCreatureKind::Cake).count, 1);
  EXPECT_EQ(Main.world.Creatures(TCreatureKind::Cake).slots[1].y, 12 * kBlock);
}

// The room list: the arrows choose, Esc leaves the room as it was and asks
// nothing, Enter opens the chosen room; the room edited is marked first.
// The mark of changes not saved follows the room, not how many changes were
// made: a change made by a click or by the held tool shows it, the opposite
// change takes it away again, and a save takes it away.
TEST_F(EditorScreen, TheUnsavedMarkFollowsTheRoomThroughChangesAndTheirOpposites) {
  Application.SetForm(&Main);
  const auto unsaved = [] { return UnsavedChanges(Main.edit, Main.world); };
  const auto clickAt = [&](int32_t x, int32_t y, bool right) {
    h.Click(x, y, right);
    Ticks(1);
  };
  EXPECT_FALSE(unsaved()) << "a new empty room has nothing to lose";
  Main.world.tool = 1;
  clickAt(130, 70, false);  // a wall at column 3, row 2
  EXPECT_TRUE(unsaved());
  Ticks(2);
  EXPECT_TRUE(unsaved());
  clickAt(130, 70, true);  // and cleared again
  EXPECT_FALSE(unsaved()) << "the room is the empty one it was made";
  clickAt(130, 70, true);  // an empty block cleared: nothing changes
  EXPECT_FALSE(unsaved());

  Main.world.tool = 0;
  Main.world.cursorX = 2 * kBlock, Main.world.cursorY = kBlock;
  Place();  // the hero at the cursor
  EXPECT_TRUE(unsaved());
  h.answers = {Answer(TDialogAnswer::Ok, "Ženklas")};
  Press(vk::Letter('S'));
  h.answers.clear();
  ASSERT_EQ(Main.edit.fileName, "Ženklas.MG");
  EXPECT_FALSE(unsaved()) << "saved";

  Main.world.tool = 1;
  Main.world.cursorX = 5 * kBlock;
  Place();
  EXPECT_TRUE(unsaved());
  clickAt(5 * kBlock + 10, kBlock + 10, false);  // the same wall again over it
  EXPECT_TRUE(unsaved());
  Main.world.tool = toolEraser;
  Place();
  EXPECT_FALSE(unsaved()) << "the room is the one saved";
}

TEST_F(EditorScreen, OShowsTheRoomListToChooseFromWithTheArrows) {
  Press(vk::Letter('O'));
  EXPECT_TRUE(Asked().empty());
  ASSERT_TRUE(Main.edit.choosing);
  EXPECT_EQ(Main.edit.chosen, 1);
  Press(vk::Down);
  Press(vk::Down);  // the last stays last
  EXPECT_EQ(Main.edit.chosen, 2);
  // The arrows are the list's: the cursor holds still.
  h.held.insert(vk::Right);
  Ticks(1);
  h.held.erase(vk::Right);
  EXPECT_EQ(Main.world.cursorX, 0);

  const std::string empty = RoomFileText(Main.world);
  h.held.insert(vk::Escape);
  Press(vk::Escape);
  Ticks(2);  // Esc still held: it closed the list, it asks no save question
  h.held.erase(vk::Escape);
  EXPECT_FALSE(Main.edit.choosing);
  EXPECT_TRUE(Asked().empty());
  EXPECT_EQ(RunningScreen(), TScreen::Editor);
  EXPECT_EQ(RoomFileText(Main.world), empty);

  Press(vk::Letter('O'));
  Press(vk::Down);
  h.held.insert(vk::Return);
  Press(vk::Return);
  h.held.erase(vk::Return);
  EXPECT_FALSE(Main.edit.choosing);
  EXPECT_EQ(RoomFileText(Main.world), antras);
  EXPECT_EQ(Main.edit.fileName, "Antras.MG");
  EXPECT_TRUE(Asked().empty());

  Press(vk::Letter('O'));
  EXPECT_EQ(Main.edit.chosen, 2);  // the room being edited
  Press(vk::Up);
  h.held.insert(vk::Space);  // the place key opens too, and places nothing
  Press(vk::Space);
  Ticks(1);
  h.held.erase(vk::Space);
  EXPECT_EQ(RoomFileText(Main.world), pirmas);
  EXPECT_FALSE(UnsavedChanges(Main.edit, Main.world));
  EXPECT_EQ(Files(), kList + "|" + pirmas + "|" + antras);
}

// What the editor saves does not depend on how the room was made: a room
// built with clicks and the tool stepped back is written byte for byte as the
// same room built with the keys alone.
TEST_F(EditorScreen, ARoomBuiltWithClicksSavesAsTheSameRoomBuiltWithKeys) {
  const auto keysOnly = [&] {
    Main.world.tool = 0;
    Main.world.cursorX = 2 * kBlock, Main.world.cursorY = 8 * kBlock;
    Place();
    Press(vk::Return);
    Main.world.cursorY = 9 * kBlock;
    Place();
    for (int i = 0; i < 4; ++i) Press(vk::Return);  // tool 5, a cake
    Main.world.cursorX = 7 * kBlock, Main.world.cursorY = 8 * kBlock;
    Place();
    return RoomFileText(Main.world);
  };
  const std::string byKeys = keysOnly();

  EmptyRoom(Main.world, 13, 10);
  StartEditing(Main.world);
  Main.world.tool = 0;
  Application.SetForm(&Main);
  h.held.insert(vk::Shift);
  Press(vk::Return);  // tool 9
  Press(vk::Return);  // tool 8
  Press(vk::Return);
  Press(vk::Return);
  Press(vk::Return);  // tool 5
  h.held.erase(vk::Shift);
  h.Click(430, 490);  // the cake, at column 8, row 9
  h.Click(300, 300, true);  // an empty block cleared
  Ticks(1);
  h.held.insert(vk::Shift);
  for (int i = 0; i < 5; ++i) Press(vk::Return);  // tool 0
  h.held.erase(vk::Shift);
  h.Click(150, 500);  // the hero at column 3, row 9
  Ticks(1);
  Press(vk::Return);
  h.Click(150, 590);  // a wall under it; the status line hidden first
  Ticks(1);
  EXPECT_EQ(Main.world.cells[3][10].solid, 0) << "a click on the status line placed a wall";
  Press(vk::Letter('H'));
  h.Click(150, 590);
  Ticks(1);
  EXPECT_EQ(RoomFileText(Main.world), byKeys);

  h.answers = {Answer(TDialogAnswer::Ok, "Spragtelėtas")};
  Press(vk::Letter('S'));
  EXPECT_EQ(ReadGameFile("Kambariai/Spragtelėtas.MG"), byKeys);
}

}  // namespace
