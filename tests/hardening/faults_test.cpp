// SPDX-License-Identifier: GPL-3.0-or-later
// The game started as a player starts it, in a game folder that is damaged:
// a picture or sound list missing, cut short or full of rubbish, music that
// cannot be played, no sound device, a rooms folder that is missing, cannot be
// written or holds no readable list, a room file gone from under the list.
// Every case ends in a clear message and either a working game or a clean
// end, and no room or room list is ever lost or left half-written.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"
#include "rooms/room_file.h"
#include "shell/main_form.h"
#include "hardening/drive.h"
#include "support/test_support.h"
#include "world/hero.h"

namespace fs = std::filesystem;

namespace {

TDialogAnswer Button(TDialogAnswer::Button b) { return TDialogAnswer{b, ""}; }
TDialogAnswer Typed(const std::string& text) { return TDialogAnswer{TDialogAnswer::Ok, text}; }

constexpr int32_t kNewGameY = 200, kEditorY = 275;

class Faults : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWorld();
    folder_ = MakeGameFolder();
  }

  // A menu item picked with the pointer, and one tick for the click to land.
  static void ClickItem(int32_t y) {
    Headless().MoveMouse(400, y);
    Headless().Click(400, y);
    PlayerTicks(1);
  }

  // Opens the editor on an empty 13 x 10 room, places the hero's start and
  // asks to save it under `name`; the answers to the save question and the
  // name box are queued, the Esc key held for one tick.
  static void BuildAndSave(const std::string& name) {
    THeadlessPlatform& h = Headless();
    h.answers = {Button(TDialogAnswer::No), Typed("13"), Typed("10")};
    ClickItem(kEditorY);
    ASSERT_TRUE(Main.editorTimer.Enabled());
    h.held = {vk::Space};  // the hero is the first tool: his start at the cursor
    Ticks(1);
    ASSERT_EQ(Main.world.hero.heroPlaced, 1);
    h.answers = {Button(TDialogAnswer::Yes), Typed(name)};
    h.held = {vk::Escape};
    Ticks(1);
    h.held.clear();
  }

  static size_t ErrorsNaming(const std::string& text) {
    size_t n = 0;
    for (const TDialogRequest& d : Headless().dialogsAsked)
      if (d.kind == TDialogRequest::Error && d.text.find(text) != std::string::npos) ++n;
    return n;
  }

  static size_t Errors() { return ErrorsNaming(""); }

  std::string folder_;
};

// ---- required pictures and sounds ----------------------------------------------

enum class TDamage { Missing, Empty, CutToHeader, CutInHalf, CutOneByteShort, Rubbish, RubbishAfterHeader };

struct TRequiredCase {
  const char* file;
  TDamage damage;
};

void PrintTo(const TRequiredCase& c, std::ostream* os) { *os << c.file << " damage " << int(c.damage); }

class RequiredFile : public Faults, public ::testing::WithParamInterface<TRequiredCase> {
 protected:
  // The file as the damage leaves it, made from the real one.
  static void Damage(const std::string& relative, TDamage damage) {
    const std::string real = ReadGameFile(relative);
    ASSERT_GT(real.size(), 16u) << relative << " is not built";
    std::mt19937 rng(uint32_t(real.size()));
    std::string rubbish(real.size(), '\0');
    for (char& c : rubbish) c = char(rng());
    switch (damage) {
      case TDamage::Missing: fs::remove(GamePath(relative)); return;
      case TDamage::Empty: WriteGameFile(relative, ""); return;
      case TDamage::CutToHeader: WriteGameFile(relative, real.substr(0, 8)); return;
      case TDamage::CutInHalf: WriteGameFile(relative, real.substr(0, real.size() / 2)); return;
      case TDamage::CutOneByteShort: WriteGameFile(relative, real.substr(0, real.size() - 1)); return;
      case TDamage::Rubbish: WriteGameFile(relative, rubbish); return;
      case TDamage::RubbishAfterHeader: WriteGameFile(relative, real.substr(0, 4) + rubbish.substr(4)); return;
    }
  }
};

// One message naming the file, the program ends, and nothing has been shown
// or played from half-loaded lists.
TEST_P(RequiredFile, EndsTheProgramWithOneMessageNamingIt) {
  const TRequiredCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(Damage(c.file, c.damage));
  StartGame();
  THeadlessPlatform& h = Headless();
  ASSERT_EQ(h.dialogsAsked.size(), 1u);
  EXPECT_EQ(h.dialogsAsked[0].kind, TDialogRequest::Error);
  EXPECT_EQ(ErrorsNaming(fs::path(c.file).filename().string()), 1u) << h.dialogsAsked[0].text;
  EXPECT_TRUE(Application.Terminated());
  EXPECT_FALSE(Main.titleTimer.Enabled());
  EXPECT_EQ(h.presents, 0);
  // The message loop ends at once: no screen ticks after the message.
  Ticks(3);
  EXPECT_EQ(h.presents, 0);
}

