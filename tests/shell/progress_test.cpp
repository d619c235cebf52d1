// SPDX-License-Identifier: GPL-3.0-or-later
// The moments around the rules (a room's banner, a death held still), the
// furthest room a new game may go on from, and the table of the best games:
// the rules tick as without them, recordings play the same, and what they
// draw shows only in their own moments.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/random.h"
#include "rooms/room_file.h"
#include "shell/command_line.h"
#include "shell/main_form.h"
#include "shell/moments.h"
#include "shell/progress.h"
#include "shell/progress_file.h"
#include "shell/score_table.h"
#include "shell/screens.h"
#include "support/room_picture.h"
#include "support/scripted_run.h"
#include "support/temp_folder.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

// Room 1: two steps right to its only mug. Room 2: a cake comes at the hero
// walking to the mug behind it.
const std::vector<std::string> kStepToAMug = {
    "#############", "#...........#", "#...........#", "#...........#", "#...........#",
    "#...........#", "#...........#", "#.P.o.......#", "#############", "#############",
};
const std::vector<std::string> kCakeComes = {
    "#############", "#...........#", "#...........#", "#...........#", "#...........#",
    "#...........#", "#...........#", "#P.......c.o#", "#############", "#############",
};

// A folder of rooms for RunScript: the list and the room files.
void WriteRooms(const fs::path& folder, const std::vector<std::pair<std::string, std::vector<std::string>>>& rooms) {
  std::string list;
  for (const auto& [name, rows] : rooms) {
    std::ofstream(folder / name, std::ios::binary) << RoomFileText(*PictureWorld(rows));
    list += Utf8ToCp1257(name) + "\r\n";
  }
  std::ofstream(folder / "info.MG", std::ios::binary) << list;
}

// Every tick the rules ran, as the world's summary; a tick a moment took is
// left out. The seeds are a count, so both runs draw the same numbers.
std::vector<std::string> RuleTicks(const std::string& script, const std::string& rooms, uint64_t& momentTicks) {
  uint32_t seeds = 0;
  std::vector<std::string> ticks;
  uint64_t taken = 0;
  bool over = false;
  SetSeedHook([&](uint32_t) { return 1000 + seeds++; });
  RunScript(script, rooms, [&](int) {
    if (Moments().TicksTaken() != taken) {
      taken = Moments().TicksTaken();
      return;
    }
    // After the game is over nothing ticks the rules.
    if (over) return;
    over = !Main.playTimer.Enabled();
    ticks.push_back(WorldSummary(int(ticks.size()) + 1));
  });
  SetSeedHook({});
  momentTicks = taken;
  return ticks;
}

class Progress : public ::testing::Test {
 protected:
  void TearDown() override {
    ResetProgress();
    Main.tape.Finish(Main);
    Main.tape.SetFolder("", "");
  }
};

TEST_F(Progress, TheRulesTickAsWithoutTheMomentsThroughARoomStartADeathAndTheGameOver) {
  TTempFolder rooms("moments-rooms");
  WriteRooms(rooms, {{"Žingsnis.MG", kStepToAMug}, {"Tortas.MG", kCakeComes}});
  const std::string script = "set startLives 1\n1 hold right\n400 end\n";
  uint64_t without = 0, with = 0;
  const std::vector<std::string> plain = RuleTicks(script, rooms.Path().string(), without);
  const std::vector<std::string> held = RuleTicks("set moments 1\n" + script, rooms.Path().string(), with);
  EXPECT_EQ(without, 0u);
  // Two banners (the game's two rooms), the first death over its room read
  // again and the second before the game-over picture; each death's first
  // frame is that of the tick that ran the rules.
  EXPECT_EQ(with, 2 * TMoments::kBannerTicks + 2 * (TMoments::kDeathTicks - 1));
  ASSERT_GT(plain.size(), 40u);
  EXPECT_NE(plain.back().find(" title "), std::string::npos) << "the game ended within the script";
  ASSERT_EQ(held.size(), plain.size());
  for (size_t i = 0; i < plain.size(); ++i) ASSERT_EQ(held[i], plain[i]) << "rule tick " << i + 1;
}

