#include "support/test_support.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "creatures/creature_list.h"
#include "platform/files.h"
#include "shell/main_form.h"
#include "weapons/charges.h"
#include "weapons/cork.h"
#include "weapons/nets.h"
#include "world/hero.h"

namespace fs = std::filesystem;

THeadlessPlatform& Headless() {
  static THeadlessPlatform platform;
  Platform = &platform;
  return platform;
}

std::string MakeGameFolder() {
  static int counter = 0;
  const fs::path base = fs::temp_directory_path() /
                        ("pelnorat-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
  fs::remove_all(base);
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

  for (TTimer* t : {&Main.Walpaper, &Main.DXTimer, &Main.DXTimer1, &Main.OPTIONS, &Main.info_clock})
    t->SetEnabled(false);
  for (int s = 0; s < isStateCount; ++s) Main.DXInput.Set(TInputState(s), false);
  Main.DXInput = TDXInput();  // no press left over from the test before
  Main.MediaPlayer.FileName.clear();
  Main.animCounter = Main.hoverItem = Main.selection = 0;
  std::memset(Main.cells, 0, sizeof Main.cells);
  for (int i = 0; i <= Main.roomCount; ++i) Main.roomFiles[i].clear();
  Main.roomCount = Main.roomNumber = 0;
  Main.itemCount = 0;
  std::memset(Main.items, 0, sizeof Main.items);
  Main.collected = 0;
  Main.cameraX = Main.cameraY = 0;
  Main.mapScale = Main.paused = 0;
  Main.auxX = Main.auxY = 0;
  Main.difficulty = Main.lives = 0;
  Main.kills = 0;

  roomWidth = roomHeight = 0;
  netsEarned = 0;
  backgroundIndex = -1;
  titleScreen = 0;
  startLives = respawnPerKill = corkAllowed = randomRooms = showBackground = musicOn = 0;

  hero = THero{};
  for (TCreatureList* list : {&tortai, &kazkas, &puodukai}) {
    std::memset(list->slots, 0, sizeof list->slots);
    list->count = 0;
  }
  for (TChargeList* list : {&Bombs, &Dynamites, &SuperWeapons}) {
    std::memset(list->entries, 0, sizeof list->entries);
    list->count = 0;
  }
  Cork = TCork{};
  Nets = TNetList{};
  Application = TApplication{};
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
