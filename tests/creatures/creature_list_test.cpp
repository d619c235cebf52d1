// SPDX-License-Identifier: GPL-3.0-or-later
// The list operations every kind shares: putting a creature in, taking it
// out with its reserved cell and its net, dying and coming back.
#include <set>
#include <utility>

#include "creature_fixture.h"

namespace {

using CreatureListTest = CreatureTest;

struct KindCase {
  TCreatureList* list;
  uint8_t startStep;
};

TEST_F(CreatureListTest, AddRoundsDownToTheBlockAndGivesTheKindsStartStep) {
  const KindCase kinds[] = {{&cakes, 15}, {&fakeHeroes, 20}, {&cups, 20}};
  for (const KindCase& k : kinds) {
    SCOPED_TRACE(int(k.list->kind));
    TCreature& c = k.list->slots[3];
    c = TCreature{1, 2, 7, 3, 2, 1, 1};
    k.list->count = 1;
    k.list->Add(125, 179, 3);
    EXPECT_EQ(c.x, 120);
    EXPECT_EQ(c.y, 120);
    EXPECT_EQ(c.step, k.startStep);
    EXPECT_EQ(c.frame, 3);  // kept: the first tick sets it
    EXPECT_EQ(c.direction, 0);
    EXPECT_EQ(c.falling, 0);
    EXPECT_EQ(c.netted, 0);
    EXPECT_EQ(k.list->count, 1);  // the caller counts
    EXPECT_EQ(At(3, 3).occupied, 0);
  }
}

TEST_F(CreatureListTest, RemoveMovesTheLaterSlotsDownInOrder) {
  for (int32_t c = 1; c <= 5; ++c) Put(cakes, c, 9);
  Remove(cakes, 2);
  ASSERT_EQ(cakes.count, 4);
  const int32_t expected[] = {Px(1), Px(3), Px(4), Px(5)};
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(cakes.slots[i + 1].x, expected[i]) << "slot " << i + 1;

  Remove(cakes, 4);  // the last one
  Remove(cakes, 0);
  Remove(cakes, 9);  // nothing in those slots
  ASSERT_EQ(cakes.count, 3);
  EXPECT_EQ(cakes.slots[3].x, Px(4));
}

struct ReservedCase {
  const char* what;
  uint8_t direction, falling;
  int32_t column, row;  // the cell released
};

TEST_F(CreatureListTest, RemoveReleasesTheCellTheCreatureReserved) {
  // A creature at (3, 4), with every cell around it marked.
  const ReservedCase cases[] = {
      {"standing", 0, 0, 3, 4}, {"walking left", 1, 0, 3, 4}, {"walking right", 2, 0, 4, 4},
      {"climbing up", 3, 0, 3, 4}, {"climbing down", 4, 0, 3, 5}, {"falling", 1, 1, 3, 5},
  };
  for (const ReservedCase& rc : cases) {
    SCOPED_TRACE(rc.what);
    fakeHeroes.count = 0;
    for (int32_t c = 2; c <= 4; ++c)
      for (int32_t r = 3; r <= 5; ++r) At(c, r).occupied = 1;
    TCreature& k = Put(fakeHeroes, 3, 4);
    k.x += 20;  // on its way: the position lies inside cell (3, 4)
    k.direction = rc.direction;
    k.falling = rc.falling;
    Remove(fakeHeroes, 1);
    EXPECT_EQ(fakeHeroes.count, 0);
    for (int32_t c = 2; c <= 4; ++c)
      for (int32_t r = 3; r <= 5; ++r)
        EXPECT_EQ(At(c, r).occupied, (c == rc.column && r == rc.row) ? 0 : 1) << c << "," << r;
  }
}

// Three nets out, the middle one holding a cake.
void LayThreeNets(World& w) {
  TNetList& Nets = w.nets;
  const int32_t xs[] = {Px(2), Px(5), Px(8)};
  for (int32_t k = 1; k <= 3; ++k) {
    Nets.x[k] = xs[k - 1];
    Nets.y[k] = Px(9);
    Nets.holding[k] = k == 2;
  }
  Nets.count = 3;
  w.netsEarned = 4;
}

TEST_F(CreatureListTest, ADeadNettedCreatureUsesUpItsNet) {
  LayThreeNets(w);
  TCreature& c = Put(cakes, 5, 9);
  c.netted = 1;
  Kill(cakes, 1);
  EXPECT_EQ(cakes.count, 0);
  ASSERT_EQ(Nets.count, 2);
  EXPECT_EQ(Nets.x[1], Px(2));
  EXPECT_EQ(Nets.x[2], Px(8));  // the later net moved down
  EXPECT_EQ(netsEarned, 3);
}

TEST_F(CreatureListTest, ASecondCatchOfTheSameNetTakesNoOtherNet) {
  // Two cakes caught by the one net at column 5; the first death took it.
  LayThreeNets(w);
  Put(cakes, 5, 9).netted = 1;
  Put(cakes, 5, 9).netted = 1;
  Kill(cakes, 1);
  ASSERT_EQ(Nets.count, 2);
  Kill(cakes, 1);
  EXPECT_EQ(cakes.count, 0);
  EXPECT_EQ(Nets.count, 2);
  EXPECT_EQ(Nets.x[2], Px(8));
  EXPECT_EQ(netsEarned, 3);
}

// Caught in mid-air, a creature sinks in its own update after its net has
// sunk, so the two are 2 pixels apart until they land; a death on the way
// down still uses up that net.
TEST_F(CreatureListTest, ACreatureDyingUnderItsFallingNetUsesItUp) {
  LayThreeNets(w);
  Nets.y[2] = Px(6) + 10;
  TCreature& c = Put(cakes, 5, 6);
  c.y = Nets.y[2] + 2;
  c.netted = 1;
  Kill(cakes, 1);
  ASSERT_EQ(Nets.count, 2);
  EXPECT_EQ(Nets.x[2], Px(8));
  EXPECT_EQ(netsEarned, 3);
}

TEST_F(CreatureListTest, NeitherNetCountGoesBelowZero) {
  Nets.x[1] = Px(5);
  Nets.y[1] = Px(9);
  Nets.count = 1;
  netsEarned = 0;
  Put(cups, 5, 9).netted = 1;
  Kill(cups, 1);
  EXPECT_EQ(Nets.count, 0);
  EXPECT_EQ(netsEarned, 0);

  Put(cups, 5, 9).netted = 1;  // no net left at all
  Kill(cups, 1);
  EXPECT_EQ(Nets.count, 0);
  EXPECT_EQ(netsEarned, 0);
}

TEST_F(CreatureListTest, AnUnnettedDeathLeavesTheNetsAlone) {
  LayThreeNets(w);
  Put(cakes, 5, 9);
  Kill(cakes, 1);
  EXPECT_EQ(Nets.count, 3);
  EXPECT_EQ(netsEarned, 4);
}

struct KillCase {
  int32_t before;
  uint8_t respawn;
  int32_t after;
};

TEST_F(CreatureListTest, KillBringsBackRespawnPerKillUntilTheListIsFull) {
  const KillCase cases[] = {
      {1, 0, 0}, {5, 0, 4}, {5, 1, 5}, {5, 2, 6}, {5, 4, 8},
      {250, 2, 251}, {251, 2, 252}, {251, 4, 254},  // 250 left after the death: still back
      {252, 2, 251}, {255, 4, 254},                 // above 250 left: nobody comes back
  };
  for (const KillCase& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.before << " creatures, respawn " << int(k.respawn));
    respawnPerKill = k.respawn;
    w.kills = 0;
    cakes.count = 0;
    for (int32_t n = 0; n < k.before; ++n) Put(cakes, n % 15 + 1, n / 15 % 9 + 1);
    const TCreature last = cakes.slots[k.before];
    Kill(cakes, 1);
    ASSERT_EQ(cakes.count, k.after);
    EXPECT_EQ(w.kills, 0);  // a weapon counts its kills, Kill does not
    if (k.before > 1) {
      EXPECT_EQ(cakes.slots[k.before - 1].x, last.x);  // the survivors kept their order
      EXPECT_EQ(cakes.slots[k.before - 1].y, last.y);
    }
    for (int32_t j = k.before; j <= k.after; ++j) {
      const TCreature& c = cakes.slots[j];
      EXPECT_EQ(c.x % kBlock, 0);
      EXPECT_EQ(c.y % kBlock, 0);
      EXPECT_EQ(c.step, 15);
      const TCell& cell = w.CellAt(c.x, c.y);
      EXPECT_EQ(cell.solid, 0) << "slot " << j;
      EXPECT_EQ(cell.occupied, 0) << "slot " << j;
    }
  }
}

