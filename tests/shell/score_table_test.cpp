// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the best games and room times: its text, its order, the tenth
// and eleventh games, a broken file, and two copies writing at once.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell/score_table.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Every field other than score, name, ticks and recording gets a fixed value, so two games built
// from the same arguments compare equal, as the save-and-load test expects.
TScoreGame Game(int64_t score, const std::string& name, int64_t ticks = 1000, const std::string& recording = "") {
  TScoreGame g;
  g.score = score;
  g.rooms = 2;
  g.mugs = 7;
  g.kills = 3;
  g.ticks = ticks;
  g.firstRoom = 1;
  g.lastRoom = 3;
  g.difficulty = 1;
  g.ended = "20261216-081500";
  g.recording = recording;
  g.name = name;
  return g;
}

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void Write(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// The best-times map holds one room under the list's own key, timed at the game's ticks. This is
// why the load test finds 812 in bestTicks.
TScoreUpdate Update(const TScoreGame& game, const std::string& key = "Pirmi žingsniai.MG") {
  return {key, game, {{"Pirmi žingsniai.MG", game.ticks}}};
}

TEST(ScoreTable, SavedAndLoadedBackWithLithuanianNamesInWindows1257) {
  TTempFolder folder("scores-save");
  const std::string path = (folder.Path() / "scores.txt").string();
  // The table is new, so the only game takes place 0.
  const TScoreSave save = SaveToScoreTable(path, Update(Game(2460, "Žaneta Ąžuolaitė", 812, "best-1.rec")));
  EXPECT_EQ(save.problem, "");
  EXPECT_EQ(save.place, 0);
  const TScoreLoad load = LoadScoreTable(path);
  ASSERT_FALSE(load.broken) << load.problem;
  const TListScores& list = load.table.lists.at("Pirmi žingsniai.MG");
  ASSERT_EQ(list.games.size(), 1u);
  EXPECT_EQ(list.games[0], Game(2460, "Žaneta Ąžuolaitė", 812, "best-1.rec"));
  EXPECT_EQ(list.bestTicks.at("Pirmi žingsniai.MG"), 812);
  // The letters are the code page's single bytes: Ž is 0xDE, ž 0xFE.
  const std::string bytes = Read(path);
  EXPECT_NE(bytes.find("\xDE" "aneta"), std::string::npos);
  EXPECT_EQ(bytes.find("\xC5\xBD"), std::string::npos) << "no UTF-8 in the file";
}

TEST(ScoreTable, TheTenthGameGetsInTheEleventhDoesNotAndABetterOnePushesTheLastOut) {
  TListScores list;
  // Scores run 1000, 950, … 600, each lower than the last, so the i-th game lands at place i.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(AddGame(list, Game(1000 - 50 * i, "p" + std::to_string(i))), i);
  // The tenth, lower than all: the last place.
  EXPECT_EQ(AddGame(list, Game(10, "tenth", 1000, "tenth.rec")), 9);
  ASSERT_EQ(list.games.size(), 10u);
  // An eleventh as low as the tenth but slower does not get in.
  EXPECT_EQ(PlaceInTable(list, Game(10, "slower", 2000)), -1);
  EXPECT_EQ(AddGame(list, Game(10, "slower", 2000)), -1);
  EXPECT_EQ(list.games.size(), 10u);
  EXPECT_EQ(list.games.back().name, "tenth");
  // As high as the tenth and faster: it takes the tenth place, the old tenth goes.
  std::vector<TScoreGame> dropped;
  // Score 10 in 500 ticks ranks above the tenth's 10 in 1000 ticks, so it takes place 9. The game
  // pushed out is appended to dropped.
  EXPECT_EQ(AddGame(list, Game(10, "faster", 500), &dropped), 9);
  ASSERT_EQ(dropped.size(), 1u);
  EXPECT_EQ(dropped[0].name, "tenth");
  // A best game goes first.
  EXPECT_EQ(AddGame(list, Game(5000, "best"), &dropped), 0);
  EXPECT_EQ(list.games.front().name, "best");
  EXPECT_EQ(list.games.size(), 10u);
}

TEST(ScoreTable, TheRecordingOfAGameThatFellOutIsHandedBackToBeRemoved) {
  TTempFolder folder("scores-drop");
  const std::string path = (folder.Path() / "scores.txt").string();
  // Scores 100 to 109 each top the last, so every save lands at place 0. Recordings r0 to r9 go
  // with them, and r0.rec ends up on the lowest game.
  for (int i = 0; i < 10; ++i)
    ASSERT_EQ(SaveToScoreTable(path, Update(Game(100 + i, "p", 1000, "r" + std::to_string(i) + ".rec"))).place,
              0);
  // The table is full, so 500 goes first and pushes out the lowest game, score 100. Only that
  // game's recording name is handed back for the caller to remove.
  const TScoreSave save = SaveToScoreTable(path, Update(Game(500, "new", 1000, "new.rec")));
  EXPECT_EQ(save.place, 0);
  EXPECT_EQ(save.droppedRecordings, std::vector<std::string>{"r0.rec"});
  EXPECT_EQ(LoadScoreTable(path).table.lists.at("Pirmi žingsniai.MG").games.size(), 10u);
}

TEST(ScoreTable, BestTimesKeepTheFewerTicks) {
  TListScores list;
  // AddBestTimes returns the rooms whose best time it set. Both rooms are new, so both are named.
  EXPECT_EQ(AddBestTimes(list, {{"a.MG", 900}, {"b.MG", 400}}), (std::vector<std::string>{"a.MG", "b.MG"}));
  // a's 950 is slower than its 900 and is ignored. b's 300 beats 400 and replaces it.
  EXPECT_EQ(AddBestTimes(list, {{"a.MG", 950}, {"b.MG", 300}}), std::vector<std::string>{"b.MG"});
  EXPECT_EQ(list.bestTicks.at("a.MG"), 900);
  EXPECT_EQ(list.bestTicks.at("b.MG"), 300);
}

TEST(ScoreTable, ABrokenFileIsReportedAndReadAsANewTableThatTheNextSaveReplaces) {
  TTempFolder folder("scores-broken");
  const fs::path path = folder.Path() / "scores.txt";
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"another file", "hello\n"},
      {"a game with a word for its score", "Pelnorat scores 1\nlist\ta.MG\ngame\tmany\t1\t1\t1\t1\t1\t1\t1\t-\t-\tx\n"},
      {"a game before any list", "Pelnorat scores 1\ngame\t1\t1\t1\t1\t1\t1\t1\t1\t-\t-\tx\n"},
      {"a recording outside its folder", "Pelnorat scores 1\nlist\ta.MG\ngame\t1\t1\t1\t1\t1\t1\t1\t1\t-\t../x\tx\n"},
      {"an empty file", ""},
  };
  // Each case overwrites the same file. The last case left in it is the empty file, which the save
  // below replaces.
  for (const auto& c : cases) {
    Write(path, c.bytes);
    const TScoreLoad load = LoadScoreTable(path.string());
    EXPECT_TRUE(load.broken) << c.what;
    EXPECT_NE(load.problem.find("sugadinta"), std::string::npos) << c.what;
    EXPECT_TRUE(load.table.lists.empty()) << c.what;
  }
  // The save reads the broken file as a new table, reports that through wasBroken, puts its game
  // first and writes a file that loads cleanly.
  const TScoreSave save = SaveToScoreTable(path.string(), Update(Game(30, "a")));
  EXPECT_TRUE(save.wasBroken);
  EXPECT_EQ(save.place, 0);
  EXPECT_FALSE(LoadScoreTable(path.string()).broken);
}