// A game of the two rooms started from the menu, with the moments on.
class MomentsShown : public Progress {
 protected:
  void SetUp() override {
    ResetWorld();
    MakeGameFolder();
    WriteGameFile("Kambariai/Žingsnis.MG", RoomFileText(*PictureWorld(kStepToAMug)));
    WriteGameFile("Kambariai/Tortas.MG", RoomFileText(*PictureWorld(kCakeComes)));
    WriteGameFile("Kambariai/info.MG", Utf8ToCp1257("Žingsnis.MG\r\nTortas.MG\r\n"));
    StartGame();
    Moments().enabled = true;
    Main.world.settings.startLives = 1;
    Main.world.settings.difficulty = 1;
    Application.Guard([] {
      Main.ScreenMouseMove(400, 200);
      Main.ScreenMouseDown(400, 200);
    });
  }
  static const TSurface& Frame() { return Main.display.LastFrame(); }
  // Pixels of two frames that differ inside `box`.
  static int32_t Differing(const TSurface& a, const TSurface& b, const TRect& box) {
    int32_t n = 0;
    for (int32_t y = box.top; y < box.bottom; ++y)
      for (int32_t x = box.left; x < box.right; ++x) n += a.Pixel(x, y) != b.Pixel(x, y) ? 1 : 0;
    return n;
  }
};

TEST_F(MomentsShown, TheBannerHoldsTheRoomStillWithItsNumberAndNameAndAKeyEndsIt) {
  ASSERT_TRUE(Main.playTimer.Enabled());
  Headless().held.insert(vk::Right);
  const int32_t heroX = Main.world.hero.x;
  Headless().ClearRecord();
  Ticks(1);
  const TSurface first = Frame();
  // The number and name, over a panel whose edge is gold.
  const auto drawn = [](const std::string& text) {
    for (const TTextRecord& t : Headless().texts)
      if (t.text == text && t.y > 220 && t.y < 350) return true;
    return false;
  };
  EXPECT_TRUE(drawn("Kambarys 1 iš 2"));
  EXPECT_TRUE(drawn("Žingsnis"));
  EXPECT_EQ(first.Pixel(40, 220), Rgb(230, 200, 80));
  EXPECT_EQ(first.Pixel(60, 300), Rgb(16, 18, 32));
  Ticks(20);
  // The room stands still: the hero has not moved, the frame is the same.
  EXPECT_EQ(Main.world.hero.x, heroX);
  EXPECT_EQ(Differing(first, Frame(), {0, 0, 800, 600}), 0);
  EXPECT_EQ(Moments().Showing(), TMoments::RoomBanner);
  // P ends the banner and does not pause the game; the next tick runs the rules.
  Application.Guard([] { Main.KeyDown(vk::Letter('P'), false); });
  EXPECT_EQ(Moments().Showing(), TMoments::None);
  Ticks(1);
  EXPECT_EQ(Main.world.paused, 0);
  EXPECT_NE(Main.world.hero.x, heroX);
  // The frame of play: no panel left over the room.
  EXPECT_NE(Frame().Pixel(60, 300), Rgb(16, 18, 32));
  // The side column is drawn as in every play frame, banner or not.
  EXPECT_EQ(Differing(first, Frame(), {780, 100, 800, 400}), 0);
}

