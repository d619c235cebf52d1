// SPDX-License-Identifier: GPL-3.0-or-later
// The game tape: games recorded while they are played, and recordings played
// back to the same end. The recorded games under tests/recordings/ are games
// of the rooms in tests/fixtures/first_rooms made from the scripts beside
// them; each must still replay to the state it ended in, which makes them a
// test of the rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/codepage.h"
#include "platform/files.h"
#include "shell/key_bindings.h"
#include "shell/main_form.h"
#include "shell/screens.h"
#include "shell/settings_file.h"
#include "shell/start_room.h"
#include "support/room_picture.h"
#include "support/scripted_run.h"
#include "support/small_rooms.h"
#include "shell/room_tools.h"
#include "rooms/room_file.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

// The recorded games of the tests are marked with this version, so that a
// new version of the game does not make them all be recorded again.
const char* const kTestVersion = "tests";

const fs::path kStored = fs::path(PELNORAT_SOURCE_DIR) / "tests/recordings";

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

fs::path FreshFolder(const std::string& what) {
  const fs::path path = fs::temp_directory_path() / ("pelnorat-tape-" + what + "-" + std::to_string(::getpid()));
  fs::remove_all(path);
  fs::create_directories(path);
  return path;
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::string> StoredNames(const char* extension) {
  std::vector<std::string> names;
  for (const fs::path& file : FilesIn(kStored))
    if (file.extension() == extension) names.push_back(file.stem().string());
  return names;
}

// The game a script plays, as the tape recorded it. A game still in play at
// the script's end is kept as the program keeps it when it closes.
std::string Record(const std::string& script) {
  const fs::path tapes = FreshFolder("record");
  const fs::path ownRooms = FreshFolder("own-rooms");
  Main.tape.SetFolder(tapes.string() + "/", kTestVersion);
  RunScript(script, ownRooms.string());
  Main.tape.Finish(Main);
  Main.tape.SetFolder("", "");
  const std::vector<fs::path> files = FilesIn(tapes);
  const std::string text = files.size() == 1 ? ReadText(files[0]) : "";
  fs::remove_all(tapes);
  fs::remove_all(ownRooms);
  return text;
}

class GameTape : public ::testing::Test {
 protected:
  void SetUp() override { Main.tape.SetFolder("", ""); }
  void TearDown() override {
    Main.tape.Finish(Main);
    Main.tape.SetFolder("", "");
  }

  // The program started with the rooms the recorded games were played in, as
  // for a replay.
  static void StartWithTheirRooms() {
    ResetWorld();
    MakeGameFolder();
    for (const auto& entry : fs::directory_iterator(fs::path(PELNORAT_SOURCE_DIR) / "tests/fixtures/first_rooms"))
      fs::copy_file(entry.path(), fs::path(GamePath("Kambariai")) / entry.path().filename());
    StartGame();
  }

  // The recording checked against the rooms of the game folder, under its
  // own version, and played back to its end.
  static TReplayOutcome Replay(const std::string& text) {
    const std::string file = GamePath("game.rec");
    std::ofstream(file, std::ios::binary) << text;
    const std::string version = ParseRecording(text, file).recording.version;
    const TRecordingCheck check = LoadRecording(file, version, ListedRoomHash);
    if (!check.message.empty()) return {TReplayOutcome::WentAstray, check.message};
    Application.Guard([&] { Main.tape.StartReplay(Main, check.recording, "game.rec"); });
    for (int tick = 0; tick < 100000 && Main.tape.Replaying(); ++tick) Ticks(1);
    return Main.tape.Outcome();
  }
};

class StoredGame : public GameTape, public ::testing::WithParamInterface<std::string> {};

TEST_P(StoredGame, ReplaysToTheStateItEndedIn) {
  StartWithTheirRooms();
  const std::string text = ReadText(kStored / (GetParam() + ".rec"));
  ASSERT_FALSE(text.empty());
  const TReplayOutcome outcome = Replay(text);
  EXPECT_EQ(outcome.kind, TReplayOutcome::SameEnd) << outcome.message;
  // The replay shows where its game ended: the title, the game-over picture
  // or, for a game cut off in play, its last frame; a key leaves for the title.
  Application.Guard([] { Main.KeyDown(vk::Space, false); });
  Ticks(1);
  EXPECT_TRUE(Main.titleTimer.Enabled());
}

TEST_P(StoredGame, IsWhatItsScriptRecords) {
  const std::string actual = Record(ReadText(kStored / (GetParam() + ".script")));
  ASSERT_FALSE(actual.empty()) << "the script recorded no game";
  const std::string expected = ReadText(kStored / (GetParam() + ".rec"));
  EXPECT_EQ(actual, expected);
  if (actual != expected) {
    // The recording as made now, to compare or to keep when the rules changed.
    const fs::path kept = fs::current_path() / "recordings-actual" / (GetParam() + ".rec");
    fs::create_directories(kept.parent_path());
    std::ofstream(kept, std::ios::binary) << actual;
    ADD_FAILURE() << "the recording made now is in " << kept;
  }
}

// The same games played with keys of the player's own: the recording holds
// what play saw, the game's usual keys and the input states, so it is the
// recording the usual keys made.
const char* const kOwnKeys =
    "key up = I\nkey down = K\nkey left = J\nkey right = L\nkey fire = Left Ctrl\n"
    "key nextWeapon = E\nkey nextWeapon = `\nkey pause = O\nkey map = N\nkey background = B\n";

// A script's keys turned into the player's own keys above.
std::string WithOwnKeys(const std::string& script) {
  static const std::map<std::string, std::string> own = {
      {"up", "i"}, {"down", "k"}, {"left", "j"}, {"right", "l"}, {"fire", "17"},
      {"p", "o"},  {"m", "n"},    {"f", "b"},    {"enter", "e"}};
  std::istringstream lines(script);
  std::string out = kOwnKeys, line;
  while (std::getline(lines, line)) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.size() >= 3 && (w[1] == "hold" || w[1] == "release" || w[1] == "press")) {
      line = w[0] + " " + w[1];
      for (size_t i = 2; i < w.size(); ++i) line += " " + (own.count(w[i]) ? own.at(w[i]) : w[i]);
    }
    out += line + "\n";
  }
  return out;
}

