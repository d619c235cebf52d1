// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solver: a search for a run of play ticks that completes the room in the
// world, played by the game's own step (creatures, weapons, falls and
// respawns as in a game), from the world and the random numbers as they
// stand at the room's first tick.
//
// It searches over moves of the hero from one decision to the next (a step
// left, right, up or down, a wait, a weapon put down or fired with a step),
// each played tick by tick with the real step. The states kept at each depth
// are the best by mugs taken and by the distance in the room check's graph to
// the next mugs of its chain; states that are the same in what matters are
// kept once, and runs in which the hero dies are dropped.
#include <cstdint>
#include <string>
#include <vector>

#include "play/solve_tick.h"
#include "world/room_check.h"
#include "world/world.h"

struct TSolveLimits {
  int64_t maxStates = 3'000'000;  // states played before the search gives up
  double maxSeconds = 60.0;  // of processor time
  int32_t beamWidth = 300;  // states kept at each depth
};

struct TSolveResult {
  enum Kind : uint8_t { Found, CheckFailed, GaveUp };
  Kind kind = GaveUp;
  std::vector<TSolveTick> run;  // Found: the ticks that complete the room
  int64_t states = 0;           // states played
  double seconds = 0;      // processor time taken
  double wallSeconds = 0;  // time taken on the clock
  TRoomCheck check;
  std::string reason;  // GaveUp: why
};

TSolveResult SolveRoom(const World& start, const TSolveLimits& limits = {});

// How a tick ended for the solver.
enum class TTickEnd : uint8_t { Going, Died, Completed };
// One play tick as the play screen plays it, without the drawing: the step
// with the tick's weapon keys and held inputs, and the end of the tick (a
// completed room, nets earned). A death is reported and not acted on.
TTickEnd PlaySolveTick(World& w, const TSolveTick& tick);
// Plays a run on `w`; true when the room is completed at its last tick, with
// no death before.
bool PlaysToCompletion(World& w, const std::vector<TSolveTick>& run);