TEST_F(MomentsShown, ADeathHoldsItsFrameWithTheHeroBlinkingAndTheLivesCountingDown) {
  Headless().held.insert(vk::Right);
  Application.Guard([] { Main.KeyDown(vk::Space, false); });  // no banner
  // Through room 1 to room 2, whose banner a key ends too.
  for (int i = 0; i < 200 && Main.world.roomNumber != 2; ++i) Ticks(1);
  ASSERT_EQ(Main.world.roomNumber, 2);
  Ticks(1);
  ASSERT_EQ(Moments().Showing(), TMoments::RoomBanner);
  Application.Guard([] { Main.KeyDown(vk::Space, false); });
  // Play until the cake catches the hero.
  for (int i = 0; i < 300 && Moments().Showing() != TMoments::Death; ++i) Ticks(1);
  ASSERT_EQ(Moments().Showing(), TMoments::Death);
  EXPECT_EQ(Main.world.lives, 0);  // the rules took the life at once
  std::vector<TSurface> frames{Frame()};
  bool noneLeftShown = false;
  for (int i = 1; i < TMoments::kDeathTicks; ++i) {
    Headless().ClearRecord();
    Ticks(1);
    frames.push_back(Frame());
    for (const TTextRecord& t : Headless().texts) {
      if (t.x != 720 || t.y != 560) continue;
      if (i >= TMoments::kDeathTicks / 2) noneLeftShown |= t.text == "0";
      EXPECT_FALSE(i < TMoments::kDeathTicks / 2 && t.text == "0") << "frame " << i;
    }
  }
  EXPECT_EQ(Moments().Showing(), TMoments::None);
  // The lives number turns from 1 to 0 half-way.
  EXPECT_TRUE(noneLeftShown);
  // The hero shows for three frames and not for the next three, where it died.
  const int32_t blinked = Differing(frames[0], frames[3], {0, 0, 780, 600});
  EXPECT_GT(blinked, 200);
  EXPECT_EQ(Differing(frames[0], frames[1], {0, 0, 800, 600}), 0);
  EXPECT_EQ(Differing(frames[0], frames[6], {0, 0, 780, 600}), 0);
  // Everything else held still: the room as it was when the hero died.
  EXPECT_EQ(Differing(frames[0], frames[12], {0, 0, 700, 600}), 0);
  // The next tick plays the room read again.
  Ticks(1);
  EXPECT_TRUE(Main.playTimer.Enabled());
  EXPECT_GT(Differing(frames[0], Frame(), {0, 0, 780, 600}), 0);
}

TEST_F(MomentsShown, TheDeathFrameShowsTheLivesBeforeThenAfterAndTheHeroOnlyInItsShownTicks) {
  World& w = Main.world;
  w.lives = 0;  // the rules have taken the last life; the frame shows 1, then 0
  const auto textsOf = [&](int32_t tick) {
    TDrawList d;
    TMoments::DrawDeath(d, Main, w, tick, 1);
    Headless().ClearRecord();
    TSurface s(800, 600);
    d.Draw(s);
    std::string lives;
    for (const TTextRecord& t : Headless().texts)
      if (t.x == 720 && t.y == 560) lives += t.text;
    return std::make_pair(lives, s);
  };
  EXPECT_EQ(textsOf(0).first, "1");
  EXPECT_EQ(textsOf(TMoments::kDeathTicks / 2 - 1).first, "1");
  EXPECT_EQ(textsOf(TMoments::kDeathTicks / 2).first, "0");
  EXPECT_EQ(w.lives, 0) << "the world is left as it was";
  const TRect hero{w.hero.x - w.cameraX, w.hero.y - w.cameraY, w.hero.x - w.cameraX + 60, w.hero.y - w.cameraY + 60};
  EXPECT_GT(Differing(textsOf(0).second, textsOf(3).second, hero), 100);
  EXPECT_EQ(Differing(textsOf(0).second, textsOf(6).second, {0, 0, 800, 600}), 0);
}

TEST_F(Progress, AKeyThatEndsAMomentIsNoKeyOfTheRecordedGameWhichReplaysWithoutMoments) {
  TTempFolder rooms("moments-record-rooms");
  TTempFolder tapes("moments-record-tapes");
  WriteRooms(rooms, {{"Žingsnis.MG", kStepToAMug}, {"Tortas.MG", kCakeComes}});
  Main.tape.SetFolder(tapes.Path().string() + "/", "tests");
  // The banner of room 1 is ended by M, which in play would show the map.
  RunScript("set moments 1\nset startLives 1\n3 press m\n4 hold right\n400 end\n", rooms.Path().string());
  Main.tape.Finish(Main);
  Main.tape.SetFolder("", "");
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(tapes.Path())) files.push_back(entry.path());
  ASSERT_EQ(files.size(), 1u);
  std::stringstream text;
  text << std::ifstream(files[0], std::ios::binary).rdbuf();
  EXPECT_EQ(text.str().find("\nkey "), std::string::npos) << "the key went to the moment only";
  // Played back with the moments off, the game comes to the same end.
  ResetWorld();
  MakeGameFolder();
  for (const auto& entry : fs::directory_iterator(rooms.Path()))
    fs::copy_file(entry.path(), fs::path(GamePath("Kambariai")) / entry.path().filename());
  StartGame();
  const TRecordingCheck check = LoadRecording(files[0].string(), "tests", ListedRoomHash);
  ASSERT_EQ(check.message, "");
  Application.Guard([&] { Main.tape.StartReplay(Main, check.recording, "game.rec"); });
  for (int tick = 0; tick < 5000 && Main.tape.Replaying(); ++tick) Ticks(1);
  EXPECT_EQ(Main.tape.Outcome().kind, TReplayOutcome::SameEnd) << Main.tape.Outcome().message;
}

