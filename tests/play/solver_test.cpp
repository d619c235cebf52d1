// SPDX-License-Identifier: GPL-3.0-or-later
// The solver on small rooms: it finds a run that the game's own step plays to
// the completed room, in the order a one-way drop asks for, past a creature
// with a weapon; and it says so when the room check fails.
#include <gtest/gtest.h>

#include <memory>

#include "platform/random.h"
#include "play/solver.h"
#include "world/tick_input.h"
#include "support/room_picture.h"
#include "support/small_rooms.h"

namespace {

struct TSolveCase {
  const char* name;
  const std::vector<std::string>* rows;
  TSolveResult::Kind kind;
};

const TSolveCase kCases[] = {
    {"winnable", &small_rooms::kWinnable, TSolveResult::Found},
    {"one-way drop", &small_rooms::kOneWayDrop, TSolveResult::Found},
    {"two drops in order", &small_rooms::kTwoDropsInOrder, TSolveResult::Found},
    {"mid-air start", &small_rooms::kMidAirStart, TSolveResult::Found},
    {"cake in the corridor", &small_rooms::kCakeInTheCorridor, TSolveResult::Found},
    {"mug walled in", &small_rooms::kMugWalledIn, TSolveResult::CheckFailed},
    {"mugs in two pits", &small_rooms::kMugsInTwoPits, TSolveResult::CheckFailed},
};

TEST(Solver, FindsARunTheStepPlaysToTheCompletedRoomOrSaysWhyNot) {
  for (const TSolveCase& c : kCases) {
    auto w = PictureWorld(*c.rows);
    w->random.Seed(7);
    const TSolveResult result = SolveRoom(*w, TSolveLimits{.maxStates = 200'000, .maxSeconds = 30});
    EXPECT_EQ(result.kind, c.kind) << c.name << ": " << result.reason;
    EXPECT_GT(result.states, c.kind == TSolveResult::Found ? 0 : -1) << c.name;
    if (result.kind != TSolveResult::Found) {
      EXPECT_TRUE(result.run.empty()) << c.name;
      continue;
    }
    // Played again from the same start and the same random numbers, the run
    // completes the room at its last tick and not before.
    auto again = PictureWorld(*c.rows);
    again->random.Seed(7);
    EXPECT_TRUE(PlaysToCompletion(*again, result.run)) << c.name;
    EXPECT_EQ(again->collected, again->itemCount) << c.name;
  }
}

TEST(Solver, TheCakeInTheCorridorIsPassedWithAWeapon) {
  auto w = PictureWorld(small_rooms::kCakeInTheCorridor);
  w->random.Seed(7);
  const TSolveResult result = SolveRoom(*w, TSolveLimits{.maxStates = 200'000, .maxSeconds = 30});
  ASSERT_EQ(result.kind, TSolveResult::Found) << result.reason;
  bool fired = false;
  for (const TSolveTick& tick : result.run) fired = fired || ((tick.states >> kHeldFire) & 1) != 0;
  EXPECT_TRUE(fired);
}

TEST(Solver, ARunThatDiesOrStopsShortDoesNotPlayToCompletion) {
  auto w = PictureWorld(small_rooms::kWinnable);
  w->random.Seed(7);
  const TSolveResult result = SolveRoom(*w);
  ASSERT_EQ(result.kind, TSolveResult::Found) << result.reason;
  std::vector<TSolveTick> shorter = result.run;
  shorter.pop_back();
  auto again = PictureWorld(small_rooms::kWinnable);
  again->random.Seed(7);
  EXPECT_FALSE(PlaysToCompletion(*again, shorter));
}

TEST(Solver, AGiveUpAtTheLimitIsSaid) {
  auto w = PictureWorld(small_rooms::kTwoDropsInOrder);
  w->random.Seed(7);
  const TSolveResult result = SolveRoom(*w, TSolveLimits{.maxStates = 3});
  EXPECT_EQ(result.kind, TSolveResult::GaveUp);
  EXPECT_NE(result.reason.find("limit of 3 states"), std::string::npos) << result.reason;
}

}  // namespace