TEST_P(StoredGame, RecordsTheSameWithThePlayersOwnKeys) {
  const std::string script = ReadText(kStored / (GetParam() + ".script"));
  ASSERT_NE(WithOwnKeys(script).find(" 17"), std::string::npos) << "the game fires with the player's key";
  EXPECT_EQ(Record(WithOwnKeys(script)), ReadText(kStored / (GetParam() + ".rec")));
}

// A recording replays the same whatever keys the watching player chose.
TEST_P(StoredGame, ReplaysTheSameWithOtherKeys) {
  StartWithTheirRooms();
  Main.keys = ReadKeyLines("key fire = M\nkey map = Z\nkey nextWeapon = P\nkey pause = Return\n"
                           "key giveUp = Space\nkey right = Left\nkey left = Right\n").bindings;
  BindHeldKeys(Main.inputDevice, Main.keys);
  const TReplayOutcome outcome = Replay(ReadText(kStored / (GetParam() + ".rec")));
  EXPECT_EQ(outcome.kind, TReplayOutcome::SameEnd) << outcome.message;
}

INSTANTIATE_TEST_SUITE_P(Recordings, StoredGame, ::testing::ValuesIn(StoredNames(".script")));

// A run the solver finds is written as a recording that the real play screen
// replays, with its seeds, weapon keys and input states, to the completed
// room: the room of the list given by name, and a room given by its path once
// it lies in the rooms folder.
TEST_F(GameTape, ASolvedRunReplaysToTheCompletedRoom) {
  StartWithTheirRooms();
  const std::string corridor = (fs::path(GamePath("Kambariai")) / "Koridorius.MG").string();
  std::ofstream(corridor, std::ios::binary) << RoomFileText(*PictureWorld(small_rooms::kCakeInTheCorridor));
  for (const std::string& room : {std::string("Pirmi žingsniai"), corridor}) {
    const std::string run = GamePath("solved.rec");
    ASSERT_EQ(RunRoomSolve(room, run, stdout, stderr), kRoomWinnable) << room;
    const TReplayOutcome outcome = Replay(ReadText(run));
    EXPECT_EQ(outcome.kind, TReplayOutcome::SameEnd) << room << ": " << outcome.message;
    EXPECT_TRUE(outcome.roomCompleted) << room;
  }
}

