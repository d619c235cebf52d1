// SPDX-License-Identifier: GPL-3.0-or-later
// The fake hero: straight at the hero along a clear row, otherwise to the
// ladders that lead toward the hero's height.
#include "creature_fixture.h"

namespace {

using FakeHeroTest = CreatureTest;

// An empty room of 15 x 10 whose row 9 is given and whose row 10 is a floor.
void RoomWithRowNine(CreatureTest& t, const std::string& row9) {
  t.Room({"...............", "...............", "...............", "...............",
                      "...............", "...............", "...............", "...............",
                      row9, "###############"});
}

struct SightCase {
  const char* what;
  const char* row9;  // the fake hero stands at column 4
  int32_t heroColumn, heroDy;
  uint8_t direction;
};

TEST_F(FakeHeroTest, ItWalksAtAHeroItSeesAlongTheRow) {
  const SightCase cases[] = {
      {"clear row, right", "...............", 10, 0, 2},
      {"clear row, left", "...............", 1, 0, 1},
      {"ladders do not block", ".H....H.H......", 10, 0, 2},
      {"beside it", "...............", 5, 0, 2},
      {"a wall blocks: no ladder below", ".H....#........", 10, 0, 0},
      {"a wall on the far side does not block", ".H......#......", 7, 0, 2},
      {"3 pixels higher counts as above", ".H.............", 10, -3, 1},
      {"3 pixels lower counts as below", ".H.............", 10, 3, 0},
  };
  for (const SightCase& k : cases) {
    SCOPED_TRACE(k.what);
    fakeHeroes.count = 0;
    RoomWithRowNine(*this, k.row9);
    TCreature& c = Put(fakeHeroes, 4, 9);
    PutHero(Px(k.heroColumn), Px(9) + k.heroDy);
    hero.falling = 1;
    UpdateAll(fakeHeroes);
    EXPECT_EQ(c.direction, k.direction);
    EXPECT_EQ(c.step, k.direction == 0 ? 20 : 0);
  }
}

TEST_F(FakeHeroTest, AWalkTakesTwentyTicksWithPicturesChangingEveryFive) {
  RoomWithRowNine(*this, "...............");
  TCreature& c = Put(fakeHeroes, 4, 9);
  PutHero(Px(12), Px(9));
  hero.falling = 1;
  for (int t = 0; t < 20; ++t) {
    UpdateAll(fakeHeroes);
    EXPECT_EQ(c.x, Px(4) + 3 * (t + 1));
    EXPECT_EQ(c.frame, 2 + (t / 5) % 2) << "tick " << t;
  }
  EXPECT_EQ(c.step, 19);
  UpdateAll(fakeHeroes);
  EXPECT_EQ(c.step, 0);  // the next block
  EXPECT_EQ(c.x, Px(5) + 3);
}

TEST_F(FakeHeroTest, InALadderItClimbsTowardAHigherHero) {
  Room({"...............", "...............", "...............", "...............",
        ".....H.........", ".....H.........", ".....H.........", ".....H.........",
        ".....H.........", "###############"});
  TCreature& c = Put(fakeHeroes, 6, 9);
  PutHero(Px(1), Px(4));
  hero.falling = 1;
  for (int t = 0; t < 20; ++t) {
    UpdateAll(fakeHeroes);
    EXPECT_EQ(c.direction, 3);
    EXPECT_EQ(c.y, Px(9) - 3 * (t + 1));
    EXPECT_EQ(c.frame, (t / 5) % 2);  // climbing shows pictures 27 and 28
  }
  // Four blocks of ladder and one more into the open cell above its top,
  // where the hero is in sight along the row.
  for (int t = 0; t < 80; ++t) UpdateAll(fakeHeroes);
  EXPECT_EQ(c.y, Px(4));
  EXPECT_EQ(c.x, Px(6));
  UpdateAll(fakeHeroes);
  EXPECT_EQ(c.direction, 1);
  EXPECT_EQ(c.x, Px(6) - 3);
}

TEST_F(FakeHeroTest, UnderAWallInALadderItStepsLeft) {
  Room({"...............", "...............", "...............", "...............",
        "...............", "...............", "...............", ".....#.........",
        ".....H.........", "###############"});
  TCreature& c = Put(fakeHeroes, 6, 9);
  PutHero(Px(12), Px(4));
  hero.falling = 1;
  UpdateAll(fakeHeroes);
  EXPECT_EQ(c.direction, 1);
  EXPECT_EQ(c.y, Px(9));
  EXPECT_EQ(c.x, Px(6) - 3);
}

TEST_F(FakeHeroTest, ItWalksToALadderTwoColumnsAwayAndClimbsDown) {
  Room({"...............", "...............", "...............", "...............",
        "...............", "...............", "#####H#########", ".....H.........",
        ".....H.........", "###############"});
  TCreature& c = Put(fakeHeroes, 4, 6);
  PutHero(Px(12), Px(9));
  hero.falling = 1;
  UpdateAll(fakeHeroes);
  EXPECT_EQ(c.direction, 2);
  for (int t = 1; t < 40; ++t) UpdateAll(fakeHeroes);
  EXPECT_EQ(c.x, Px(6));  // on the ladder's top
  EXPECT_EQ(c.y, Px(6));
  UpdateAll(fakeHeroes);
  EXPECT_EQ(c.direction, 4);
  for (int t = 1; t < 60; ++t) UpdateAll(fakeHeroes);
  EXPECT_EQ(c.x, Px(6));  // at the ladder's foot, on the hero's row
  EXPECT_EQ(c.y, Px(9));
  UpdateAll(fakeHeroes);
  EXPECT_EQ(c.direction, 2);
}

TEST_F(FakeHeroTest, LookingForALadderItTriesTheHerosSideFirst) {
  struct Case {
    const char* row9;
    uint8_t direction;
  } cases[] = {
      {"H.....H........", 2},  // a ladder on either side: the hero's side wins
      {"H..............", 1},  // only behind it
      {"......#.H......", 2},  // a wall in the row does not end the search,
      {"....#...H......", 0},  // but the step into it is refused
      {"...............", 0},  // none at all
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.row9);
    fakeHeroes.count = 0;
    RoomWithRowNine(*this, k.row9);
    TCreature& c = Put(fakeHeroes, 4, 9);
    PutHero(Px(12), Px(2));  // higher, to the right
    hero.falling = 1;
    UpdateAll(fakeHeroes);
    EXPECT_EQ(c.direction, k.direction);
  }
}