std::vector<TRequiredCase> RequiredCases() {
  std::vector<TRequiredCase> cases;
  for (const char* file : {"Music/garsas.dxw", "Image/desk.dxg", "Image/zmogai.dxg", "Image/siena.dxg",
                           "Image/ginklai.dxg", "Image/rinkimui.dxg", "Image/pradziai.dxg"})
    for (TDamage d : {TDamage::Missing, TDamage::Empty, TDamage::CutToHeader, TDamage::CutInHalf,
                      TDamage::CutOneByteShort, TDamage::Rubbish, TDamage::RubbishAfterHeader})
      cases.push_back({file, d});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Damaged, RequiredFile, ::testing::ValuesIn(RequiredCases()));

// ---- music and sound --------------------------------------------------------------

// Every screen with its track: the title at start-up, the new game item
// (with no rooms the title stays and a box says so, before any track
// starts), then the options and the info screen, each left with Esc.
void VisitEveryScreen() {
  Ticks(2);
  for (int32_t y : {kNewGameY, 350, 435}) {
    Headless().MoveMouse(400, y);
    Headless().Click(400, y);
    PlayerTicks(2);
    if (y != kNewGameY) Headless().KeyPress(vk::Escape);
    PlayerTicks(2);
  }
}

TEST_F(Faults, WithoutMusicEveryScreenRunsSilentAndAsksNothing) {
  for (const char* track : {"Desktop", "Game1", "Game2", "Options", "Info"})
    fs::remove(GamePath(std::string("Music/") + track + ".mid"));
  StartGame();
  VisitEveryScreen();
  EXPECT_FALSE(Application.Terminated());
  EXPECT_TRUE(Headless().musicOpened.empty());
  EXPECT_EQ(ErrorsNaming("nėra nė vieno kambario"), 1u);
  EXPECT_EQ(Errors(), 1u) << "the box that there are no rooms, and nothing about music";
  EXPECT_GT(Headless().presents, 0);
}

// A broken track is the player's error, shown once where it is asked for;
// the screen runs on silent and the next screen tries its own track.
TEST_F(Faults, BrokenMusicIsReportedAndTheGameGoesOn) {
  for (const char* track : {"Desktop", "Game1", "Options", "Info"})
    WriteGameFile(std::string("Music/") + track + ".mid", "MThd\x00\x00\x00\x06rubbish that is no song");
  StartGame();
  EXPECT_EQ(ErrorsNaming("Desktop.mid"), 1u);
  EXPECT_TRUE(Main.titleTimer.Enabled());
  VisitEveryScreen();
  EXPECT_FALSE(Application.Terminated());
  EXPECT_EQ(ErrorsNaming("Game1.mid"), 0u) << "with no rooms a new game starts no track";
  EXPECT_EQ(ErrorsNaming("Options.mid"), 1u);
  EXPECT_EQ(ErrorsNaming("Info.mid"), 1u);
  EXPECT_TRUE(Main.titleTimer.Enabled());
  EXPECT_TRUE(Main.MediaPlayer.FileName.empty()) << "a broken track is never looped";
}

TEST_F(Faults, BrokenGameMusicIsReportedAndTheGamePlays) {
  WriteGameFile("Music/Game1.mid", "MThd\x00\x00\x00\x06rubbish that is no song");
  WriteGameFile("Kambariai/info.MG", "Pirmi.MG\r\n");
  fs::copy_file(fs::path(PELNORAT_GAME_DIR) / "Kambariai" / "Pirmi žingsniai.MG",
                fs::path(folder_) / "Kambariai" / "Pirmi.MG");
  StartGame();
  ClickItem(kNewGameY);
  EXPECT_EQ(ErrorsNaming("Game1.mid"), 1u);
  EXPECT_EQ(Errors(), 1u);
  EXPECT_TRUE(Main.playTimer.Enabled());
}

TEST_F(Faults, WithoutASoundDeviceTheGamePlaysSilent) {
  THeadlessPlatform& h = Headless();
  h.soundDevice = false;
  WriteGameFile("Kambariai/info.MG", "Pirmi.MG\r\n");
  fs::copy_file(fs::path(PELNORAT_GAME_DIR) / "Kambariai" / "Pirmi žingsniai.MG",
                fs::path(folder_) / "Kambariai" / "Pirmi.MG");
  StartGame();
  ClickItem(kNewGameY);
  ASSERT_TRUE(Main.playTimer.Enabled());
  h.held = {vk::Space, vk::Right};  // walking and laying bombs: sounds the game asks for
  Ticks(100);
  EXPECT_TRUE(h.soundsPlayed.empty());
  EXPECT_EQ(Errors(), 0u);
  EXPECT_FALSE(Application.Terminated());
}