TEST(ScoreTable, AMissingFileIsAnEmptyTableAndNotBroken) {
  TTempFolder folder("scores-missing");
  const TScoreLoad load = LoadScoreTable((folder.Path() / "scores.txt").string());
  EXPECT_FALSE(load.broken);
  EXPECT_TRUE(load.table.lists.empty());
}

TEST(ScoreTable, TwoCopiesWritingAtOnceKeepEveryGame) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "no second process in the browser";
#else
  TTempFolder folder("scores-two");
  const std::string path = (folder.Path() / "scores.txt").string();
  // Two processes, each saving five games as fast as it can: every save reads
  // the file again under the lock, so none is lost.
  std::vector<pid_t> children;
  for (int copy = 0; copy < 2; ++copy) {
    // The child gets a copy of the process and returns from this loop only through _exit. That
    // skips unwinding, so the child never runs folder's destructor or the parent's test code. Its
    // count of failed saves becomes its exit status.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      int failures = 0;
      for (int i = 0; i < 5; ++i) {
        // Copy 0 saves scores 0–4 and copy 1 saves 100–104, ten games that exactly fill one list.
        const TScoreSave save = SaveToScoreTable(path, Update(Game(100 * copy + i, "copy" + std::to_string(copy))));
        // With ten games in all, every save should get a place. A negative place or a reported
        // problem counts as a failure.
        failures += save.place < 0 || !save.problem.empty() ? 1 : 0;
      }
      ::_exit(failures);
    }
    children.push_back(child);
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Status 0 means all five saves in that child succeeded.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const TScoreLoad load = LoadScoreTable(path);
  ASSERT_FALSE(load.broken) << load.problem;
  const std::vector<TScoreGame>& games = load.table.lists.at("Pirmi žingsniai.MG").games;
  ASSERT_EQ(games.size(), 10u);
  // No game ranks above the one before it, so the list is in order.
  for (size_t i = 1; i < games.size(); ++i) EXPECT_FALSE(RanksAbove(games[i], games[i - 1]));
  // 104 is copy 1's last save and 0 is copy 0's first. Both ends are present only if no save
  // overwrote another's game.
  EXPECT_EQ(games.front().score, 104);
  EXPECT_EQ(games.back().score, 0);
#endif
}

TEST(ScoreTable, ScoreCountsMugsCreaturesRoomsAndTheTimeUnderThreeMinutes) {
  EXPECT_EQ(GameScore(0, 0, {}), 0);
  // Three at 10 points and two at 20 points give 30 + 40.
  EXPECT_EQ(GameScore(3, 2, {}), 30 + 40);
  // A room finished in 60 s: 100 and 2 points for each of the 120 s left.
  EXPECT_EQ(GameScore(0, 0, {60 * 25}), 100 + 240);
  // A room finished after 3 minutes earns no time bonus.
  EXPECT_EQ(GameScore(0, 0, {3 * 60 * 25}), 100);
  // 600 s is past the limit, and the bonus does not go below zero.
  EXPECT_EQ(GameScore(0, 0, {10 * 60 * 25}), 100);
  // 25*67+8 = 1683 ticks: 67 s is 1:07, and 8 of 25 ticks is 0.32 s, shown as .3.
  EXPECT_EQ(TicksAsTime(25 * 67 + 8), "1:07.3");
}

}  // namespace