// A replay that ends before its room is completed does not say it was.
TEST_F(GameTape, AReplayCutOffInPlayIsNoCompletedRoom) {
  StartWithTheirRooms();
  const TReplayOutcome outcome = Replay(ReadText(kStored / "quit_in_the_second_room.rec"));
  EXPECT_EQ(outcome.kind, TReplayOutcome::SameEnd) << outcome.message;
  EXPECT_FALSE(outcome.roomCompleted);
}

// A recording changed in one place no longer reaches its end: the replay
// tells it went another way.
TEST_F(GameTape, AChangedRecordingDoesNotReachItsEnd) {
  const std::string stored = ReadText(kStored / "quit_in_the_second_room.rec");
  struct TChange {
    const char* what;
    std::string from, to;
  };
  const TChange changes[] = {
      {"a tick's states", "tick 8 186\n", "tick 4 186\n"},
      {"a seed", "seed 27640\n", "seed 27641\n"},
      {"a tick fewer", "tick 8 60\n", "tick 8 59\n"},
      {"a key lost", "key 13\n", ""},
      {"the end", "state 829bc72314894369", "state 829bc72314894368"},
  };
  for (const TChange& change : changes) {
    SCOPED_TRACE(change.what);
    std::string text = stored;
    const size_t at = text.find(change.from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, change.from.size(), change.to);
    StartWithTheirRooms();
    const TReplayOutcome outcome = Replay(text);
    EXPECT_NE(outcome.kind, TReplayOutcome::SameEnd);
    EXPECT_NE(outcome.kind, TReplayOutcome::None);
    EXPECT_NE(outcome.message.find("game.rec"), std::string::npos) << outcome.message;
    EXPECT_FALSE(Main.tape.Replaying());
  }
}

// A replay that reaches its end while the game plays holds the frame it
// ended on, whole, with a line saying it ended and that any key goes on; the
// end is told once, and a key then brings the title.
TEST_F(GameTape, AReplayThatEndsInPlayHoldsItsLastFrame) {
  const std::string quit = ReadText(kStored / "quit_in_the_second_room.rec");
  struct TCase {
    const char* what;
    std::string text;
    TReplayOutcome::Kind kind;
  };
  const TCase cases[] = {
      {"a game cut off by closing the program", ReadText(kStored / "random_rooms_cut_off.rec"), TReplayOutcome::SameEnd},
      {"a recording cut short", quit.substr(0, quit.rfind("key 27\n")), TReplayOutcome::OtherEnd},
      {"a recording gone astray", quit.substr(0, quit.find("answer no\n")) + quit.substr(quit.find("answer no\n") + 10),
       TReplayOutcome::WentAstray},
  };
  const std::string line = "Įrašas baigėsi. Spauskite bet kurį klavišą.";
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    StartWithTheirRooms();
    std::vector<TReplayOutcome> told;
    Main.tape.onReplayEnd = [&](const TReplayOutcome& outcome) { told.push_back(outcome); };
    const std::string file = GamePath("game.rec");
    std::ofstream(file, std::ios::binary) << c.text;
    const TRecordingCheck check = LoadRecording(file, kTestVersion, ListedRoomHash);
    ASSERT_EQ(check.message, "");
    Application.Guard([&] { Main.tape.StartReplay(Main, check.recording, "game.rec"); });
    TSurface lastOfPlay;
    for (int tick = 0; tick < 100000 && Main.tape.Replaying(); ++tick) {
      lastOfPlay = Headless().lastPresented;
      Headless().texts.clear();
      Ticks(1);
    }
    ASSERT_FALSE(Main.tape.Replaying());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].kind, c.kind) << told[0].message;
    for (int held = 0; held < 3; ++held) {
      SCOPED_TRACE(held);
      EXPECT_TRUE(Main.playTimer.Enabled()) << "the play screen holds";
      ASSERT_EQ(Headless().texts.size(), 1u);
      EXPECT_EQ(Headless().texts[0].text, line);
      const TSurface& shown = Headless().lastPresented;
      ASSERT_EQ(shown.Width(), lastOfPlay.Width());
      EXPECT_TRUE(std::equal(shown.Pixels(), shown.Pixels() + size_t(shown.Width()) * size_t(shown.Height()),
                             lastOfPlay.Pixels()))
          << "the frame the game ended on, whole";
      Headless().texts.clear();
      Ticks(1);
    }
    EXPECT_EQ(told.size(), 1u) << "the end is told once";
    Application.Guard([] { Main.KeyDown(vk::Letter('F'), false); });
    Ticks(1);
    EXPECT_TRUE(Main.titleTimer.Enabled());
    EXPECT_FALSE(Main.tape.OnScreen());
    Main.tape.onReplayEnd = nullptr;
  }
}

