// SPDX-License-Identifier: GPL-3.0-or-later
// What the game costs at its worst and in ordinary play: the play tick in the
// heaviest room there can be (99 x 99, map at scale 3, a full list of each
// creature kind, every weapon at the most it can have out), a play tick and
// an editor tick in the largest shipped room, and the resident memory once
// the program has started and drawn its first frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "creatures/creature_list.h"
#include "platform/files.h"
#include "shell/main_form.h"
#include "support/test_support.h"
#include "weapons/charges.h"
#include "weapons/cork.h"
#include "weapons/nets.h"
#include "world/hero.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t kSide = 99;
constexpr int32_t kHeroColumn = 50, kHeroRow = 48;
constexpr int32_t kFirstWeaponRow = 53;  // rows 53..99: ladders holding the weapons

void StartOnce() {
  static bool started = false;
  if (started) return;
  ResetWorld();
  MakeGameFolder();
  StartGame();
  started = true;
}

// Floors every fourth row, of all three wall kinds, joined by ladders every
// tenth column; below the hero's floor, walled off from it, a field of
// ladders for the weapons.
void BuildFloors() {
  Main.world.roomWidth = Main.world.roomHeight = kSide;
  for (int32_t c = 1; c <= kSide; ++c)
    for (int32_t r = 1; r <= kSide; ++r) {
      TCell cell{-1, 0, 0, 0};
      if (r >= kFirstWeaponRow) cell = TCell{kLadder, 1, 0, 0};
      else if (r > kHeroRow || r % 4 == 1) cell = TCell{(c + r) % 3, 1, 0, 0};  // a thick floor above the weapons
      else if (c % 10 == 5) cell = TCell{kLadder, 1, 0, 0};
      Main.world.cells[c][r] = cell;
    }
}

// 255 of each kind standing on the floors, none within reach of the hero.
void FillCreatures() {
  int32_t spot = 0;
  for (TCreatureList& list : Main.world.creatures) {
    list.count = 0;
    while (list.count < TCreatureList::kCapacity) {
      const int32_t c = 1 + spot % kSide, r = 4 + 4 * ((spot / kSide) % 12);
      ++spot;
      if (c % 10 == 5) continue;  // not on a ladder
      if (std::abs(c - kHeroColumn) <= 8 && std::abs(r - kHeroRow) <= 4) continue;
      const uint8_t i = uint8_t(list.count + 1);
      list.Add((c - 1) * kBlock, (r - 1) * kBlock, i);
      list.count = i;
    }
  }
}

// Every weapon at its most: 71 bombs, 131 dynamites, 141 super weapons, all
// blasting or firing in the view below the hero, 20 nets and a cork in flight.
void ArmEveryWeapon() {
  int32_t cell = 0;
  auto fill = [&cell](TChargeList& list, int32_t n, uint16_t firstActionAge, uint16_t span) {
    list.count = uint8_t(n);
    for (int32_t i = 1; i <= n; ++i, ++cell) {
      const int32_t c = 44 + cell % 14, r = kFirstWeaponRow + cell / 14;
      list.entries[i] = TCharge{(c - 1) * kBlock, (r - 1) * kBlock, uint16_t(firstActionAge + i % span)};
      Main.world.cells[c][r].weaponHere = 1;
    }
  };
  fill(Main.world.bombs, 71, 50, 19);
  fill(Main.world.dynamites, 131, 75, 54);
  fill(Main.world.superWeapons, 141, 100, 39);
  Main.world.netsEarned = 20;
  Main.world.nets.count = 20;
  for (int32_t k = 1; k <= 20; ++k) {
    Main.world.nets.x[k] = (43 + k % 14) * kBlock;
    Main.world.nets.y[k] = (kFirstWeaponRow + 1 + k / 14) * kBlock;
    Main.world.nets.holding[k] = 0;
  }
  Main.world.cork = TCork{Main.world.hero.x, (kFirstWeaponRow - 1) * kBlock, 1, 2, 1};
}