TEST_F(Progress, StoredRecordingsReplayToTheirEndWithTheMomentsShown) {
  for (const char* name : {"bombs_until_the_game_is_over", "quit_in_the_second_room"}) {
    ResetWorld();
    MakeGameFolder();
    for (const auto& entry : fs::directory_iterator(fs::path(PELNORAT_SOURCE_DIR) / "tests/fixtures/first_rooms"))
      fs::copy_file(entry.path(), fs::path(GamePath("Kambariai")) / entry.path().filename());
    StartGame();
    Moments().enabled = true;
    const std::string file = std::string(PELNORAT_SOURCE_DIR) + "/tests/recordings/" + name + ".rec";
    const TRecordingCheck check = LoadRecording(file, "tests", ListedRoomHash);
    ASSERT_EQ(check.message, "") << name;
    Application.Guard([&] { Main.tape.StartReplay(Main, check.recording, name); });
    for (int tick = 0; tick < 20000 && Main.tape.Replaying(); ++tick) Ticks(1);
    EXPECT_EQ(Main.tape.Outcome().kind, TReplayOutcome::SameEnd) << Main.tape.Outcome().message;
    EXPECT_GT(Moments().TicksTaken(), uint64_t(TMoments::kBannerTicks)) << name << ": the moments showed";
    Main.tape.Finish(Main);
  }
}

// ---- the furthest room ----------------------------------------------------------------

class Continue : public Progress {
 protected:
  // The program started on a game folder whose player's files lie in `player`.
  void Start(const std::string& player, const std::vector<std::string>& names) {
    ResetWorld();
    MakeGameFolder();
    std::string list;
    for (const std::string& name : names) {
      WriteGameFile("Kambariai/" + name, RoomFileText(*PictureWorld(kStepToAMug)));
      list += Utf8ToCp1257(name) + "\r\n";
    }
    WriteGameFile("Kambariai/info.MG", list);
    StartGame();
    EnableProgress(player, "");
    Moments().enabled = false;
    Main.world.settings.startLives = 3;
  }
  static void ClickPlay() {
    Application.Guard([] {
      Main.ScreenMouseMove(400, 200);
      Main.ScreenMouseDown(400, 200);
    });
  }
};

TEST_F(Continue, TheFurthestRoomIsKeptAcrossARestartAndTheBoxChoosesWhereToStart) {
  TTempFolder player("continue-player");
  const std::string folder = player.Path().string() + "/";
  const std::vector<std::string> rooms = {"Pirmas.MG", "Antras.MG", "Trečias.MG"};
  Start(folder, rooms);
  ClickPlay();
  EXPECT_TRUE(Headless().dialogsAsked.empty()) << "nothing kept yet: no box";
  Headless().held.insert(vk::Right);
  for (int i = 0; i < 300 && Main.world.roomNumber != 3; ++i) Ticks(1);
  ASSERT_EQ(Main.world.roomNumber, 3);
  Headless().held.clear();
  // A new run of the program: the box offers room 3.
  const struct {
    TDialogAnswer::Button answer;
    bool plays;
    uint16_t room;
  } cases[] = {{TDialogAnswer::Yes, true, 3}, {TDialogAnswer::No, true, 1}, {TDialogAnswer::Cancel, false, 0}};
  for (const auto& c : cases) {
    Start(folder, rooms);
    Headless().answers.push_back({c.answer, ""});
    ClickPlay();
    ASSERT_EQ(Headless().dialogsAsked.size(), 1u);
    const TDialogRequest& box = Headless().dialogsAsked[0];
    EXPECT_NE(box.text.find("3 iš 3"), std::string::npos) << box.text;
    EXPECT_NE(box.text.find("Trečias"), std::string::npos) << box.text;
    EXPECT_EQ(Main.playTimer.Enabled(), c.plays);
    EXPECT_EQ(Main.world.roomNumber, c.room);
    if (c.plays) {
      EXPECT_EQ(Main.world.lives, 3) << "the start's lives";
    }
  }
}