// A key the player presses stops the replay: the title comes back, with the
// player's own settings and room list.
TEST_F(GameTape, AKeyStopsTheReplay) {
  StartWithTheirRooms();
  Main.world.settings.startLives = 3;
  Main.world.roomCount = 2;  // the player's list is shorter than the recorded one
  const TRecordingCheck check = LoadRecording((kStored / "quit_in_the_second_room.rec").string(), kTestVersion,
                                              ListedRoomHash);
  ASSERT_EQ(check.message, "");
  Main.tape.StartReplay(Main, check.recording, "game.rec");
  Ticks(30);
  ASSERT_TRUE(Main.playTimer.Enabled());
  EXPECT_EQ(Main.world.roomCount, 5);
  EXPECT_EQ(Main.world.settings.startLives, 10);
  EXPECT_NE(Main.world.hero.x, 60) << "the recorded game walks right from the start";
  Application.Guard([] { Main.KeyDown(vk::Letter('P'), false); });
  Ticks(1);
  EXPECT_EQ(Main.tape.Outcome().kind, TReplayOutcome::Stopped);
  EXPECT_FALSE(Main.tape.Replaying());
  EXPECT_TRUE(Main.titleTimer.Enabled());
  EXPECT_EQ(Main.world.paused, 0) << "the key only stops the replay";
  EXPECT_EQ(Main.world.roomCount, 2);
  EXPECT_EQ(Main.world.settings.startLives, 3);
}

// Recording a game changes nothing of it: a scripted run prints the same
// summaries with the tape on.
TEST_F(GameTape, RecordingLeavesThePlayAsItWas) {
  const fs::path run = fs::path(PELNORAT_SOURCE_DIR) / "tests/runs/own_blast_restarts_the_room";
  const fs::path tapes = FreshFolder("unchanged");
  Main.tape.SetFolder(tapes.string() + "/", kTestVersion);
  const std::string summaries = RunFolder(run.string());
  EXPECT_TRUE(Main.tape.Recording());
  EXPECT_EQ(summaries, ReadText(run / "expected"));
  Main.tape.Finish(Main);
  EXPECT_EQ(FilesIn(tapes).size(), 1u);
  fs::remove_all(tapes);
}

// A try of the editor's room is no game: nothing of it is recorded, and the
// editor's run plays as it did.
TEST_F(GameTape, AnEditorTryIsNotRecorded) {
  const fs::path run = fs::path(PELNORAT_SOURCE_DIR) / "tests/runs/editor_try_and_back";
  const fs::path tapes = FreshFolder("try");
  Main.tape.SetFolder(tapes.string() + "/", kTestVersion);
  EXPECT_EQ(RunFolder(run.string()), ReadText(run / "expected"));
  EXPECT_FALSE(Main.tape.Recording());
  Main.tape.Finish(Main);
  EXPECT_TRUE(FilesIn(tapes).empty());
  fs::remove_all(tapes);
}

// Only the last ten games are kept.
TEST_F(GameTape, KeepsTheLastTenGames) {
  const fs::path tapes = FreshFolder("ten");
  std::ofstream(tapes / "notes.txt") << "not a recording";
  StartWithTheirRooms();
  Main.tape.SetFolder(tapes.string() + "/", kTestVersion);
  std::vector<std::string> written;
  for (int game = 1; game <= 12; ++game) {
    Main.world.lives = uint8_t(game);
    Main.tape.RoomStarts(Main.world);
    ASSERT_TRUE(Main.tape.Recording());
    Main.tape.GameEnds(Main);
    EXPECT_FALSE(Main.tape.Recording());
  }
  std::vector<fs::path> files = FilesIn(tapes);
  ASSERT_EQ(files.size(), kRecordingsKept + 1);
  EXPECT_EQ(files.back().filename(), "notes.txt");
  files.pop_back();
  for (size_t i = 0; i < files.size(); ++i) {
    const TRecording r = ParseRecording(ReadText(files[i]), files[i].string()).recording;
    EXPECT_EQ(r.lives, i + 3) << files[i];
  }
  fs::remove_all(tapes);
}

