// SPDX-License-Identifier: GPL-3.0-or-later
// Every frame the title, options and info screens show, tick by tick, against
// the frames kept in screen_frames.txt (and F1's help over every screen
// against tests/fixtures/help_frames.txt): the menu with and without each item
// highlighted, the game-over and all-rooms-done pictures, each options row
// clicked, each info page. Text is drawn as pixels here (the headless back
// end draws none), so a text moved, recoloured or drawn twice shows too.
//
// A frame is kept as the hashes of six bands of 100 rows: a failure names the
// step, the tick and the rows that differ. A run that differs writes its own
// frames to screen-frames-actual.txt in the test's folder.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "rooms/room_file.h"
#include "shell/main_form.h"
#include "support/room_picture.h"
#include "support/test_support.h"
#include "support/text_pixels.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t kBands = 6, kBandRows = 100;

std::string Bands(const TSurface& frame) {
  std::string out;
  for (int32_t band = 0; band < kBands; ++band) {
    uint64_t h = 1469598103934665603ull;
    for (int32_t y = band * kBandRows; y < (band + 1) * kBandRows && y < frame.Height(); ++y)
      for (int32_t x = 0; x < frame.Width(); ++x) h = (h ^ frame.Pixel(x, y)) * 1099511628211ull;
    char hex[10];
    std::snprintf(hex, sizeof hex, " %08" PRIx32, uint32_t(h ^ (h >> 32)));
    out += hex;
  }
  return out;
}

class ScreenFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWorld();
    MakeGameFolder();
    Platform = &p;
    Main.CreateComponents();
    Main.FormCreate();
    Main.FormActivate();
    Application.SetForm(&Main);  // the events queued go to the form
  }
  void TearDown() override { Headless(); }

  // n ticks of the running screen, each frame kept under `step`.
  void Run(const std::string& step, int32_t n, int32_t keepFrom = 0) {
    for (int32_t t = 0; t < n; ++t) {
      p.now += TTimer::kInterval;
      Application.ProcessMessages();
      if (t >= keepFrom) frames.push_back(step + " " + std::to_string(t) + Bands(Main.display.LastFrame()));
    }
  }
  void Point(int32_t x, int32_t y) { p.MoveMouse(x, y); }
  void Click(int32_t x, int32_t y) {
    p.MoveMouse(x, y);
    p.Click(x, y);
  }

  TTextPixelsPlatform p;
  std::vector<std::string> frames;
};

std::vector<std::string> Lines(const fs::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}


// The frames shown against the frames kept in `kept` (a path in the sources);
// a run that differs writes its own frames to `actualName` in the test's folder.
void ExpectKeptFrames(const std::vector<std::string>& frames, const std::string& kept, const std::string& actualName) {
  const std::vector<std::string> expected = Lines(fs::path(PELNORAT_SOURCE_DIR) / kept);
  bool same = expected.size() == frames.size();
  for (size_t i = 0; i < std::min(expected.size(), frames.size()) && same; ++i) {
    if (expected[i] == frames[i]) continue;
    same = false;
    std::istringstream want(expected[i]), got(frames[i]);
    std::string wantStep, gotStep, wantTick, gotTick;
    want >> wantStep >> wantTick;
    got >> gotStep >> gotTick;
    std::string rows;
    for (int32_t band = 0; band < kBands; ++band) {
      std::string a, b;
      want >> a;
      got >> b;
      if (a != b) rows += " " + std::to_string(band * kBandRows) + ".." + std::to_string((band + 1) * kBandRows - 1);
    }
    ADD_FAILURE() << "frame " << i << " (" << gotStep << ", tick " << gotTick << ") differs from the kept one ("
                  << wantStep << ", tick " << wantTick << ") in rows" << rows;
  }
  if (expected.size() != frames.size())
    ADD_FAILURE() << frames.size() << " frames shown, " << expected.size() << " kept";
  if (!same) {
    const fs::path actual = fs::current_path() / actualName;
    std::ofstream out(actual);
    for (const std::string& line : frames) out << line << "\n";
    ADD_FAILURE() << "the frames shown are in " << actual;
  }
}

}  // namespace