TEST_F(Continue, AListThatBecameShorterGoesOnAtItsLastRoomOrAsksNothing) {
  TTempFolder player("continue-shorter");
  const std::string folder = player.Path().string() + "/";
  ASSERT_EQ(KeepFurthestRoom(folder + "progress.txt", "Pirmas.MG", {3, "Trečias.MG"}), "");
  // Two rooms left: room 2 is offered.
  Start(folder, {"Pirmas.MG", "Antras.MG"});
  Headless().answers.push_back({TDialogAnswer::Yes, ""});
  ClickPlay();
  ASSERT_EQ(Headless().dialogsAsked.size(), 1u);
  EXPECT_NE(Headless().dialogsAsked[0].text.find("2 iš 2"), std::string::npos);
  EXPECT_EQ(Main.world.roomNumber, 2);
  // One room left: nothing to go on to, the game starts at once.
  Start(folder, {"Pirmas.MG"});
  ClickPlay();
  EXPECT_TRUE(Headless().dialogsAsked.empty());
  EXPECT_TRUE(Main.playTimer.Enabled());
  EXPECT_EQ(Main.world.roomNumber, 1);
}

// ---- the table ---------------------------------------------------------------------

TEST_F(Progress, AGameThatMakesTheTableAsksTheNameKeepsItsRecordingAndShowsOnTheScoresScreen) {
  TTempFolder player("scores-player");
  const std::string folder = player.Path().string() + "/";
  const std::string recordings = folder + "recordings/";
  ResetWorld();
  MakeGameFolder();
  WriteGameFile("Kambariai/Žingsnis.MG", RoomFileText(*PictureWorld(kStepToAMug)));
  WriteGameFile("Kambariai/Tortas.MG", RoomFileText(*PictureWorld(kCakeComes)));
  WriteGameFile("Kambariai/info.MG", Utf8ToCp1257("Žingsnis.MG\r\nTortas.MG\r\n"));
  StartGame();
  EnableProgress(folder, recordings);
  Main.tape.SetFolder(recordings, GameVersion());
  // Twelve older recordings of games: the newest ten stay, never the table's.
  // (Under node the browser build's file system keeps no age set by a test.)
  fs::create_directories(recordings);
#ifndef __EMSCRIPTEN__
  for (int i = 0; i < 12; ++i) {
    const fs::path old = fs::path(recordings) / ("game-20200101-0000" + std::to_string(10 + i) + "-00.rec");
    std::ofstream(old) << "old";
    fs::last_write_time(old, fs::file_time_type::clock::now() - std::chrono::hours(100 - i));
  }
#endif
  Main.world.settings.startLives = 0;
  Main.world.settings.difficulty = 1;
  Application.Guard([] {
    Main.ScreenMouseMove(400, 200);
    Main.ScreenMouseDown(400, 200);
  });
  Headless().held.insert(vk::Right);
  Headless().answers.push_back({TDialogAnswer::Ok, "Žaneta"});
  for (int i = 0; i < 600 && Headless().dialogsAsked.empty(); ++i) Ticks(1);
  Headless().held.clear();
  ASSERT_EQ(Headless().dialogsAsked.size(), 1u);
  const TDialogRequest& box = Headless().dialogsAsked[0];
  EXPECT_EQ(box.kind, TDialogRequest::Input);
  EXPECT_EQ(box.defaultText, "DROMAS");
  EXPECT_NE(box.text.find("1 vieta"), std::string::npos) << box.text;
  EXPECT_EQ(Main.title.shows, TTitleShows::GameOver);
  // The score shows over the game-over picture: its panel's edge.
  Ticks(1);
  EXPECT_EQ(Main.display.LastFrame().Pixel(150, 470), Rgb(230, 200, 80));

  const TScoreLoad load = LoadScoreTable(folder + "scores.txt");
  ASSERT_FALSE(load.broken) << load.problem;
  EXPECT_EQ(load.table.lastName, "Žaneta");
  const TListScores& list = load.table.lists.at("Žingsnis.MG");
  ASSERT_EQ(list.games.size(), 1u);
  const TScoreGame& game = list.games[0];
  EXPECT_EQ(game.name, "Žaneta");
  EXPECT_EQ(game.rooms, 1);
  EXPECT_EQ(game.mugs, 1);
  EXPECT_EQ(game.firstRoom, 1);
  EXPECT_EQ(game.lastRoom, 2);
  EXPECT_EQ(game.score, GameScore(1, 0, {list.bestTicks.at("Žingsnis.MG")}));
  ASSERT_FALSE(game.recording.empty());
  EXPECT_TRUE(fs::exists(recordings + game.recording));
#ifndef __EMSCRIPTEN__
  int32_t games = 0;
  for (const auto& entry : fs::directory_iterator(recordings))
    games += entry.path().filename().string().rfind("game-", 0) == 0 ? 1 : 0;
  EXPECT_EQ(games, 10) << "the pruning kept ten games and the table's own";
#endif

  // R on the menu: the scores screen, the game chosen; Esc goes back.
  Application.Guard([] { Main.KeyDown(vk::Escape, false); });  // leaves the game-over picture
  ASSERT_EQ(Main.title.shows, TTitleShows::Menu);
  Application.Guard([] { Main.KeyDown(vk::Letter('R'), false); });
  ASSERT_EQ(RunningScreen(), TScreen::Scores);
  Headless().ClearRecord();
  Ticks(1);
  const TSurface& scores = Main.display.LastFrame();
  EXPECT_EQ(scores.Pixel(36, 80 + 21 + 5), Rgb(50, 56, 96)) << "the first game chosen";
  const auto drawn = [](const std::string& text, int32_t y) {
    for (const TTextRecord& t : Headless().texts)
      if (t.text == text && (y < 0 || t.y == y)) return true;
    return false;
  };
  EXPECT_TRUE(drawn("Geriausi žaidimai", -1));
  EXPECT_TRUE(drawn("Žaneta", 80 + 21));
  EXPECT_TRUE(drawn(std::to_string(game.score), 80 + 21));
  EXPECT_TRUE(drawn("1-2", 80 + 21)) << "the rooms it started and ended in";
  EXPECT_TRUE(drawn(TicksAsTime(list.bestTicks.at("Žingsnis.MG")), -1)) << "the room's best time";
  // Down chooses the next row (none here: the same one), Esc goes back.
  Application.Guard([] { Main.KeyDown(vk::Down, false); });
  Ticks(1);
  EXPECT_EQ(Main.display.LastFrame().Pixel(36, 80 + 21 + 5), Rgb(50, 56, 96));
  // Enter plays its recording; the replay ends on the title.
  Application.Guard([] { Main.KeyDown(vk::Return, false); });
  EXPECT_TRUE(Main.tape.Replaying());
  for (int tick = 0; tick < 5000 && Main.tape.Replaying(); ++tick) Ticks(1);
  EXPECT_EQ(Main.tape.Outcome().kind, TReplayOutcome::SameEnd) << Main.tape.Outcome().message;
  Ticks(TMoments::kDeathTicks);  // the death that ended it, held before the game-over picture
  Application.Guard([] { Main.KeyDown(vk::Space, false); });
  Ticks(1);
  // The replay counted for nothing: still one game in the table.
  EXPECT_EQ(LoadScoreTable(folder + "scores.txt").table.lists.at("Žingsnis.MG").games.size(), 1u);
  Application.Guard([] { Main.KeyDown(vk::Letter('R'), false); });
  ASSERT_EQ(RunningScreen(), TScreen::Scores);
  Application.Guard([] { Main.KeyDown(vk::Escape, false); });
  EXPECT_EQ(RunningScreen(), TScreen::Title);
}