TEST_F(CreatureListTest, KillOutsideTheListChangesNothing) {
  respawnPerKill = 4;
  Put(fakeHeroes, 3, 9);
  Put(fakeHeroes, 4, 9);
  Kill(fakeHeroes, 0);
  Kill(fakeHeroes, 3);
  EXPECT_EQ(fakeHeroes.count, 2);
}

TEST_F(CreatureListTest, RespawnsSpreadOverTheRoomsFreeCells) {
  respawnPerKill = 4;
  std::set<std::pair<int32_t, int32_t>> cells;
  for (int n = 0; n < 40; ++n) {
    fakeHeroes.count = 0;
    Put(fakeHeroes, 1, 1);
    Kill(fakeHeroes, 1);
    ASSERT_EQ(fakeHeroes.count, 4);
    for (int32_t j = 1; j <= 4; ++j) cells.insert({fakeHeroes.slots[j].x, fakeHeroes.slots[j].y});
  }
  // 160 draws over the 135 free cells of the room: a generator stuck on a
  // few cells, or one that never leaves the first row, shows here.
  EXPECT_GT(cells.size(), 60u);
  std::set<int32_t> rows;
  for (const auto& p : cells) rows.insert(p.second);
  EXPECT_EQ(rows.size(), 9u);
}

TEST_F(CreatureListTest, ARespawnFindsTheOnlyFreeCellOfAFullRoom) {
  std::vector<std::string> rows(10, std::string(15, '#'));
  rows[6][11] = '.';  // cell (12, 7)
  rows[2][3] = '.';   // cell (4, 3), reserved by a walker
  Room(rows);
  At(4, 3).occupied = 1;
  respawnPerKill = 2;
  Put(cups, 1, 1);
  Kill(cups, 1);
  // Add marks nothing, so both newcomers find the same cell.
  ASSERT_EQ(cups.count, 2);
  for (int32_t j = 1; j <= 2; ++j) {
    EXPECT_EQ(cups.slots[j].x, Px(12));
    EXPECT_EQ(cups.slots[j].y, Px(7));
  }
}