TEST_F(ScreenFrames, EveryFrameOfTheTitleOptionsAndInfoScreens) {
  // The menu, then each item under the pointer and the pointer gone again.
  Run("menu", 6);
  for (int32_t item = 1; item <= 5; ++item) {
    Point(400, 80 * item + 110);
    Run("hover" + std::to_string(item), 4);
  }
  Point(600, 300);
  Run("no-hover", 3);
  Point(400, 350);
  Run("hover3-again", 3);

  // The game over: its picture alone, then with its overlay after 100 ticks;
  // a key gives the menu back.
  Main.world.lives = 0;
  Main.play.EndGame(false);
  Run("game-over", 104, 98);
  p.KeyPress(vk::Space);
  Run("after-game-over", 3);

  // Every room of the list done.
  Main.title.shows = TTitleShows::AllRoomsDone;
  Run("all-done", 3);
  p.Click(10, 10);
  Run("after-all-done", 2);

  // Options: each preset, the custom values, the switches.
  Click(400, 350);
  Run("options", 13);
  const struct {
    const char* row;
    int32_t x, y;
  } rows[] = {{"easy", 150, 35},    {"normal", 150, 65},  {"impossible", 150, 95}, {"custom", 150, 125},
              {"lives", 140, 185},  {"respawn", 210, 265}, {"cork", 140, 345},     {"music", 200, 425},
              {"background", 200, 465}, {"rooms", 200, 505}, {"rooms-again", 200, 505}};
  for (const auto& row : rows) {
    Click(row.x, row.y);
    Run(std::string("options-") + row.row, 2);
  }
  p.KeyPress(vk::Escape);
  Run("back-from-options", 3);

  // Info: each page, then round to the first again.
  Click(400, 430);
  for (int32_t page = 0; page <= 6; ++page) {
    Run("info-page" + std::to_string(page % 6), 6);
    p.KeyPress(vk::Return);
  }
  p.KeyPress(vk::Escape);
  Run("back-from-info", 3);

  ExpectKeptFrames(frames, "tests/shell/screen_frames.txt", "screen-frames-actual.txt");
}

// F1's help over every screen, reached by keys: the frame it found with the
// panel of that screen's keys over it, standing still, and the screen going
// on once a key has hidden it. Play shows it over a room and over the pause.
TEST_F(ScreenFrames, TheHelpOverEveryScreen) {
  const std::vector<std::string> room = {
      "#############", "#...........#", "#...........#", "#...........#", "#...........#",
      "#...........#", "#...........#", "#P.......c.o#", "#############", "#############",
  };
  WriteGameFile("Kambariai/Tortas.MG", RoomFileText(*PictureWorld(room)));
  WriteGameFile("Kambariai/info.MG", "Tortas.MG\r\n");
  Main.FormActivate();
  auto help = [&](const std::string& screen, uint16_t hideWith) {
    Run(screen, 2);
    p.KeyPress(vk::F1);
    Run("help-" + screen, 3);
    p.KeyPress(hideWith);
    Run("after-help-" + screen, 2);
  };
  help("title", vk::Down);  // the key that hides the help highlights nothing
  p.KeyPress(vk::Down);
  p.KeyPress(vk::Down);
  p.KeyPress(vk::Down);
  p.KeyPress(vk::Return);
  help("options", vk::Return);
  p.KeyPress(vk::Escape);
  p.KeyPress(vk::Down);
  p.KeyPress(vk::Return);
  help("info", vk::Space);
  p.KeyPress(vk::Escape);
  p.KeyPress(vk::Letter('R'));
  help("scores", vk::Escape);
  p.KeyPress(vk::Escape);
  Run("title-again", 2);  // the Esc let go before the editor, which reads it held
  p.answers.push_back({TDialogAnswer::No, ""});
  p.answers.push_back({TDialogAnswer::Ok, "13"});
  p.answers.push_back({TDialogAnswer::Ok, "10"});
  p.KeyPress(vk::Up);
  p.KeyPress(vk::Up);
  p.KeyPress(vk::Return);
  help("editor", vk::Letter('Z'));
  p.answers.push_back({TDialogAnswer::No, ""});
  p.KeyPress(vk::Escape);
  Run("leaving-editor", 1);
  p.KeyPress(vk::Up);
  p.KeyPress(vk::Space);
  help("play", vk::Return);
  p.KeyPress(vk::Letter('P'));
  help("pause", vk::Letter('P'));
  ExpectKeptFrames(frames, "tests/fixtures/help_frames.txt", "help-frames-actual.txt");
}
