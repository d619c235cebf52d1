// SPDX-License-Identifier: GPL-3.0-or-later
// The campaign: every room of the shipped list has a kept game that completes
// it, played at the start settings, and that game still plays to the same end
// with today's rules and today's room file. A change to a rule or to a room
// that breaks the way through fails here.
//
// Each kept game is of its room alone (a room list of one), so that it
// depends on no other room's file; the solver (pelnorat --solve) found them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/codepage.h"
#include "platform/files.h"
#include "rooms/room_file.h"
#include "shell/main_form.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

const fs::path kShipped = fs::path(PELNORAT_SOURCE_DIR) / "assets/rooms";
const fs::path kKept = fs::path(PELNORAT_SOURCE_DIR) / "tests/campaign";

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> ShippedList() {
  const std::string bytes = ReadText(kShipped / "info.MG");
  return ReadRoomList(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

// The version of the game that made a kept game, as its head names it.
std::string RecordedVersion(const fs::path& game) {
  std::istringstream lines(ReadText(game));
  std::string line, word, format, version;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    if (words >> word >> format >> version && word == "version") return version;
  }
  return "";
}

// The kept games by the one room each was played in.
std::map<std::string, fs::path> KeptGames() {
  std::map<std::string, fs::path> games;
  for (const auto& entry : fs::directory_iterator(kKept)) {
    if (entry.path().extension() != ".rec") continue;
    const TRecordingCheck read = ParseRecording(ReadText(entry.path()), entry.path().string());
    if (read.message.empty() && read.recording.rooms.size() == 1) games[read.recording.rooms[0].name] = entry.path();
  }
  return games;
}

class ShippedRoom : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override { Main.tape.SetFolder("", ""); }
  void TearDown() override {
    Main.tape.Finish(Main);
    Main.tape.SetFolder("", "");
  }
};

TEST_P(ShippedRoom, HasAKeptGameThatCompletesIt) {
  const std::string name = GetParam();
  const std::map<std::string, fs::path> games = KeptGames();
  ASSERT_TRUE(games.count(name)) << "no kept game of " << name << " in " << kKept;
  const fs::path game = games.at(name);

  // The program with this room alone, as the game was played.
  ResetWorld();
  MakeGameFolder();
  fs::copy_file(kShipped / fs::u8path(name), fs::u8path(GamePath("Kambariai/" + name)));
  WriteGameFile("Kambariai/info.MG", Utf8ToCp1257(name) + "\r\n");
  StartGame();

  // A kept game may come from the solver of a release build or from the
  // tests' own player: what proves the room is that it replays to the end.
  const TRecordingCheck check = LoadRecording(game.string(), RecordedVersion(game), ListedRoomHash);
  ASSERT_EQ(check.message, "") << "the kept game no longer fits its room";
  EXPECT_EQ(check.recording.settings, kStartSettings) << "played at other settings than a new player's";
  EXPECT_EQ(check.recording.lives, kStartSettings.startLives);

  Application.Guard([&] { Main.tape.StartReplay(Main, check.recording, game.filename().string()); });
  bool played = false;
  for (int tick = 0; tick < 20000 && Main.tape.Replaying(); ++tick) {
    played = played || Main.playTimer.Enabled();
    Ticks(1);
  }
  EXPECT_TRUE(played) << "the room never started";
  EXPECT_FALSE(Main.tape.Replaying()) << "the kept game did not end";
  EXPECT_EQ(Main.tape.Outcome().kind, TReplayOutcome::SameEnd) << Main.tape.Outcome().message;
  // The list of one room ends with "all rooms done" only when the room was
  // completed; a game lost or cut off ends otherwise.
  EXPECT_EQ(Main.title.shows, TTitleShows::AllRoomsDone) << "the room was not completed";
}

INSTANTIATE_TEST_SUITE_P(Campaign, ShippedRoom, ::testing::ValuesIn(ShippedList()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           char number[16];
                           std::snprintf(number, sizeof number, "Room%02zu", info.index + 1);
                           return std::string(number);
                         });

// The game must be won, not just ended: a kept game of a room in which the
// hero dies until no life is left plays to its own end, and that end is no
// completed room. This is the same replay as above with a game that loses.
TEST(CampaignCheck, ALostGameIsNoProof) {
  const std::vector<std::string> list = ShippedList();
  ASSERT_FALSE(list.empty());
  const std::string name = list.front();
  ResetWorld();
  MakeGameFolder();
  fs::copy_file(kShipped / fs::u8path(name), fs::u8path(GamePath("Kambariai/" + name)));
  WriteGameFile("Kambariai/info.MG", Utf8ToCp1257(name) + "\r\n");
  StartGame();
  // A game in which the player stands still and gives up every life with
  // Backspace, recorded as the tape records any game.
  const fs::path tapes = fs::temp_directory_path() / ("pelnorat-campaign-" + std::to_string(::getpid()));
  fs::remove_all(tapes);
  fs::create_directories(tapes);
  Main.tape.SetFolder(tapes.string() + "/", "tests");
  Application.Guard([] { Main.MouseMove(400, 195); });
  Application.Guard([] { Main.MouseDown(400, 195); });
  for (int tick = 0; tick < 200 && Main.playTimer.Enabled(); ++tick) {
    if (tick % 10 == 5) {
      Main.KeyPressed(vk::Back);
      Application.Guard([] { Main.KeyDown(vk::Back, false); });
    }
    Ticks(1);
  }
  ASSERT_FALSE(Main.playTimer.Enabled()) << "the game should be over";
  EXPECT_EQ(Main.title.shows, TTitleShows::GameOver);
  Main.tape.Finish(Main);
  Main.tape.SetFolder("", "");
  fs::path lost;
  for (const auto& entry : fs::directory_iterator(tapes)) lost = entry.path();
  ASSERT_FALSE(lost.empty());

  const TRecordingCheck check = LoadRecording(lost.string(), "tests", ListedRoomHash);
  ASSERT_EQ(check.message, "");
  Application.Guard([&] { Main.tape.StartReplay(Main, check.recording, "lost.rec"); });
  for (int tick = 0; tick < 20000 && Main.tape.Replaying(); ++tick) Ticks(1);
  EXPECT_EQ(Main.tape.Outcome().kind, TReplayOutcome::SameEnd);
  EXPECT_NE(Main.title.shows, TTitleShows::AllRoomsDone) << "a lost game must not pass for a completed room";
  fs::remove_all(tapes);
}

}  // namespace
