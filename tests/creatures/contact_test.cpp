// SPDX-License-Identifier: GPL-3.0-or-later
// A creature catches the hero by touch: at a contact distance of 70 and not
// while either of them falls. A netted creature catches no one; it sinks.
#include <string>

#include "creature_fixture.h"

namespace {

using ContactTest = CreatureTest;

struct ContactCase {
  int32_t dx, dy;
  uint8_t heroFalling, creatureFalling;
  bool caught;
};

TEST_F(ContactTest, TheHeroIsCaughtAtSeventyAndNotWhileEitherFalls) {
  const ContactCase cases[] = {
      {70, 0, 0, 0, true},  {-70, 0, 0, 0, true}, {0, 70, 0, 0, true},  {30, -40, 0, 0, true},
      {0, 0, 0, 0, true},   {71, 0, 0, 0, false}, {0, -71, 0, 0, false}, {-31, 40, 0, 0, false},
      {0, 0, 1, 0, false},  {0, 0, 0, 1, false},  {40, 0, 1, 1, false},
  };
  TCreatureList* kinds[] = {&cakes, &fakeHeroes, &cups};
  for (TCreatureList* list : kinds)
    for (const ContactCase& k : cases) {
      SCOPED_TRACE(::testing::Message() << "kind " << int(list->kind) << ", " << k.dx << "," << k.dy
                                        << " falling " << int(k.heroFalling) << int(k.creatureFalling));
      seen.clear();
      w.roomNumber = 3;
      list->count = 0;
      // Between the decisions of its walk, standing still: it does not move this tick.
      TCreature& c = Put(*list, 8, 5);
      c.step = 5;
      c.falling = k.creatureFalling;
      const int32_t fallThisTick = k.creatureFalling ? 6 : 0;
      PutHero(c.x + k.dx, c.y + fallThisTick + k.dy);
      hero.falling = k.heroFalling;
      UpdateAll(*list);
      if (k.caught) {
        // The last life is gone: the game is over and the room emptied.
        EXPECT_TRUE(GameOver());
        EXPECT_EQ(w.roomNumber, 0);
        EXPECT_EQ(list->count, 0);
      } else {
        EXPECT_FALSE(GameOver());
        EXPECT_EQ(w.roomNumber, 3);
        EXPECT_EQ(list->count, 1);
      }
    }
}

TEST_F(ContactTest, AWalkingCreatureCatchesFromWhereItsStepTookIt) {
  // 74 pixels apart before the tick, 70 after the cake's first step left.
  TCreature& c = Put(cakes, 8, 9);
  PutHero(c.x - 74, c.y);
  w.roomNumber = 2;
  UpdateAll(cakes);
  EXPECT_TRUE(GameOver());
  EXPECT_EQ(w.roomNumber, 0);
}

TEST_F(ContactTest, ANettedCreatureSinksTwoPixelsATickAndCatchesNoOne) {
  Room({"...............", "...............", "...............", "...............",
        "...............", "...............", "...............", "...............",
        "...............", "###############"});
  TCreatureList* kinds[] = {&cakes, &fakeHeroes, &cups};
  for (TCreatureList* list : kinds) {
    SCOPED_TRACE(int(list->kind));
    list->count = 0;
    TCreature& c = Put(*list, 4, 7);
    c.netted = 1;
    c.direction = 1;
    c.step = 14;  // would decide now if it were free
    PutHero(c.x, c.y + 30);
    for (int t = 1; t <= 30; ++t) {
      PutHero(c.x, c.y);
      UpdateAll(*list);
      EXPECT_EQ(c.y, Px(7) + 2 * t);
      EXPECT_EQ(c.x, Px(4));
    }
    EXPECT_EQ(c.y, Px(8));
    for (int t = 0; t < 40; ++t) UpdateAll(*list);
    EXPECT_EQ(c.y, Px(9));  // on the floor it stays
    EXPECT_EQ(c.step, 14);
    EXPECT_EQ(list->count, 1);
    EXPECT_FALSE(GameOver());
  }
}

TEST_F(ContactTest, ANettedCreatureInALadderCellHangsThere) {
  At(4, 7) = TCell{kLadder, 1, 0, 0};
  TCreature& c = Put(fakeHeroes, 4, 7);
  c.netted = 1;
  UpdateAll(fakeHeroes);
  EXPECT_EQ(c.y, Px(7));
}

// A room of 15 x 10 with a floor, the hero at (1, 9), a cake at (8, 9) and
// one item, as a room file stores it.
std::string SmallRoomFile() {
  std::string f = "[kambario dydis]\r\n1510\r\n";
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 15; ++c) f += "f  ";
    f += "\r\n";
  }
  for (int c = 1; c <= 15; ++c) f += "t 2";
  f += "\r\n[zmones]\r\n   0 480\r\n[tortai]\r\n1\r\n 420 480\r\n[kazkas]\r\n0\r\n";
  f += "[puodukai]\r\n0\r\n[deimantai]\r\n1\r\n 840 480 0\r\n";
  return f;
}

TEST_F(ContactTest, ACaughtHeroWithALifeLeftStartsTheRoomAgain) {
  roomFile = SmallRoomFile();
  roomName = "maza.MG";
  w.roomFiles[1] = "maza.MG";
  w.roomCount = 1;
  w.roomNumber = 1;
  w.lives = 2;
  Room({"...............", "...............", "...............", "...............",
        "...............", "...............", "...............", "...............",
        "...............", "###############"});
  Put(cakes, 4, 9).step = 5;
  Put(cakes, 12, 9).step = 5;
  PutHero(Px(4) + 70, Px(9));
  UpdateAll(cakes);
  EXPECT_EQ(w.lives, 1);
  EXPECT_EQ(w.roomNumber, 1);
  EXPECT_FALSE(GameOver());
  // The room as its file stores it: one cake, back at its place.
  ASSERT_EQ(cakes.count, 1);
  EXPECT_EQ(cakes.slots[1].x, 420);
  EXPECT_EQ(hero.x, 0);
}

}  // namespace
