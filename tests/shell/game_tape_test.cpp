// The game tape: games recorded while they are played, and recordings played
// back to the same end. The recorded games under tests/recordings/ are games
// of the rooms in tests/fixtures/first_rooms made from the scripts beside
// them; each must still replay to the state it ended in, which makes them a
// test of the rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/files.h"
#include "shell/main_form.h"
#include "support/scripted_run.h"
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
  EXPECT_TRUE(Main.Walpaper.Enabled()) << "a replay ends on the title screen";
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

INSTANTIATE_TEST_SUITE_P(Recordings, StoredGame, ::testing::ValuesIn(StoredNames(".script")));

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
  ASSERT_TRUE(Main.DXTimer.Enabled());
  EXPECT_EQ(Main.world.roomCount, 5);
  EXPECT_EQ(Main.world.settings.startLives, 10);
  EXPECT_NE(Main.world.hero.x, 60) << "the recorded game walks right from the start";
  Application.Guard([] { Main.KeyDown(vk::Letter('P'), false); });
  Ticks(1);
  EXPECT_EQ(Main.tape.Outcome().kind, TReplayOutcome::Stopped);
  EXPECT_FALSE(Main.tape.Replaying());
  EXPECT_TRUE(Main.Walpaper.Enabled());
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

// Only the last ten games are kept, the newest by name.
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

// Without a folder nothing is recorded: the tests and a game with no place
// for its recordings play on as before.
TEST_F(GameTape, NoFolderNoRecording) {
  StartWithTheirRooms();
  Main.tape.RoomStarts(Main.world);
  EXPECT_FALSE(Main.tape.Recording());
}

}  // namespace
