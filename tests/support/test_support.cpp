// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_support.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>
#include <unistd.h>

#include "platform/files.h"
#include "shell/main_form.h"
#include "shell/progress.h"

namespace fs = std::filesystem;

THeadlessPlatform& Headless() {
  static THeadlessPlatform platform;
  Platform = &platform;
  return platform;
}

namespace {
// The game folders this test process made, removed when it ends: each holds
// a copy of the pictures and the music, and a run makes hundreds of them.
struct TMadeFolders {
  std::vector<fs::path> paths;
  ~TMadeFolders() {
    std::error_code ignored;
    for (const fs::path& p : paths) fs::remove_all(p, ignored);
  }
};
TMadeFolders madeFolders;
}  // namespace

std::string MakeGameFolder() {
  static int counter = 0;
  const fs::path base = fs::temp_directory_path() /
                        ("pelnorat-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
  fs::remove_all(base);
  madeFolders.paths.push_back(base);
  fs::create_directories(base / "Kambariai");
  const fs::path built = PELNORAT_GAME_DIR;
  for (const char* folder : {"Image", "Music"}) {
    fs::create_directories(base / folder);
    if (fs::exists(built / folder))
      fs::copy(built / folder, base / folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
  SetProgramFolder(base.string() + "/");
  return ProgramFolder();
}

void ResetWorld() {
  THeadlessPlatform& h = Headless();
  h.ClearRecord();
  h.held.clear();
  h.events.clear();
  h.answers.clear();
  h.joystick = {};
  h.active = true;
  h.soundDevice = true;
  h.failMusicOpen = false;

  for (TTimer* t : {&Main.titleTimer, &Main.playTimer, &Main.editorTimer, &Main.optionsTimer, &Main.infoTimer, &Main.scoresTimer})
    t->SetEnabled(false);
  for (int s = 0; s < isStateCount; ++s) Main.inputDevice.Set(TInputState(s), false);
  Main.inputDevice = TInputDevice();  // no press left over from the test before
  Main.keys = {};
  Main.MediaPlayer.FileName.clear();
  Main.title.animCounter = Main.title.hoverItem = 0;
  Main.title.shows = TTitleShows::Menu;
  Main.info.page = 0;
  Main.options.row = kNoRow;
  Main.help.Hide();
  Main.edit = {};
  // A new game's world with no room list and every setting at zero.
  for (std::string& name : Main.world.roomFiles) name.clear();
  Main.world.roomCount = 0;
  Main.world.settings = TSettings{};
  FreshWorld(Main.world);
  Application = TApplication{};
  // No moments, nothing kept, no game counted.
  ResetProgress();
}

void StartGame() {
  Headless();
  Main.CreateComponents();
  Main.FormCreate();
  Main.FormActivate();
}

void Ticks(int n) {
  THeadlessPlatform& h = Headless();
  for (int i = 0; i < n; ++i) {
    h.now += TTimer::kInterval;
    Application.ProcessMessages();
  }
}

void WriteGameFile(const std::string& relative, const std::string& bytes) {
  const std::string path = GamePath(relative);
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadGameFile(const std::string& relative) {
  std::ifstream in(GamePath(relative), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
