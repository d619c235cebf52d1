// SPDX-License-Identifier: GPL-3.0-or-later
// The share of generated rooms that can be finished, over 200 fixed seeds:
// the room of the first draw (as the generator made it before it drew again)
// and the room kept after the redraw; for the room check, and for the solver
// with 2 s of processor time for each room. Run with --benchmark_filter=Generated.
// The shares are the counters; the times are those of the whole 200 rooms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "platform/random.h"
#include "play/solver.h"
#include "world/room_check.h"
#include "world/room_generator.h"
#include "world/room_start.h"

namespace {

constexpr uint32_t kSeeds = 200;
constexpr double kSolveSeconds = 2.0;  // of processor time

// The room of the first draw from a seed, or the one kept after redraws.
void Generated(World& w, uint32_t seed, bool redraw) {
  w.random.Seed(seed);
  if (redraw) {
    RandomRoom(w);
  } else {
    const int32_t width = w.random.Below(87) + kMinRoomWidth;
    const int32_t height = w.random.Below(90) + kMinRoomHeight;
    LayOutRandomRoom(w, width, height);
  }
  w.settings = kStartSettings;
  w.lives = kStartSettings.startLives;
  StartRoom(w);
}

void Shares(benchmark::State& state, bool solve) {
  auto w = std::make_unique<World>();
  for (auto _ : state) {
    for (bool redraw : {true, false}) {
      int32_t checked = 0, solved = 0;
      for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        Generated(*w, seed, redraw);
        if (CheckRoom(*w).Passed()) ++checked;
        if (solve && SolveRoom(*w, TSolveLimits{.maxSeconds = kSolveSeconds}).kind == TSolveResult::Found) ++solved;
        // The solver's share takes long on a busy machine: its progress on stderr.
        if (solve && seed % 20 == 0)
          std::fprintf(stderr, "%s: %u rooms, check %d, solver %d\n", redraw ? "after" : "before", seed, checked,
                       solved);
      }
      const char* when = redraw ? "after" : "before";
      state.counters[std::string("check_") + when] = double(checked) / kSeeds;
      if (solve) state.counters[std::string("solver_") + when] = double(solved) / kSeeds;
    }
  }
}

void BM_GeneratedRoomsCheckShare(benchmark::State& state) { Shares(state, false); }
BENCHMARK(BM_GeneratedRoomsCheckShare)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_GeneratedRoomsSolverShare(benchmark::State& state) { Shares(state, true); }
BENCHMARK(BM_GeneratedRoomsSolverShare)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
