// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one game tick in the largest room: 99 x 99 blocks, the map
// shown at scale 3, every cell of the view a block and the view full of items;
// and the same tick with full lists of all three creature kinds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "creatures/creature_list.h"
#include "shell/main_form.h"
#include "support/test_support.h"
#include "weapons/charges.h"
#include "weapons/cork.h"
#include "weapons/nets.h"
#include "world/hero.h"

namespace {

// The game as a player starts it, with a room of blocks of every kind and 255
// items lying around the hero, none near enough to be taken.
void BuildBusyRoom() {
  static bool started = false;
  if (!started) {
    ResetWorld();
    MakeGameFolder();
    StartGame();
    started = true;
  }
  Main.world.roomWidth = Main.world.roomHeight = 99;
  for (int32_t c = 1; c <= 99; ++c)
    for (int32_t r = 1; r <= 99; ++r) Main.world.cells[c][r] = TCell{(c + r) % 4, 1, 0, 0};
  Main.world.hero.Init(49 * kBlock + 25, 49 * kBlock + 35);  // between blocks: the partly shown column and row too
  const int32_t heroColumn = Main.world.hero.x / kBlock + 1, heroRow = Main.world.hero.y / kBlock + 1;
  Main.world.itemCount = 0;
  for (int32_t c = heroColumn - 6; c <= heroColumn + 7 && Main.world.itemCount < 255; ++c)
    for (int32_t r = heroRow - 4; r <= heroRow + 6 && Main.world.itemCount < 255; ++r) {
      if (std::abs(c - heroColumn) <= 1 && std::abs(r - heroRow) <= 1) continue;
      for (int k = 0; k < 2 && Main.world.itemCount < 255; ++k)
        Main.world.items[++Main.world.itemCount] = TItem{(c - 1) * kBlock, (r - 1) * kBlock, 0, 0};
    }
  Main.world.collected = 0;
  Main.world.mapScale = 3;
  Main.world.paused = 0;
  Main.world.settings.showBackground = 1;
  Main.playTimer.SetEnabled(true);
}

void BM_GameTickLargestRoom(benchmark::State& state) {
  BuildBusyRoom();
  for (auto _ : state) {
    Main.play.Tick();
    benchmark::DoNotOptimize(Main.display.Surface.Pixels());
  }
  if (Main.world.collected != 0 || !Main.playTimer.Enabled()) state.SkipWithError("the room changed while measured");
}
BENCHMARK(BM_GameTickLargestRoom)->Unit(benchmark::kMicrosecond);

void BM_MapLargestRoomScale3(benchmark::State& state) {
  BuildBusyRoom();
  for (auto _ : state) {
    Main.play.DrawMapNow(true);
    benchmark::DoNotOptimize(Main.display.Surface.Pixels());
  }
}
BENCHMARK(BM_MapLargestRoomScale3)->Unit(benchmark::kMicrosecond);

// Every weapon at the most it can have out: 71 bombs, 131 dynamites and 141
// super weapons (one put down a tick for as long as each lives), all of them
// blasting or firing, 20 nets and a cork in flight. The weapons lie on ladder
// rows below the hero, where every flame and beam is drawn, none reaching it.
void ArmEveryWeapon() {
  for (int32_t c = 1; c <= 99; ++c)
    for (int32_t r = 53; r <= 99; ++r) Main.world.cells[c][r] = TCell{3, 1, 0, 0};
  int32_t cell = 0;
  auto fill = [&cell](TChargeList& list, int32_t n, uint16_t firstActionAge, uint16_t span) {
    list.count = uint8_t(n);
    for (int32_t i = 1; i <= n; ++i, ++cell) {
      const int32_t c = 44 + cell % 14, r = 53 + cell / 14;  // from the view's left edge down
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
    Main.world.nets.y[k] = (47 + k / 14 * 5) * kBlock;
    Main.world.nets.holding[k] = 0;
  }
  Main.world.cork = TCork{Main.world.hero.x, 52 * kBlock, 1, 2, 1};  // flying right along the first ladder row
}

void BM_GameTickEveryWeaponAtItsMost(benchmark::State& state) {
  BuildBusyRoom();
  ArmEveryWeapon();
  // Each tick ages the weapons; every tick starts from the same armed state.
  const TChargeList bombs = Main.world.bombs, dynamites = Main.world.dynamites, superWeapons = Main.world.superWeapons;
  const TNetList nets = Main.world.nets;
  const TCork cork = Main.world.cork;
  const uint8_t lives = Main.world.lives;
  for (auto _ : state) {
    Main.world.bombs = bombs;
    Main.world.dynamites = dynamites;
    Main.world.superWeapons = superWeapons;
    Main.world.nets = nets;
    Main.world.cork = cork;
    Main.play.Tick();
    benchmark::DoNotOptimize(Main.display.Surface.Pixels());
  }
  if (Main.world.lives != lives || Main.world.bombs.count != 71 || Main.world.cork.active == 0)
    state.SkipWithError("the weapons changed while measured");
  Main.world.bombs.count = Main.world.dynamites.count = Main.world.superWeapons.count = Main.world.nets.count = 0;
  Main.world.cork.active = 0;
}
BENCHMARK(BM_GameTickEveryWeaponAtItsMost)->Unit(benchmark::kMicrosecond);

// 255 creatures of each kind on floors below the view, two blocks apart so
// that no cup reaches another and none reaches the hero, every one at its
// decision tick: all of them (765 of the three kinds) choose their next move
// in the measured tick.
void FillCreatureFloors() {
  for (int32_t c = 1; c <= 99; ++c)
    for (int32_t r = 57; r <= 99; ++r)
      Main.world.cells[c][r] = r % 2 == 0 ? TCell{-1, 0, 0, 0} : TCell{c % 10 == 5 ? kLadder : 0, 1, 0, 0};
  int32_t spot = 0;
  for (TCreatureList& list : Main.world.creatures) {
    list.count = 0;
    while (list.count < TCreatureList::kCapacity) {
      const int32_t c = 1 + 2 * (spot % 49), r = 58 + 2 * (spot / 49);
      ++spot;
      ++list.count;
      list.Add((c - 1) * kBlock, (r - 1) * kBlock, list.count);
    }
  }
}

void BM_GameTickFullCreatureLists(benchmark::State& state) {
  BuildBusyRoom();
  FillCreatureFloors();
  // Every round starts from the same creatures and the same marks.
  const std::vector<TCell> cells(&Main.world.cells[0][0], &Main.world.cells[0][0] + kGridSize * kGridSize);
  const TCreatureLists creatures = Main.world.creatures;
  const THero start = Main.world.hero;
  const uint8_t lives = Main.world.lives;
  for (auto _ : state) {
    state.PauseTiming();
    std::copy(cells.begin(), cells.end(), &Main.world.cells[0][0]);
    Main.world.creatures = creatures, Main.world.hero = start;
    state.ResumeTiming();
    Main.play.Tick();
    benchmark::DoNotOptimize(Main.display.Surface.Pixels());
  }
  int32_t left = 0;
  for (TCreatureList& list : Main.world.creatures) left += list.count;
  if (Main.world.lives != lives || left != kCreatureKinds * TCreatureList::kCapacity)
    state.SkipWithError("the creatures changed while measured");
  for (TCreatureList& list : Main.world.creatures) list.count = 0;
}
BENCHMARK(BM_GameTickFullCreatureLists)->Unit(benchmark::kMicrosecond);

}  // namespace