// Everything a tick changes, kept to put back before the next one.
struct TSnapshot {
  std::vector<TCell> cells;
  TCreatureLists creatures = Main.world.creatures;
  TChargeList bombs = Main.world.bombs, dynamites = Main.world.dynamites, superWeapons = Main.world.superWeapons;
  TNetList nets = Main.world.nets;
  TCork cork = Main.world.cork;
  THero theHero = Main.world.hero;
  uint8_t earned = Main.world.netsEarned, lives = Main.world.lives;
  uint16_t kills = Main.world.kills;

  TSnapshot() : cells(&Main.world.cells[0][0], &Main.world.cells[0][0] + kGridSize * kGridSize) {}
  void Restore() const {
    std::copy(cells.begin(), cells.end(), &Main.world.cells[0][0]);
    Main.world.creatures = creatures;
    Main.world.bombs = bombs, Main.world.dynamites = dynamites, Main.world.superWeapons = superWeapons;
    Main.world.nets = nets, Main.world.cork = cork, Main.world.hero = theHero;
    Main.world.netsEarned = earned, Main.world.lives = lives, Main.world.kills = kills;
  }
};

void BM_PlayTickHeaviestRoom(benchmark::State& state) {
  StartOnce();
  Main.world.roomCount = 0;  // a death restarts nothing: measured rounds stay alike
  Main.world.settings.randomRooms = 0;
  BuildFloors();
  Main.world.hero.Init((kHeroColumn - 1) * kBlock, (kHeroRow - 1) * kBlock);
  Main.world.itemCount = 1;
  Main.world.items[1] = TItem{0, 0, 0, 0};  // far away: the room is never completed
  Main.world.collected = 0;
  FillCreatures();
  ArmEveryWeapon();
  Main.world.lives = 200;
  Main.world.mapScale = 3;
  Main.world.paused = 0;
  Main.world.settings.showBackground = 1;
  Main.titleTimer.SetEnabled(false);
  Main.playTimer.SetEnabled(true);
  const TSnapshot start;
  int64_t deaths = 0;
  for (auto _ : state) {
    state.PauseTiming();
    start.Restore();
    state.ResumeTiming();
    Main.play.Tick();
    benchmark::DoNotOptimize(Main.display.Surface.Pixels());
    state.PauseTiming();
    deaths += Main.world.lives != start.lives;
    state.ResumeTiming();
  }
  // A rare tick where a creature's decision reaches the hero ends in a death,
  // which clears the weapons and makes that tick lighter: counted, to be read
  // beside the time.
  state.counters["deaths"] = double(deaths);
  int32_t creatures = 0;
  for (const TCreatureList& list : Main.world.creatures) creatures += list.count;
  state.counters["creatures"] = creatures;
  Main.playTimer.SetEnabled(false);
  Main.world.bombs.count = Main.world.dynamites.count = Main.world.superWeapons.count = Main.world.nets.count = 0;
  Main.world.cork.active = 0;
}
BENCHMARK(BM_PlayTickHeaviestRoom)->Unit(benchmark::kMicrosecond);

// The largest shipped room, started from the list as a new game starts it.
bool StartShippedRoom(const std::string& name) {
  StartOnce();
  const fs::path room = fs::path(PELNORAT_GAME_DIR) / "Kambariai" / name;
  if (!fs::exists(room)) return false;
  fs::copy_file(room, fs::path(GamePath("Kambariai")) / name, fs::copy_options::overwrite_existing);
  Main.world.roomFiles[1] = name;
  Main.world.roomCount = 1;
  Main.world.roomNumber = 0;
  Main.world.settings.randomRooms = 0;
  Main.world.lives = 200;
  Main.StartNextRoom();
  return Main.playTimer.Enabled();
}

const char* const kShippedRoom = "Paskutinis iššūkis.MG";

