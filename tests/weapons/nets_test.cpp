// SPDX-License-Identifier: GPL-3.0-or-later
// Nets: laying them, their fall, the catch, and their end with their creature.
#include "weapons/weapon_fixture.h"

namespace {

class NetTest : public WeaponTest {
 protected:
  // Updates the nets n times on a clean back surface.
  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) {
      screen.Fill(kNothingDrawn);
      Update(Nets);
    }
  }
  int32_t Available() const { return netsEarned - Nets.count; }
};

TEST_F(NetTest, OnlyEarnedNetsCanBeLaid) {
  Place(Nets, 300, 660);
  EXPECT_EQ(Nets.count, 0);
  EXPECT_TRUE(Sounds().empty());
  netsEarned = 1;
  Place(Nets, 300, 660);
  ASSERT_EQ(Nets.count, 1);
  EXPECT_EQ(Nets.holding[1], 0);
  EXPECT_EQ(Sounds(), std::vector<int32_t>{0});
  EXPECT_EQ(Available(), 0);
  Place(Nets, 600, 660);
  EXPECT_EQ(Nets.count, 1);
  EXPECT_EQ(Sounds().size(), 1u);
}

TEST_F(NetTest, ANetGoesToTheUpperLeftCellWhereABombGoesToTheLowerRight) {
  struct Case {
    int32_t heroX, netX, bombX;
  };
  const Case cases[] = {{30, 0, 60}, {29, 0, 0}, {31, 60, 60}, {90, 60, 120}, {91, 120, 120}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heroX);
    Nets.count = 0;
    Bombs.count = 0;
    Room(20, 12);
    netsEarned = 1;
    Place(Nets, c.heroX, c.heroX);
    Place(Bombs, c.heroX, c.heroX);
    ASSERT_EQ(Nets.count, 1);
    EXPECT_EQ(Nets.x[1], c.netX);
    EXPECT_EQ(Nets.y[1], c.netX);
    EXPECT_EQ(Bombs.entries[1].x, c.bombX);
    EXPECT_EQ(Bombs.entries[1].y, c.bombX);
  }
}

TEST_F(NetTest, NoNetWithinACellOfAnother) {
  netsEarned = 3;
  Place(Nets, 60, 0);
  Tick(10);  // falling: now at y = 20
  ASSERT_EQ(Nets.y[1], 20);
  Sounds().clear();
  Place(Nets, 60, 60);  // lays at y = 60, 40 pixels from the first
  EXPECT_EQ(Nets.count, 1);
  EXPECT_TRUE(Sounds().empty());
  Place(Nets, 60, 120);
  EXPECT_EQ(Nets.count, 2);
  Place(Nets, 120, 20);  // the next column is free
  EXPECT_EQ(Nets.count, 3);
}

TEST_F(NetTest, AtMostTwentyNetsAreOutHoweverManyWereEarned) {
  netsEarned = 30;
  for (int32_t i = 0; i < 25; ++i) Place(Nets, 60 * (i % 20), 660 - 60 * (i / 20));
  EXPECT_EQ(Nets.count, TNetList::kCapacity);
  EXPECT_EQ(Sounds().size(), size_t(TNetList::kCapacity));  // the refused ones are silent
  EXPECT_EQ(Available(), 10);
  Tick();  // every net still in its place
  for (int32_t k = 1; k <= Nets.count; ++k) EXPECT_EQ(Nets.y[k], 660);
}

TEST_F(NetTest, ANetFallsTwoPixelsATickUntilABlockHoldsIt) {
  netsEarned = 2;
  Wall(6, 4);
  Ladder(3, 2);
  Place(Nets, 300, 0);
  Place(Nets, 120, 60);  // in a ladder cell
  Tick(5);
  EXPECT_EQ(Nets.y[1], 10);
  EXPECT_EQ(PictureAt(300, 10), 10);
  Tick(100);
  EXPECT_EQ(Nets.y[1], 120);  // on top of the wall
  EXPECT_EQ(Nets.y[2], 60);
}

TEST_F(NetTest, ACreatureWalkingIntoTheCellIsCaught) {
  netsEarned = 1;
  Wall(6, 7);
  Place(Nets, 300, 300);
  TCreature& cake = Put(cakes, 360, 300);  // a block away: free
  cake.direction = 1;
  At(6, 6).occupied = 1;
  At(6, 7).occupied = 1;
  Tick();
  EXPECT_EQ(cake.netted, 0);
  EXPECT_EQ(PictureAt(300, 300), 10);
  cake.x = 359;
  Sounds().clear();
  Tick();
  EXPECT_EQ(Sounds(), std::vector<int32_t>{5});
  EXPECT_EQ(cake.netted, 1);
  EXPECT_EQ(cake.x, 300);
  EXPECT_EQ(cake.y, 300);
  EXPECT_EQ(Nets.holding[1], 1);
  EXPECT_EQ(At(6, 6).occupied, 0);
  EXPECT_EQ(At(6, 7).occupied, 0);  // a cake's cell below goes too
  EXPECT_EQ(PictureAt(300, 300), -1);  // the game tick draws the full net over the creature
  Tick(3);
  EXPECT_EQ(Sounds().size(), 1u);
}

