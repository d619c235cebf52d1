// The cost of one game tick in the largest room: 99 x 99 blocks, the map
// shown at scale 3, every cell of the view a block and the view full of items.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "shell/main_form.h"
#include "support/test_support.h"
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
  roomWidth = roomHeight = 99;
  for (int32_t c = 1; c <= 99; ++c)
    for (int32_t r = 1; r <= 99; ++r) Main.cells[c][r] = TCell{(c + r) % 4, 1, 0, 0};
  hero.Init(49 * kBlock + 25, 49 * kBlock + 35);  // between blocks: the partly shown column and row too
  const int32_t heroColumn = hero.x / kBlock + 1, heroRow = hero.y / kBlock + 1;
  Main.itemCount = 0;
  for (int32_t c = heroColumn - 6; c <= heroColumn + 7 && Main.itemCount < 255; ++c)
    for (int32_t r = heroRow - 4; r <= heroRow + 6 && Main.itemCount < 255; ++r) {
      if (std::abs(c - heroColumn) <= 1 && std::abs(r - heroRow) <= 1) continue;
      for (int k = 0; k < 2 && Main.itemCount < 255; ++k)
        Main.items[++Main.itemCount] = TItem{(c - 1) * kBlock, (r - 1) * kBlock, 0, 0};
    }
  Main.collected = 0;
  Main.mapScale = 3;
  Main.paused = 0;
  showBackground = 1;
  Main.DXTimer.SetEnabled(true);
}

void BM_GameTickLargestRoom(benchmark::State& state) {
  BuildBusyRoom();
  for (auto _ : state) {
    Main.DXTimerTimer();
    benchmark::DoNotOptimize(Main.DXDraw.Surface.Pixels());
  }
  if (Main.collected != 0 || !Main.DXTimer.Enabled()) state.SkipWithError("the room changed while measured");
}
BENCHMARK(BM_GameTickLargestRoom)->Unit(benchmark::kMicrosecond);

void BM_MapLargestRoomScale3(benchmark::State& state) {
  BuildBusyRoom();
  for (auto _ : state) {
    Main.MAPAS(true);
    benchmark::DoNotOptimize(Main.DXDraw.Surface.Pixels());
  }
}
BENCHMARK(BM_MapLargestRoomScale3)->Unit(benchmark::kMicrosecond);

}  // namespace
