// SPDX-License-Identifier: GPL-3.0-or-later
// The cup: it eats what it reaches, then hunts the hero by sight along the
// row, by ways down when the hero is lower and by ladders up when higher.
#include "creature_fixture.h"

namespace {

using CupTest = CreatureTest;

const std::vector<std::string> kOpenRoom = {
    "...............", "...............", "...............", "...............", "...............",
    "...............", "...............", "...............", "...............", "###############"};

// An empty room of 15 x 10 whose rows 8 and 9 are given and whose row 10 is a floor.
std::vector<std::string> WithRows(const std::string& row8, const std::string& row9) {
  std::vector<std::string> rows = kOpenRoom;
  rows[7] = row8;
  rows[8] = row9;
  return rows;
}

struct PreyCase {
  const char* what;
  int32_t dx, dy;
  uint8_t netted, falling;
  bool eaten;
};

TEST_F(CupTest, AtItsDecisionItEatsTheCakesAndFakeHeroesWithinReach) {
  const PreyCase cases[] = {
      {"beside it", 60, 0, 0, 0, true},   {"above it", 0, -60, 0, 0, true},
      {"at 70", 40, -30, 0, 0, true},     {"at 71", -41, -30, 0, 0, false},
      {"netted", 60, 0, 1, 0, false},     {"falling", 0, -60, 0, 1, false},
  };
  TCreatureList* preys[] = {&cakes, &fakeHeroes};
  for (TCreatureList* prey : preys)
    for (const PreyCase& k : cases) {
      SCOPED_TRACE(::testing::Message() << "kind " << int(prey->kind) << ": " << k.what);
      Room(kOpenRoom);
      cakes.count = fakeHeroes.count = cups.count = 0;
      respawnPerKill = 2;
      w.kills = 1;
      const TCreature& cup = Put(cups, 8, 9);
      TCreature& p = Put(*prey, 8, 9);
      p.x += k.dx;
      p.y += k.dy;
      p.netted = k.netted;
      p.falling = k.falling;
      UpdateAll(cups);
      // An eaten creature dies like any other: two of its kind come back.
      EXPECT_EQ(prey->count, k.eaten ? 2 : 1);
      if (!k.eaten) {
        EXPECT_EQ(prey->slots[1].x, Px(8) + k.dx);
      }
      EXPECT_EQ(w.kills, 1);  // eating is no kill of the player's
      // The meal does not end its decision: with no ladder up to the hero it
      // stands, and decides again next tick.
      EXPECT_EQ(cup.step, 20);
    }
}

TEST_F(CupTest, ACakeThatMovesDownIntoTheTestedSlotWaitsForTheNextDecision) {
  // Three cakes within reach: the first is eaten, the third moves into slot 2
  // and is eaten there, the second moved into slot 1, which the loop has passed.
  TCreature& cup = Put(cups, 8, 9);
  Put(cakes, 7, 9);
  Put(cakes, 9, 9);
  Put(cakes, 8, 8);
  UpdateAll(cups);
  ASSERT_EQ(cakes.count, 1);
  EXPECT_EQ(cakes.slots[1].x, Px(9));
  EXPECT_EQ(cakes.slots[1].y, Px(9));
  cup.step = 14;  // its next decision
  UpdateAll(cups);
  EXPECT_EQ(cakes.count, 0);
}

TEST_F(CupTest, EatingACupEndsItsTickAndGivesTheCupsBeforeItASecondOne) {
  w.kills = 0;
  TCreature& first = Put(cups, 2, 9);  // far off, between its decisions
  first.step = 3;
  Put(cups, 8, 9);                     // at its decision
  TCreature& prey = Put(cups, 9, 9);
  prey.step = 3;
  UpdateAll(cups);
  ASSERT_EQ(cups.count, 2);
  EXPECT_EQ(first.step, 5);  // advanced once before the meal and once after
  const TCreature& eater = cups.slots[2];
  EXPECT_EQ(eater.x, Px(8));
  EXPECT_EQ(eater.step, 1);  // 0 at its decision, then its tick in the new pass
  EXPECT_EQ(w.kills, 0);
}

TEST_F(CupTest, OfTwoCupsInReachTheFirstToDecideEatsTheOther) {
  Put(cups, 8, 9);
  Put(cups, 9, 9);
  UpdateAll(cups);
  ASSERT_EQ(cups.count, 1);
  EXPECT_EQ(cups.slots[1].x, Px(8));
  EXPECT_EQ(cups.slots[1].step, 1);

  // The same when the eaten cup lies before the eater in the list.
  cups.count = 0;
  Put(cups, 8, 9).step = 3;
  Put(cups, 9, 9);
  UpdateAll(cups);
  ASSERT_EQ(cups.count, 1);
  EXPECT_EQ(cups.slots[1].x, Px(9));
  EXPECT_EQ(cups.slots[1].step, 1);
}

TEST_F(CupTest, AnEatenCupComesBackLikeAnyCreature) {
  respawnPerKill = 2;
  Put(cups, 8, 9);
  Put(cups, 9, 9);
  EXPECT_TRUE(Decide(cups, 1));  // the meal ends the decision
  ASSERT_EQ(cups.count, 3);
  EXPECT_EQ(cups.slots[1].x, Px(8));
  for (int32_t j = 2; j <= 3; ++j) {
    const TCreature& c = cups.slots[j];
    EXPECT_EQ(c.step, 20) << "slot " << j;
    EXPECT_EQ(w.CellAt(c.x, c.y).solid, 0) << "slot " << j;
  }
}

struct SightCase {
  const char* what;
  const char* row8;  // the cup stands at column 4, the hero at column 10
  const char* row9;
  uint8_t direction;
};

TEST_F(CupTest, OnlyAWallStandingOnAWallBlocksItsSight) {
  const SightCase cases[] = {
      {"clear", "...............", "###############", 2},
      {"wall on wall", "......#........", "###############", 0},
      {"wall over a hole", "......#........", "######.########", 2},
      {"wall over a ladder", "......#........", "######H########", 2},
      {"a block next to it refuses the step", "....#..........", "####.##########", 0},
  };
  for (const SightCase& k : cases) {
    SCOPED_TRACE(k.what);
    cups.count = 0;
    Room(WithRows(k.row8, k.row9));
    TCreature& c = Put(cups, 4, 8);
    PutHero(Px(10), Px(8));
    hero.falling = 1;
    UpdateAll(cups);
    EXPECT_EQ(c.direction, k.direction);
    EXPECT_EQ(c.step, k.direction == 0 ? 20 : 0);
  }
}

TEST_F(CupTest, ItWalksToTheEdgeAndFallsTowardALowerHero) {
  Room(WithRows("#####..........", "..............."));
  TCreature& c = Put(cups, 4, 7);
  PutHero(Px(10), Px(9));
  hero.falling = 1;
  const uint8_t frames[] = {4, 4, 5, 5, 6, 6, 7, 7, 4, 4, 5, 5, 6, 6, 7};  // walking right
  for (uint8_t f : frames) {
    UpdateAll(cups);
    EXPECT_EQ(c.frame, f);
  }
  for (int t = 0; t < 15; ++t) UpdateAll(cups);
  ASSERT_EQ(c.x, Px(6));  // past the end of its floor
  ASSERT_EQ(c.y, Px(7));
  for (int t = 1; t <= 20; ++t) {
    UpdateAll(cups);
    ASSERT_EQ(c.falling, 1) << "tick " << t;
    EXPECT_EQ(c.frame, 9);
    EXPECT_EQ(c.y, Px(7) + 6 * t);
  }
  UpdateAll(cups);  // landed on the hero's row: it sees the hero
  EXPECT_EQ(c.falling, 0);
  EXPECT_EQ(c.direction, 2);
}

TEST_F(CupTest, InALadderItClimbsTowardAHigherHero) {
  Room({"...............", "...............", "...............", "...............",
        ".....H.........", ".....H.........", ".....H.........", ".....H.........",
        ".....H.........", "###############"});
  TCreature& c = Put(cups, 6, 9);
  PutHero(Px(1), Px(3));
  hero.falling = 1;
  const uint8_t frames[] = {8, 8, 9, 9, 10, 10, 9, 9, 8, 8, 9, 9, 10, 10, 9};
  for (int t = 0; t < 15; ++t) {
    UpdateAll(cups);
    EXPECT_EQ(c.direction, 3);
    EXPECT_EQ(c.frame, frames[t]) << "tick " << t;
    EXPECT_EQ(c.y, Px(9) - 4 * (t + 1));
  }
  for (int t = 0; t < 60; ++t) UpdateAll(cups);
  EXPECT_EQ(c.y, Px(4));  // out of the ladder's top into the open cell above it
  EXPECT_EQ(c.x, Px(6));
}

struct WayCase {
  const char* what;
  const char* row8;  // the cup stands at column 6 of row 8
  const char* row9;
  int32_t heroColumn, heroRow;
  uint8_t direction;
};

TEST_F(CupTest, ItSearchesForTheNearestWayTowardTheHerosHeight) {
  const WayCase cases[] = {
      // The hero lower: ways down (a hole or a ladder below).
      {"hole toward the hero", "...............", "#######.#######", 12, 9, 2},
      {"ladder top toward the hero", "...............", "#######H#######", 12, 9, 2},
      {"hole behind the cup only", "...............", "#.#############", 12, 9, 1},
      {"beyond the hero before behind", "...............", "#.###########.#", 12, 9, 2},
      {"a wall behind ends that side", "...#...........", "#.#############", 12, 9, 0},
      {"a wall toward the hero ends the look behind", ".......#.......", "#.#############", 12, 9, 0},
      {"but not the look beyond the hero", ".......#.......", "#############.#", 12, 9, 2},
      {"no way down anywhere", "...............", "###############", 12, 9, 0},
      {"hero to the left", "...............", "###.###########", 2, 9, 1},
      // The hero higher: ladders that lead up.
      {"ladder toward the hero", ".......H.......", "###############", 12, 3, 2},
      {"ladder behind the cup", "...H...........", "###############", 12, 3, 1},
      {"a wall over a hole blocks: the ladder behind", "...H#....H.....", "####.##########", 2, 3, 2},
      {"a wall on a wall does not: refused at it", "...H#....H.....", "###############", 2, 3, 0},
      {"no ladder anywhere", "...............", "###############", 12, 3, 0},
  };
  for (const WayCase& k : cases) {
    SCOPED_TRACE(k.what);
    cups.count = 0;
    Room(WithRows(k.row8, k.row9));
    TCreature& c = Put(cups, 6, 8);
    PutHero(Px(k.heroColumn), Px(k.heroRow));
    hero.falling = 1;
    UpdateAll(cups);
    EXPECT_EQ(c.direction, k.direction);
  }
}

TEST_F(CupTest, OnALadderTopItPrefersAFreeStepTowardTheHero) {
  struct Case {
    const char* row9;
    uint8_t direction;
  } cases[] = {
      {"###H###########", 4},  // a wall under the neighbour: down the ladder
      {"###H.##########", 2},  // the neighbour has no wall under it: sideways
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.row9);
    cups.count = 0;
    Room(WithRows("...............", k.row9));
    TCreature& c = Put(cups, 4, 8);
    PutHero(Px(10), Px(9));
    hero.falling = 1;
    UpdateAll(cups);
    EXPECT_EQ(c.direction, k.direction);
    EXPECT_EQ(At(4, 9).occupied, 1);  // the way down keeps its mark either way
  }
}