TEST_F(NetTest, OneNetCatchesEveryFreeCreatureInItsCellOnTheSameTick) {
  netsEarned = 2;
  Wall(6, 7);
  Wall(9, 7);
  Place(Nets, 300, 300);
  Place(Nets, 480, 300);
  Put(fakeHeroes, 250, 310);
  Put(cups, 340, 290);
  Put(cakes, 500, 300).netted = 1;  // already held by another net
  At(6, 7).occupied = 1;
  Tick();
  EXPECT_EQ(fakeHeroes.slots[1].netted, 1);
  EXPECT_EQ(cups.slots[1].netted, 1);
  EXPECT_EQ(fakeHeroes.slots[1].x, 300);
  EXPECT_EQ(cups.slots[1].y, 300);
  EXPECT_EQ(At(6, 7).occupied, 1);  // only a cake frees the cell below
  EXPECT_EQ(Nets.holding[1], 1);
  EXPECT_EQ(Nets.holding[2], 0);  // the netted cake is not caught again
  EXPECT_EQ(cakes.slots[1].x, 500);
  EXPECT_EQ(Sounds(), (std::vector<int32_t>{0, 0, 5, 5}));
}

TEST_F(NetTest, AFullNetSinksWithItsCreature) {
  // Caught in the air, the creature is pulled to the net after the net's
  // own fall of that tick and sinks once more in its own update; from then on
  // both sink 2 pixels a tick by the same test and they land together.
  netsEarned = 1;
  Wall(6, 8);
  Place(Nets, 300, 0);
  Put(cakes, 300, 0);
  for (int tick = 0; tick < 200; ++tick) {
    Update(Nets);
    UpdateAll(cakes);
    ASSERT_EQ(cakes.slots[1].netted, 1);
    ASSERT_EQ(cakes.slots[1].x, Nets.x[1]);
    ASSERT_GE(cakes.slots[1].y, Nets.y[1]) << "tick " << tick;
    ASSERT_LE(cakes.slots[1].y, Nets.y[1] + 2) << "tick " << tick;
  }
  EXPECT_EQ(Nets.y[1], 360);
  EXPECT_EQ(cakes.slots[1].y, 360);
}

TEST_F(NetTest, RemovingANetMovesTheLaterOnesDown) {
  struct Case {
    int32_t k;
    std::vector<int32_t> xs;  // the nets left, by x
  };
  const Case cases[] = {{1, {60, 120}}, {2, {0, 120}}, {3, {0, 60}}, {0, {0, 60, 120}}, {4, {0, 60, 120}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k);
    Nets = TNetList{};
    netsEarned = 3;
    for (int32_t x : {0, 60, 120}) Place(Nets, x, 660);
    Nets.holding[2] = 1;
    Nets.RemoveAt(c.k);
    ASSERT_EQ(Nets.count, c.xs.size());
    for (size_t i = 0; i < c.xs.size(); ++i) {
      EXPECT_EQ(Nets.x[i + 1], c.xs[i]);
      EXPECT_EQ(Nets.y[i + 1], 660);
      EXPECT_EQ(Nets.holding[i + 1], c.xs[i] == 60 ? 1 : 0);
    }
  }
}

TEST_F(NetTest, ANettedCreatureKilledByABombTakesItsNetAlong) {
  netsEarned = 3;
  Wall(6, 12);
  Wall(11, 12);
  Place(Nets, 300, 600);
  Place(Nets, 600, 600);
  Put(cakes, 300, 600);
  Tick();
  ASSERT_EQ(cakes.slots[1].netted, 1);
  const int32_t before = Available();
  Place(Bombs, 300, 600);
  Bombs.entries[1].age = 49;
  Update(Bombs);
  EXPECT_EQ(cakes.count, 0);
  EXPECT_EQ(w.kills, 1);
  ASSERT_EQ(Nets.count, 1);
  EXPECT_EQ(Nets.x[1], 600);  // the empty net stays
  EXPECT_EQ(netsEarned, 2);
  EXPECT_EQ(Available(), before);
}

}  // namespace