TEST_F(FakeHeroTest, WithNoLadderItStandsUntilTheHeroMoves) {
  RoomWithRowNine(*this, "...............");
  TCreature& c = Put(fakeHeroes, 4, 9);
  PutHero(Px(10), Px(3));
  hero.falling = 1;
  for (int t = 0; t < 25; ++t) {
    UpdateAll(fakeHeroes);
    ASSERT_EQ(c.step, 20);
    EXPECT_EQ(c.direction, 0);
    EXPECT_EQ(c.x, Px(4));
  }
  PutHero(Px(10), Px(9));
  hero.falling = 1;
  UpdateAll(fakeHeroes);
  EXPECT_EQ(c.direction, 2);
}

TEST_F(FakeHeroTest, ItFallsABlockInTenTicksThoughItWalksOneInTwenty) {
  TCreature& c = Put(fakeHeroes, 4, 6);
  for (int t = 1; t <= 30; ++t) {
    UpdateAll(fakeHeroes);
    ASSERT_EQ(c.falling, 1) << "tick " << t;
    EXPECT_EQ(c.y, Px(6) + 6 * t);
    EXPECT_EQ(c.step, 2 * ((t - 1) % 10) + 1);  // two steps a tick while falling
    EXPECT_EQ(c.frame, 0);
  }
  EXPECT_EQ(c.y, Px(9));
  UpdateAll(fakeHeroes);
  EXPECT_EQ(c.falling, 0);
  EXPECT_EQ(c.y, Px(9));
}

}  // namespace