// Only the recordings the game named itself are pruned, the oldest written
// first: a file the player named, or one dated ahead of the clock, is never a
// reason to lose the game just recorded.
TEST_F(GameTape, PrunesOnlyItsOwnRecordingsOldestWrittenFirst) {
#ifdef __EMSCRIPTEN__
  // Under node the browser build's file system does not keep a modification
  // time set by the test, so files' ages cannot be made here.
  GTEST_SKIP() << "file ages cannot be set on this file system";
#endif
  struct TFile {
    std::string name;
    int minutesAgo;  // when it was last written
    bool stays;
  };
  struct TCase {
    const char* what;
    std::vector<TFile> files;
  };
  // Ten of the game's names for one second, written a minute apart: the
  // first named the newest or the oldest; the oldest written goes.
  auto games = [](const std::string& stamp, bool firstNewest) {
    std::vector<TFile> files;
    for (int n = 0; n < 11; ++n) {
      char name[64];
      std::snprintf(name, sizeof name, "game-%s-%02d.rec", stamp.c_str(), n);
      const int minutesAgo = firstNewest ? 1 + n : 11 - n;
      files.push_back({name, minutesAgo, minutesAgo < 10});
    }
    return files;
  };
  auto with = [](std::vector<TFile> files, const std::vector<TFile>& more) {
    files.insert(files.end(), more.begin(), more.end());
    return files;
  };
  const TCase cases[] = {
      {"dated ahead of the clock", games("20991231-235959", false)},
      {"written in another order than named", games("20260101-120000", true)},
      {"the player's own files among them",
       with(games("20260101-120000", false), {{"game-00-keep-this-one.rec", 500, true},
                                              {"game-.rec", 400, true},
                                              {"game-20200101-120000-00.rec.old", 300, true},
                                              {"Game-20200101-120000-00.rec", 300, true},
                                              {"game-2020010-1120000-00.rec", 300, true},
                                              {"game-20200101-120000-0x.rec", 300, true},
                                              {"game-20200101-120000-000.rec", 300, true},
                                              {"notes.txt", 300, true}})},
  };
  StartWithTheirRooms();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path tapes = FreshFolder("prune");
    const auto now = fs::file_time_type::clock::now();
    for (const TFile& f : c.files) {
      std::ofstream(tapes / f.name) << "kept by the player";
      fs::last_write_time(tapes / f.name, now - std::chrono::minutes(f.minutesAgo));
    }
    // A link named as the game names its recordings is none of its own
    // files either: neither it nor what it points at goes.
    std::ofstream(tapes / "elsewhere.txt") << "the player's";
    fs::create_symlink(tapes / "elsewhere.txt", tapes / "game-20000101-000000-00.rec");
    Main.tape.SetFolder(tapes.string() + "/", kTestVersion);
    Main.tape.RoomStarts(Main.world);
    Main.tape.GameEnds(Main);
    Main.tape.SetFolder("", "");

    std::vector<std::string> recorded;
    for (const fs::path& file : FilesIn(tapes)) {
      const std::string name = file.filename().string();
      const bool listed = std::any_of(c.files.begin(), c.files.end(), [&](const TFile& f) { return name == f.name; });
      if (!listed && name != "elsewhere.txt" && !fs::is_symlink(file)) recorded.push_back(name);
    }
    ASSERT_EQ(recorded.size(), 1u) << "the game just recorded is kept";
    EXPECT_EQ(ParseRecording(ReadText(tapes / recorded[0]), recorded[0]).message, "");
    for (const TFile& f : c.files) EXPECT_EQ(fs::exists(tapes / f.name), f.stays) << f.name;
    EXPECT_TRUE(fs::is_symlink(tapes / "game-20000101-000000-00.rec"));
    EXPECT_TRUE(fs::exists(tapes / "elsewhere.txt"));
    fs::remove_all(tapes);
  }
}