TEST_F(Progress, EveryRoomDoneEndsTheGameWithItsScoreAndAsksTheNameLikeAGameOver) {
  TTempFolder player("scores-all-done");
  const std::string folder = player.Path().string() + "/";
  ResetWorld();
  MakeGameFolder();
  WriteGameFile("Kambariai/Žingsnis.MG", RoomFileText(*PictureWorld(kStepToAMug)));
  WriteGameFile("Kambariai/info.MG", Utf8ToCp1257("Žingsnis.MG\r\n"));
  StartGame();
  EnableProgress(folder, "");
  Main.world.settings.difficulty = 1;
  Application.Guard([] {
    Main.ScreenMouseMove(400, 200);
    Main.ScreenMouseDown(400, 200);
  });
  Headless().held.insert(vk::Right);
  Headless().answers.push_back({TDialogAnswer::Ok, "Ona"});
  for (int i = 0; i < 600 && Headless().dialogsAsked.empty(); ++i) Ticks(1);
  Headless().held.clear();
  ASSERT_EQ(Headless().dialogsAsked.size(), 1u) << "the name is asked after the last room as after a game over";
  EXPECT_EQ(Headless().dialogsAsked[0].kind, TDialogRequest::Input);
  EXPECT_EQ(Main.title.shows, TTitleShows::AllRoomsDone);
  // The score's panel over the all-rooms-done picture, in the title's frame.
  Ticks(1);
  EXPECT_EQ(Main.display.LastFrame().Pixel(150, 470), Rgb(230, 200, 80));
  const TScoreLoad load = LoadScoreTable(folder + "scores.txt");
  ASSERT_FALSE(load.broken) << load.problem;
  const TListScores& list = load.table.lists.at("Žingsnis.MG");
  ASSERT_EQ(list.games.size(), 1u);
  EXPECT_EQ(list.games[0].name, "Ona");
  EXPECT_EQ(list.games[0].rooms, 1);
  EXPECT_EQ(list.games[0].lastRoom, 1);
}