// ---- the rooms folder -----------------------------------------------------------

// A missing rooms folder is made at start-up, and the editor's room goes into it.
TEST_F(Faults, AMissingRoomsFolderIsMadeAndTakesTheEditorsRoom) {
  fs::remove_all(GamePath("Kambariai"));
  StartGame();
  EXPECT_EQ(Errors(), 0u);
  ASSERT_TRUE(fs::is_directory(GamePath("Kambariai")));
  ASSERT_NO_FATAL_FAILURE(BuildAndSave("Naujas"));
  // The one box after the save warns that the room, its hero in the air,
  // cannot be won; no error.
  EXPECT_EQ(Errors(), ErrorsNaming("Dėmesio:"));
  EXPECT_EQ(ErrorsNaming("Dėmesio:"), 1u);
  EXPECT_TRUE(FileExists(GamePath("Kambariai/Naujas.MG")));
  EXPECT_EQ(ReadGameFile("Kambariai/info.MG"), "Naujas.MG\r\n");
  EXPECT_EQ(Main.world.roomCount, 1);
}

// A rooms folder that cannot be written: the save fails with its message,
// the editor keeps the room, and the list on disk and in memory is as before.
TEST_F(Faults, AReadOnlyRoomsFolderRefusesTheSaveAndKeepsTheList) {
  WriteGameFile("Kambariai/info.MG", "Senas.MG\r\n");
  WriteGameFile("Kambariai/Senas.MG", "the old room, kept as it is");
  const std::string rooms = GamePath("Kambariai");
  ASSERT_EQ(::chmod(rooms.c_str(), 0555), 0);
  // A user allowed to write anywhere (root) is not stopped by the mode.
  const bool stillWritable = ::access(rooms.c_str(), W_OK) == 0;
  if (stillWritable) {
    ::chmod(rooms.c_str(), 0755);
    GTEST_SKIP() << "running as a user whom a read-only folder does not stop (root); "
                    "the failed save is covered by the unwritable room file below";
  }
  StartGame();
  ASSERT_NO_FATAL_FAILURE(BuildAndSave("Naujas"));
  ::chmod(rooms.c_str(), 0755);
  EXPECT_EQ(Errors(), 1u);
  EXPECT_TRUE(Main.editorTimer.Enabled()) << "the room stays in the editor to be saved elsewhere";
  EXPECT_EQ(Main.world.roomCount, 1);
  EXPECT_EQ(ReadGameFile("Kambariai/info.MG"), "Senas.MG\r\n");
  EXPECT_EQ(ReadGameFile("Kambariai/Senas.MG"), "the old room, kept as it is");
  EXPECT_FALSE(fs::exists(GamePath("Kambariai/Naujas.MG")));
}

// Something in the way of the new room file (a folder of that name): the save
// fails with its message and neither the folder nor the list is touched.
TEST_F(Faults, ARoomFileThatCannotBeWrittenNeverJoinsTheList) {
  WriteGameFile("Kambariai/info.MG", "Senas.MG\r\n");
  fs::create_directories(GamePath("Kambariai/Naujas.MG"));
  StartGame();
  ASSERT_NO_FATAL_FAILURE(BuildAndSave("Naujas"));
  EXPECT_EQ(Errors(), 1u);
  EXPECT_TRUE(Main.editorTimer.Enabled());
  EXPECT_EQ(Main.world.roomCount, 1);
  EXPECT_EQ(ReadGameFile("Kambariai/info.MG"), "Senas.MG\r\n");
  EXPECT_TRUE(fs::is_directory(GamePath("Kambariai/Naujas.MG")));
}