// Every file under `folder`, with a hash of its bytes.
std::map<std::string, std::string> FolderBytes(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string bytes = entry.is_regular_file() ? ReadText(entry.path()) : "";
    files[fs::relative(entry.path(), folder).string()] =
        entry.is_regular_file() ? RoomHash(std::vector<uint8_t>(bytes.begin(), bytes.end())) : "folder";
  }
  return files;
}

// A replay reads and writes nothing of the player's: the keys it plays (F
// above all) change the recording's settings for the replay only, and the
// player's settings file, rooms, list and recordings stay byte for byte.
TEST_F(GameTape, AReplayWritesNothingOfThePlayers) {
  struct TCase {
    const char* what;
    bool keptFile;  // the player has a settings file
    std::string from, to;  // a change to the stored recording
  };
  const TCase cases[] = {
      {"the recorded F over a kept file", true, "", ""},
      {"the recorded F, no file kept", false, "", ""},
      {"a crafted difficulty 255 and F", true, "difficulty 1\n", "difficulty 255\n"},
      {"F, M and P again and again", true, "key 70\n", "key 70\nkey 77\nkey 70\nkey 80\nkey 80\nkey 70\n"},
  };
  const TSettings player{.startLives = 7,
                         .respawnPerKill = 2,
                         .corkAllowed = 1,
                         .randomRooms = 0,
                         .showBackground = 1,
                         .musicOn = 0,
                         .difficulty = 2};
  const std::string stored = ReadText(kStored / "quit_in_the_second_room.rec");
  const fs::path elsewhere = FreshFolder("crafted");
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = stored;
    if (!c.from.empty()) {
      const size_t at = text.find(c.from);
      ASSERT_NE(at, std::string::npos);
      text.replace(at, c.from.size(), c.to);
    }
    const fs::path file = elsewhere / "crafted.rec";
    std::ofstream(file, std::ios::binary) << text;

    ResetWorld();
    const std::string game = MakeGameFolder();
    for (const auto& entry : fs::directory_iterator(fs::path(PELNORAT_SOURCE_DIR) / "tests/fixtures/first_rooms"))
      fs::copy_file(entry.path(), fs::path(GamePath("Kambariai")) / entry.path().filename());
    fs::create_directories(game + "recordings");
    std::ofstream(game + "recordings/game-20261201-100000-00.rec") << "an earlier game";
    if (c.keptFile) SaveSettings(game + "settings.txt", player);
    SettingsKeeper().SetFile(game + "settings.txt");
    StartGame();
    Main.tape.SetFolder(game + "recordings/", kTestVersion);
    const TSettings before = Main.world.settings;
    const std::map<std::string, std::string> bytes = FolderBytes(game);

    const TRecordingCheck check = LoadRecording(file.string(), kTestVersion, ListedRoomHash);
    ASSERT_EQ(check.message, "");
    Application.Guard([&] { Main.tape.StartReplay(Main, check.recording, "crafted.rec"); });
    for (int tick = 0; tick < 100000 && Main.tape.Replaying(); ++tick) Ticks(1);
    EXPECT_NE(Main.tape.Outcome().kind, TReplayOutcome::None);
    Main.tape.Finish(Main);

    EXPECT_EQ(FolderBytes(game), bytes);
    EXPECT_EQ(Main.world.settings, before) << "the player's settings are back in play";
    EXPECT_EQ(SettingsKeeper().Load().settings, c.keptFile ? player : kStartSettings);
    SettingsKeeper().SetFile("");
    Main.tape.SetFolder("", "");
  }
  fs::remove_all(elsewhere);
}