TEST_F(Progress, CustomSettingsKeepAGameOutOfTheTable) {
  TTempFolder player("scores-custom");
  const std::string folder = player.Path().string() + "/";
  ResetWorld();
  MakeGameFolder();
  WriteGameFile("Kambariai/Tortas.MG", RoomFileText(*PictureWorld(kCakeComes)));
  WriteGameFile("Kambariai/info.MG", "Tortas.MG\r\n");
  StartGame();
  EnableProgress(folder, "");
  Main.world.settings.startLives = 0;
  Main.world.settings.difficulty = 3;  // "Pasirenkamas"
  Application.Guard([] {
    Main.ScreenMouseMove(400, 200);
    Main.ScreenMouseDown(400, 200);
  });
  Headless().held.insert(vk::Right);
  for (int i = 0; i < 600 && !Main.titleTimer.Enabled(); ++i) Ticks(1);
  ASSERT_TRUE(Main.titleTimer.Enabled());
  Ticks(40);
  EXPECT_TRUE(Headless().dialogsAsked.empty()) << "no name asked";
  EXPECT_FALSE(fs::exists(folder + "scores.txt"));
}

TEST_F(Progress, ABrokenScoresFileIsToldOnceAndANewTableStarted) {
  TTempFolder player("scores-told");
  const std::string folder = player.Path().string() + "/";
  std::ofstream(folder + "scores.txt") << "not a table\n";
  ResetWorld();
  MakeGameFolder();
  StartGame();
  EnableProgress(folder, "");
  for (int i = 0; i < 2; ++i) {
    Application.Guard([] { Main.KeyDown(vk::Letter('R'), false); });
    ASSERT_EQ(RunningScreen(), TScreen::Scores);
    Ticks(1);
    Application.Guard([] { Main.KeyDown(vk::Escape, false); });
  }
  ASSERT_EQ(Headless().dialogsAsked.size(), 1u);
  EXPECT_EQ(Headless().dialogsAsked[0].kind, TDialogRequest::Error);
  EXPECT_NE(Headless().dialogsAsked[0].text.find("sugadinta"), std::string::npos);
}

}  // namespace