TEST_F(CupTest, WithNoWayItStandsAndDecidesEveryTick) {
  Room(WithRows("...............", "###############"));
  TCreature& c = Put(cups, 6, 8);
  PutHero(Px(12), Px(2));
  hero.falling = 1;
  for (int t = 0; t < 20; ++t) {
    UpdateAll(cups);
    ASSERT_EQ(c.step, 20);
    EXPECT_EQ(c.direction, 0);
    EXPECT_EQ(c.frame, 2);  // (20 div 2) mod 4: the standing picture 18
  }
}

TEST_F(CupTest, AtItsDecisionItClearsTheMarksAroundItself) {
  Room(WithRows("...............", "###############"));
  TCreature& c = Put(cups, 6, 8);
  PutHero(Px(12), Px(2));  // higher, with no ladder: it stays
  hero.falling = 1;
  for (int32_t col = 4; col <= 8; ++col)
    for (int32_t row = 6; row <= 8; ++row) At(col, row).occupied = 1;
  UpdateAll(cups);
  ASSERT_EQ(c.direction, 0);
  for (int32_t col = 4; col <= 8; ++col)
    for (int32_t row = 6; row <= 8; ++row) {
      const bool cleared = (row == 8 && col >= 5 && col <= 7) || (row == 7 && col == 6);
      EXPECT_EQ(At(col, row).occupied, cleared ? 0 : 1) << col << "," << row;
    }
}

TEST_F(CupTest, CupsEatingEachOtherForEverStillEndTheTick) {
  // A pocket of two cells crowded with cups, where every newcomer lands, and
  // far off a cup alone on a ladder row walking at the hero: it takes one
  // step for every time the pass starts over.
  std::vector<std::string> rows(10, std::string(70, '#'));
  rows[1] = std::string(70, 'H');
  rows[7][9] = rows[7][10] = '.';
  Room(rows);
  respawnPerKill = 4;
  PutHero(Px(1), Px(2));
  hero.falling = 1;
  TCreature& walker = Put(cups, 60, 2);
  for (int32_t n = 0; n < 20; ++n) Put(cups, 10 + n % 2, 8);
  UpdateAll(cups);
  EXPECT_EQ(walker.x, Px(60) - 4 * (TCreatureList::kMaxRestarts + 1));
  EXPECT_EQ(walker.y, Px(2));
  EXPECT_GT(cups.count, 250);
}

}  // namespace