// The list's 16-bit count at its highest: 65,535 names. A game starts, from
// the menu or at the last room, is recorded with the whole list, and the
// recording replays to its end; the room after the last one is the end of
// the list.
TEST_F(GameTape, AListOfTheMostRoomsPlaysRecordsAndReplays) {
  struct TCase {
    const char* what;
    uint16_t startAt;  // 0: from the menu
  };
  const TCase cases[] = {{"from the menu", 0}, {"at the last room", kMaxRoomFiles}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    ResetWorld();
    MakeGameFolder();
    const fs::path rooms = GamePath("Kambariai");
    for (const auto& entry : fs::directory_iterator(fs::path(PELNORAT_SOURCE_DIR) / "tests/fixtures/first_rooms"))
      fs::copy_file(entry.path(), rooms / entry.path().filename());
    fs::copy_file(rooms / "Pirmi žingsniai.MG", rooms / "Paskutinis.MG");
    std::string list = Utf8ToCp1257("Pirmi žingsniai.MG") + "\r\n";
    for (int32_t n = 2; n < kMaxRoomFiles; ++n) list += "Kambarys " + std::to_string(n) + ".MG\r\n";
    list += "Paskutinis.MG\r\n";
    std::ofstream(rooms / "info.MG", std::ios::binary | std::ios::trunc) << list;
    StartGame();
    ASSERT_EQ(Main.world.roomCount, kMaxRoomFiles);

    const fs::path tapes = FreshFolder("most");
    Main.tape.SetFolder(tapes.string() + "/", kTestVersion);
    if (c.startAt == 0) {
      Main.ScreenMouseMove(400, 195);
      Main.ScreenMouseDown(400, 195);
    } else {
      Application.Guard([&] { StartGameAtRoom(Main, c.startAt); });
    }
    ASSERT_TRUE(Main.playTimer.Enabled());
    EXPECT_EQ(Main.world.roomNumber, c.startAt == 0 ? 1 : kMaxRoomFiles);
    Headless().held.insert(vk::Right);
    Ticks(40);
    Headless().held.clear();
    Ticks(10);
    Main.tape.Finish(Main);
    Main.tape.SetFolder("", "");
    const std::vector<fs::path> files = FilesIn(tapes);
    ASSERT_EQ(files.size(), 1u);

    const TRecordingCheck check = LoadRecording(files[0].string(), kTestVersion, ListedRoomHash);
    ASSERT_EQ(check.message, "");
    EXPECT_EQ(check.recording.rooms.size(), size_t(kMaxRoomFiles));
    EXPECT_EQ(check.recording.rooms.back().name, "Paskutinis.MG");
    SwitchScreen(TScreen::Title);
    Application.Guard([&] { Main.tape.StartReplay(Main, check.recording, "most.rec"); });
    for (int tick = 0; tick < 1000 && Main.tape.Replaying(); ++tick) Ticks(1);
    EXPECT_EQ(Main.tape.Outcome().kind, TReplayOutcome::SameEnd) << Main.tape.Outcome().message;
    EXPECT_EQ(Main.world.roomCount, kMaxRoomFiles) << "the player's list is back";
    fs::remove_all(tapes);
  }

  // The last room completed: every room of the list is done.
  SwitchScreen(TScreen::Play);
  Main.world.roomNumber = kMaxRoomFiles;
  Application.Guard([] { Main.StartNextRoom(); });
  EXPECT_TRUE(Main.titleTimer.Enabled());
  EXPECT_EQ(Main.title.shows, TTitleShows::AllRoomsDone);
  EXPECT_EQ(Main.world.roomNumber, 0);
  for (const TDialogRequest& r : Headless().dialogsAsked) ADD_FAILURE() << r.text;
}

// Without a folder nothing is recorded: the tests and a game with no place
// for its recordings play on as before.
TEST_F(GameTape, NoFolderNoRecording) {
  StartWithTheirRooms();
  Main.tape.RoomStarts(Main.world);
  EXPECT_FALSE(Main.tape.Recording());
}

}  // namespace

// F1's help stands a game still between two ticks: neither F1 nor the key
// that hides the help (Enter here, the next weapon in play) is recorded, and
// the game replays to the end it had.
TEST_F(GameTape, TheHelpAndTheKeyThatHidesItAreNotRecorded) {
  const std::string text = Record(
      "rooms tests/fixtures/first_rooms\n1 hold right\n20 press f1\n30 press enter\n40 press p\n45 press p\n"
      "61 release right\n80 answer yes\n80 press esc\n85 end\n");
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.find("key 112"), std::string::npos);
  EXPECT_EQ(text.find("key 13"), std::string::npos);
  EXPECT_NE(text.find("key 80"), std::string::npos) << "P after the help is play's own";
  StartWithTheirRooms();
  const TReplayOutcome outcome = Replay(text);
  EXPECT_EQ(outcome.kind, TReplayOutcome::SameEnd) << outcome.message;
}
