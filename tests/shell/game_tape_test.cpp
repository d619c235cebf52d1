// The game tape: games recorded while they are played, and recordings played
// back to the same end. The recorded games under tests/recordings/ are games
// of the shipped rooms made from the scripts beside them; each must still
// replay to the state it ended in, which makes them a test of the rules.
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

  // The program started with the shipped rooms, as for a replay.
  static void StartWithShippedRooms() {
    ResetWorld();
    MakeGameFolder();
    for (const auto& entry : fs::directory_iterator(fs::path(PELNORAT_SOURCE_DIR) / "assets/rooms"))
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
  StartWithShippedRooms();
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

}  // namespace
