// SPDX-License-Identifier: GPL-3.0-or-later
// The cake: toward the hero on its row band, at random otherwise, never
// climbing, leaving a row only by falling.
#include "creature_fixture.h"

namespace {

using CakeTest = CreatureTest;

struct BandCase {
  const char* what;
  int32_t heroColumn, heroDy;
  uint8_t direction;
};

TEST_F(CakeTest, WalksAtTheHeroOnItsRowBand) {
  const BandCase cases[] = {
      {"level, left", 2, 0, 1},        {"level, right", 13, 0, 2},
      {"59 above, left", 2, -59, 1},   {"59 below, right", 13, 59, 2},
      {"same column", 8, 0, 2},        {"59 above, right", 13, -59, 2},
  };
  for (const BandCase& b : cases) {
    SCOPED_TRACE(b.what);
    cakes.count = 0;
    Room({"...............", "...............", "...............", "...............",
          "...............", "...............", "...............", "...............",
          "...............", "###############"});
    TCreature& c = Put(cakes, 8, 9);
    PutHero(Px(b.heroColumn), Px(9) + b.heroDy);
    hero.falling = 1;  // caught by no one: this test is about the walk
    UpdateAll(cakes);
    EXPECT_EQ(c.direction, b.direction);
    EXPECT_EQ(c.step, 0);
    EXPECT_EQ(c.x, Px(8) + (b.direction == 1 ? -4 : 4));
    // The target cell is reserved, the cake's own released.
    EXPECT_EQ(At(b.direction == 1 ? 7 : 9, 9).occupied, 1);
  }
}

TEST_F(CakeTest, AWalkOfOneBlockTakesFifteenTicksAndShowsItsFrames) {
  TCreature& c = Put(cakes, 8, 9);
  PutHero(Px(1), Px(9) - 30);
  hero.falling = 1;
  // Walking left shows pictures 12 and 13 in turn, every 2 ticks.
  const uint8_t frames[] = {0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1};
  for (int t = 0; t < 15; ++t) {
    UpdateAll(cakes);
    EXPECT_EQ(c.frame, frames[t]) << "tick " << t;
    EXPECT_EQ(c.x, Px(8) - 4 * (t + 1)) << "tick " << t;
  }
  EXPECT_EQ(c.x, Px(7));
  UpdateAll(cakes);  // the next block starts at once
  EXPECT_EQ(c.step, 0);
  EXPECT_EQ(c.x, Px(7) - 4);
}

TEST_F(CakeTest, WalkingRightShowsTheRightFacingPictures) {
  TCreature& c = Put(cakes, 3, 9);
  PutHero(Px(14), Px(9));
  hero.falling = 1;
  const uint8_t frames[] = {2, 2, 3, 3, 2};
  for (uint8_t f : frames) {
    UpdateAll(cakes);
    EXPECT_EQ(c.frame, f);
  }
}

TEST_F(CakeTest, OffItsRowBandItPicksItsWayAtRandom) {
  // The hero a whole block higher: each block is a fresh coin toss.
  Room({"...............", "...............", "...............", "...............",
        "...............", "...............", "...............", "...............",
        "...............", "###############"});
  PutHero(Px(8), Px(8));
  hero.falling = 1;
  auto walk = [this](uint32_t seed) {
    w.random.Seed(seed);
    cakes.count = 0;
    for (auto& column : w.cells)
      for (TCell& cell : column) cell.occupied = 0;
    TCreature& c = Put(cakes, 8, 9);
    std::vector<uint8_t> chosen;
    for (int t = 0; t < 15 * 40; ++t) {
      UpdateAll(cakes);
      if (c.step == 0) chosen.push_back(c.direction);
      EXPECT_EQ(c.y, Px(9));  // it never leaves its row
    }
    return chosen;
  };
  const std::vector<uint8_t> first = walk(7);
  ASSERT_GE(first.size(), 30u);  // fewer only when the room's edges refused some
  int lefts = 0, rights = 0;
  for (uint8_t d : first) {
    if (d == 1) ++lefts;
    if (d == 2) ++rights;
  }
  EXPECT_EQ(lefts + rights, int(first.size()));
  EXPECT_GT(lefts, 5);
  EXPECT_GT(rights, 5);
  EXPECT_EQ(walk(7), first);     // the room's seed fixes the walk
  EXPECT_NE(walk(8), first);
}

TEST_F(CakeTest, BetweenTwoWallsItStandsAndDecidesEveryTick) {
  Room({"...............", "...............", "...............", "...............",
        "...............", "...............", "...............", "...............",
        "......#.#......", "###############"});
  TCreature& c = Put(cakes, 8, 9);
  for (int t = 0; t < 30; ++t) {
    UpdateAll(cakes);
    ASSERT_EQ(c.step, 20) << "tick " << t;
    EXPECT_EQ(c.direction, 0);
    EXPECT_EQ(c.x, Px(8));
    EXPECT_EQ(c.frame, 0);  // standing shows picture 12
  }
}

TEST_F(CakeTest, ItFallsOffALedgeABlockInTenTicks) {
  Room({"...............", "...............", "...............", "...............",
        "...............", "...............", "...............", "....####.......",
        "...............", "###############"});
  TCreature& c = Put(cakes, 5, 7);
  PutHero(Px(1), Px(7));
  hero.falling = 1;
  for (int t = 0; t < 15; ++t) UpdateAll(cakes);
  ASSERT_EQ(c.x, Px(4));  // above the gap
  ASSERT_EQ(c.falling, 0);

  UpdateAll(cakes);  // the next tick finds nothing under it
  EXPECT_EQ(c.falling, 1);
  EXPECT_EQ(c.frame, 0);
  EXPECT_EQ(c.y, Px(7) + 6);
  EXPECT_EQ(At(4, 8).occupied, 1);
  EXPECT_EQ(At(4, 7).occupied, 0);
  for (int t = 2; t <= 10; ++t) {
    UpdateAll(cakes);
    EXPECT_EQ(c.y, Px(7) + 6 * t);
  }
  EXPECT_EQ(c.y, Px(8));
  EXPECT_EQ(c.x, Px(4));
  UpdateAll(cakes);  // a block further down, still nothing under it
  EXPECT_EQ(c.falling, 1);
  for (int t = 0; t < 9; ++t) UpdateAll(cakes);
  EXPECT_EQ(c.y, Px(9));
  UpdateAll(cakes);  // on the floor: it decides again right away
  EXPECT_EQ(c.falling, 0);
  EXPECT_EQ(c.y, Px(9));
  EXPECT_NE(c.direction, 0);
}

}  // namespace
