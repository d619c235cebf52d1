// SPDX-License-Identifier: GPL-3.0-or-later
// The room check on the largest rooms: a generated 99 x 99 room, and one of
// ladders everywhere but a floor, every cell open to four moves, with the
// most mugs a room holds spread over it.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/random.h"
#include "world/room_check.h"
#include "world/room_generator.h"

namespace {

void BM_RoomCheckGenerated99x99(benchmark::State& state) {
  auto w = std::make_unique<World>();
  w->random.Seed(22);
  LayOutRandomRoom(*w, kMaxRoomWidth, kMaxRoomHeight);
  for (auto _ : state) benchmark::DoNotOptimize(CheckRoom(*w));
}
BENCHMARK(BM_RoomCheckGenerated99x99)->Unit(benchmark::kMillisecond);

void BM_RoomCheckLadders99x99(benchmark::State& state) {
  auto w = std::make_unique<World>();
  w->roomWidth = w->roomHeight = 99;
  for (int32_t c = 1; c <= 99; ++c)
    for (int32_t r = 1; r <= 99; ++r) w->cells[c][r] = r == 99 ? TCell{0, 1, 0, 0} : TCell{kLadder, 1, 0, 0};
  w->hero.Init(0, 97 * kBlock);
  w->itemCount = 255;
  for (int32_t i = 1; i <= 255; ++i) w->items[i] = TItem{(i * 37 % 99) * kBlock, (i * 11 % 98) * kBlock, 0, 0};
  for (auto _ : state) benchmark::DoNotOptimize(CheckRoom(*w));
}
BENCHMARK(BM_RoomCheckLadders99x99)->Unit(benchmark::kMillisecond);

}  // namespace