// A list that cannot be read (a folder, a FIFO or a file far too large in
// its place): the start says so and the game runs with an empty list. A room
// saved then is not written and the list's place is never written over: the
// message names the list and the room stays in the editor.
TEST_F(Faults, AnUnreadableRoomListIsNeverWrittenOver) {
  const std::string list = GamePath("Kambariai/info.MG");
  const std::vector<std::function<void()>> spoil = {
      [&] { fs::create_directories(list); },
      [&] { ASSERT_EQ(::mkfifo(list.c_str(), 0644), 0); },
      [&] {
        WriteGameFile("Kambariai/info.MG", "Pirmas.MG\r\n");
        fs::resize_file(list, (uint64_t(32) << 20) + 1);
      },
  };
  for (size_t i = 0; i < spoil.size(); ++i) {
    SCOPED_TRACE(i);
    ResetWorld();
    spoil[i]();
    StartGame();
    EXPECT_EQ(ErrorsNaming("info.MG"), 1u);
    EXPECT_FALSE(Application.Terminated());
    EXPECT_EQ(Main.world.roomCount, 0);
    ClickItem(kNewGameY);  // no rooms: the new game item leaves the title on
    EXPECT_TRUE(Main.titleTimer.Enabled());
    Headless().ClearRecord();
    ASSERT_NO_FATAL_FAILURE(BuildAndSave("Naujas"));
    EXPECT_EQ(ErrorsNaming("info.MG"), 1u);
    EXPECT_TRUE(Main.editorTimer.Enabled()) << "the room stays in the editor";
    EXPECT_EQ(Main.world.roomCount, 0);
    EXPECT_FALSE(fs::exists(GamePath("Kambariai/Naujas.MG")));
    EXPECT_FALSE(fs::is_regular_file(list) && fs::file_size(list) < 100) << "the list's place is untouched";
    Main.play.EndGame(true);
    fs::remove_all(list);
  }
}

// Rooms the list names that are no plain files of Kambariai (a FIFO, a file
// far too large, a way out of the folder, a name of 10 MB) are refused at
// once with a message that fits the screen; the player is back on the menu.
TEST_F(Faults, ListedRoomsThatAreNoPlainRoomFilesAreRefusedAtOnce) {
  const std::string rooms = GamePath("Kambariai/");
  ASSERT_EQ(::mkfifo((rooms + "Fifo.MG").c_str(), 0644), 0);
  WriteGameFile("Kambariai/Didelis.MG", "");
  fs::resize_file(rooms + "Didelis.MG", (uint64_t(1) << 20) + 1);
  for (const std::string& entry :
       {std::string("Fifo.MG"), std::string("Didelis.MG"), std::string("../../../../dev/zero"),
        std::string(10 << 20, 'x')}) {
    SCOPED_TRACE(entry.substr(0, 30));
    ResetWorld();
    WriteGameFile("Kambariai/info.MG", entry + "\r\n");
    StartGame();
    Headless().ClearRecord();
    ClickItem(kNewGameY);
    ASSERT_EQ(Errors(), 1u);
    EXPECT_LT(Headless().dialogsAsked[0].text.size(), 400u);
    EXPECT_TRUE(Main.titleTimer.Enabled());
    EXPECT_FALSE(Main.playTimer.Enabled());
    EXPECT_EQ(Headless().pointer, TPointer::Hand);
  }
}

// A save cut off in an earlier run leaves no temporary file after the start.
TEST_F(Faults, StaleTemporaryFilesAreRemovedAtStart) {
  WriteGameFile("Kambariai/info.MG", "Pirmas.MG\r\n");
  WriteGameFile("Kambariai/info.MG.tmp", "Pirmas.MG\r\nPusiau\r\n");
  WriteGameFile("Kambariai/Pusiau.MG.tmp", "[kambario dydis]\r\n13");
  StartGame();
  EXPECT_EQ(Errors(), 0u);
  EXPECT_FALSE(fs::exists(GamePath("Kambariai/info.MG.tmp")));
  EXPECT_FALSE(fs::exists(GamePath("Kambariai/Pusiau.MG.tmp")));
  EXPECT_EQ(ReadGameFile("Kambariai/info.MG"), "Pirmas.MG\r\n");
  EXPECT_EQ(Main.world.roomCount, 1);
}

// A room file deleted after the list was read: the message names it, the
// player is back on the title menu, and the list stays as it was.
TEST_F(Faults, ARoomFileDeletedAfterTheListWasReadSendsBackToTheMenu) {
  const std::string list = "Pirmas.MG\r\nAntras.MG\r\n";
  WriteGameFile("Kambariai/info.MG", list);
  fs::copy_file(fs::path(PELNORAT_GAME_DIR) / "Kambariai" / "Pirmi žingsniai.MG",
                fs::path(folder_) / "Kambariai" / "Pirmas.MG");
  StartGame();
  ASSERT_EQ(Main.world.roomCount, 2);
  fs::remove(GamePath("Kambariai/Pirmas.MG"));
  ClickItem(kNewGameY);
  EXPECT_EQ(ErrorsNaming("Pirmas.MG"), 1u);
  EXPECT_TRUE(Main.titleTimer.Enabled());
  EXPECT_FALSE(Main.playTimer.Enabled());
  EXPECT_EQ(Main.title.shows, TTitleShows::Menu);
  EXPECT_EQ(Main.world.roomNumber, 0) << "the next game starts at the first room again";
  EXPECT_EQ(Main.world.roomCount, 2);
  EXPECT_EQ(ReadGameFile("Kambariai/info.MG"), list);
  Ticks(5);
  EXPECT_FALSE(Application.Terminated());
}

}  // namespace