TEST_F(CreatureListTest, WithNoFreeCellTheRespawnIsGivenUp) {
  Room(std::vector<std::string>(10, std::string(15, 'H')));
  At(7, 7) = TCell{-1, 0, 1, 0};  // empty, but reserved
  respawnPerKill = 4;
  for (int32_t n = 0; n < 3; ++n) Put(cakes, 2 + n, 2);
  Kill(cakes, 2);
  ASSERT_EQ(cakes.count, 2);  // no slot is counted that was not filled
  EXPECT_EQ(cakes.slots[1].x, Px(2));
  EXPECT_EQ(cakes.slots[2].x, Px(4));
}

TEST(CreatureContactDistance, SeventyTouchesSeventyOneDoesNot) {
  struct Case {
    int32_t dx, dy;
    bool touches;
  };
  const Case cases[] = {{0, 0, true},   {70, 0, true},   {0, -70, true},  {-35, 35, true},
                        {71, 0, false}, {0, 71, false},  {-36, 35, false}, {60, -11, false},
                        {60, 10, true}, {-1000000000, 1000000000, false}};
  for (const Case& c : cases)
    EXPECT_EQ(Touches(500, 500, 500 + c.dx, 500 + c.dy), c.touches) << c.dx << "," << c.dy;
}

TEST(CreaturePictures, EachKindHasItsOwnPictures) {
  auto w = std::make_unique<World>();
  EXPECT_EQ(w->Creatures(TCreatureKind::Cake).PictureOffset(), 12);
  EXPECT_EQ(w->Creatures(TCreatureKind::FakeHero).PictureOffset(), 27);
  EXPECT_EQ(w->Creatures(TCreatureKind::Cup).PictureOffset(), 16);
}

}  // namespace