// Ordinary play: the hero walks and lays bombs, the creatures hunt him; a
// death starts the room again, as in a real game.
void BM_PlayTickShippedRoom(benchmark::State& state) {
  if (!StartShippedRoom(kShippedRoom)) {
    state.SkipWithError("the shipped room is not built");
    return;
  }
  THeadlessPlatform& h = Headless();
  int64_t tick = 0;
  for (auto _ : state) {
    h.held = (tick / 50) % 2 ? std::set<uint16_t>{vk::Left, vk::Space} : std::set<uint16_t>{vk::Right};
    Main.world.lives = 200;
    h.now += 40;
    Main.play.Tick();
    if (++tick % 200 == 0) h.ClearRecord();
  }
  h.held.clear();
  Main.playTimer.SetEnabled(false);
}
BENCHMARK(BM_PlayTickShippedRoom)->Unit(benchmark::kMicrosecond);

// The same room with the hero standing still, the commonest tick of play:
// what the creatures' steps changed is all that is drawn and sent.
void BM_PlayTickStanding(benchmark::State& state) {
  if (!StartShippedRoom(kShippedRoom)) {
    state.SkipWithError("the shipped room is not built");
    return;
  }
  THeadlessPlatform& h = Headless();
  h.held.clear();
  int64_t tick = 0;
  for (auto _ : state) {
    Main.world.lives = 200;
    h.now += 40;
    Main.play.Tick();
    if (++tick % 200 == 0) h.ClearRecord();
  }
  Main.playTimer.SetEnabled(false);
}
BENCHMARK(BM_PlayTickStanding)->Unit(benchmark::kMicrosecond);

// The editor on the largest room, full of blocks, with the map shown: the
// cursor wanders and scrolls the view.
void BM_EditorTick(benchmark::State& state) {
  StartOnce();
  THeadlessPlatform& h = Headless();
  h.answers = {TDialogAnswer{TDialogAnswer::Ok, "99"}, TDialogAnswer{TDialogAnswer::Ok, "99"}};
  Main.editor.NewRoom();
  for (int32_t c = 1; c <= kSide; ++c)
    for (int32_t r = 1; r <= kSide; ++r) Main.world.cells[c][r] = TCell{(c * 7 + r) % 4, 1, 0, 0};
  FillCreatures();
  Main.world.mapScale = 3;
  int64_t tick = 0;
  for (auto _ : state) {
    const int64_t phase = (tick++ / 100) % 4;
    h.held = {phase == 0 ? vk::Right : phase == 1 ? vk::Down : phase == 2 ? vk::Left : vk::Up};
    h.now += 40;
    Main.editor.Tick();
    benchmark::DoNotOptimize(Main.display.Surface.Pixels());
  }
  h.held.clear();
  Main.editorTimer.SetEnabled(false);
  for (TCreatureList& list : Main.world.creatures) list.count = 0;
}
BENCHMARK(BM_EditorTick)->Unit(benchmark::kMicrosecond);

// A value in kB from /proc/self/status ("VmRSS", "VmHWM"), or -1.
double StatusKb(const std::string& field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(field + ":", 0) == 0) return std::atof(line.c_str() + field.size() + 1);
  return -1;
}

// Resident memory once the program has started and shown its first title
// frame, in MB. Read in a fresh run of the benchmark program (filter it
// alone): the other benchmarks' rooms would count too.
void BM_ResidentMemoryAfterStartUp(benchmark::State& state) {
  for (auto _ : state) {
    StartOnce();
    Ticks(1);
  }
  const double rss = StatusKb("VmRSS"), peak = StatusKb("VmHWM");
  if (rss < 0) state.SkipWithError("no /proc/self/status");
  state.counters["rss_MB"] = rss / 1024;
  state.counters["peak_MB"] = peak / 1024;
}
BENCHMARK(BM_ResidentMemoryAfterStartUp)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
