// SPDX-License-Identifier: GPL-3.0-or-later
// Putting charges down, their falling, their fuses and their expiry: what the
// bomb, the dynamite and the super weapon share.
#include "weapons/weapon_fixture.h"

namespace {

using ChargeTest = WeaponTest;

struct PlaceCase {
  int32_t heroX, heroY, chargeX, chargeY;
};

// Each hero position rounds to the nearest multiple of 60 on each axis, with halves going up: x
// 149 lies 29 past 120 and stays at 120, while 150 lies 30 past it and moves to 180. The same rule
// sends 29 to 0 and 30 to 60.
TEST_F(ChargeTest, PlaceRoundsToTheNearestCellAndMarksIt) {
  const PlaceCase cases[] = {
      {120, 120, 120, 120}, {149, 89, 120, 60}, {150, 90, 180, 120},
      {29, 29, 0, 0},       {30, 30, 60, 60},   {0, 0, 0, 0},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "hero at " << c.heroX << "," << c.heroY);
    // The room, the list and the sound log are reset on every case, so each placement starts on an
    // empty grid and is the only sound heard.
    Room(20, 12);
    Bombs.count = 0;
    Sounds().clear();
    Place(Bombs, c.heroX, c.heroY);
    ASSERT_EQ(Bombs.count, 1);
    EXPECT_EQ(Bombs.entries[1].x, c.chargeX);
    EXPECT_EQ(Bombs.entries[1].y, c.chargeY);
    EXPECT_EQ(Bombs.entries[1].age, 0);
    // The mark goes in column x / 60 + 1 and row y / 60 + 1, so a charge at (120, 60) marks cell
    // (3, 2).
    EXPECT_EQ(At(c.chargeX / 60 + 1, c.chargeY / 60 + 1).weaponHere, 1);
    EXPECT_EQ(Sounds(), std::vector<int32_t>{0});
  }
}

TEST_F(ChargeTest, OneChargeOfAnyKindToACell) {
  TChargeList* kinds[] = {&Bombs, &Dynamites, &SuperWeapons};
  for (TChargeList* first : kinds)
    for (TChargeList* second : kinds) {
      // Every ordered pair is tried, including two of the same kind, so a kind is refused both by
      // itself and by the other two.
      SCOPED_TRACE(::testing::Message() << int(first->kind) << " then " << int(second->kind));
      Room(20, 12);
      for (TChargeList* list : kinds) list->count = 0;
      Sounds().clear();
      Place(*first, 300, 300);
      // Both 310 and 295 round to 300 under the placement rule, so the second charge asks for the
      // first one's cell.
      Place(*second, 310, 295);  // rounds to the same cell
      EXPECT_EQ(Bombs.count + Dynamites.count + SuperWeapons.count, 1);
      EXPECT_EQ(first->count, 1);
      EXPECT_EQ(Sounds(), std::vector<int32_t>{0});  // the refusal is silent
      Place(*second, 360, 300);  // the next cell is free
      EXPECT_EQ(Bombs.count + Dynamites.count + SuperWeapons.count, 2);
    }
}

TEST_F(ChargeTest, PlaceOutsideTheGridIsRefused) {
  // Neither position lies on the 20 x 12 grid; the refusal adds nothing to the list and plays no
  // sound.
  Place(Bombs, -400, 300);
  Place(Bombs, 300, 20000);
  EXPECT_EQ(Bombs.count, 0);
  EXPECT_TRUE(Sounds().empty());
}

struct FallCase {
  const char* what;
  int32_t y;
  bool wallBelow, ladderBelow, ladderHere, wallHere, occupiedBelow;
  bool falls;
};

// Row 12 is the last row of the 20 x 12 room. y 655 gives row 10 + 1 = 11 and still falls, while
// 660 gives row 12 and stays. A wall in the charge's own cell does not hold it; only what lies
// below it, or a ladder in its own cell, does.
TEST_F(ChargeTest, CanFallLooksAtTheCellBelowTheOwnLadderAndTheLastRow) {
  // Column 6; the charge's row is y / 60 + 1.
  const FallCase cases[] = {
      {"air", 180, false, false, false, false, false, true},
      {"wall below", 180, true, false, false, false, false, false},
      {"ladder below", 180, false, true, false, false, false, false},
      {"on a ladder", 180, false, false, true, false, false, false},
      {"inside a wall", 180, false, false, false, true, false, true},
      {"a walker below does not hold it", 180, false, false, false, false, true, true},
      {"last row", 660, false, false, false, false, false, false},
      {"just above the last row", 655, false, false, false, false, false, true},
      {"part way into a cell", 185, false, false, false, false, false, true},
  };
  for (const FallCase& c : cases) {
    SCOPED_TRACE(c.what);
    Room(20, 12);
    const int32_t row = c.y / 60 + 1;
    if (c.wallBelow) Wall(6, row + 1);
    if (c.ladderBelow) Ladder(6, row + 1);
    if (c.ladderHere) Ladder(6, row);
    if (c.wallHere) Wall(6, row);
    if (c.occupiedBelow) At(6, row + 1).occupied = 1;
    EXPECT_EQ(CanFall(w, 300, c.y), c.falls);
  }
}

// After 5 ticks y is 25, which still rounds to row 1. At 30 it rounds to row 2, so the mark moves
// on that tick. The wall in row 5 starts at y 240, so the bomb stops at 180 in row 4.
TEST_F(ChargeTest, AChargeFallsFivePixelsATickAndItsMarkFollowsTheNearestCell) {
  Wall(6, 5);
  Place(Bombs, 300, 0);
  Run(Bombs, 5);
  EXPECT_EQ(Bombs.entries[1].y, 25);
  EXPECT_EQ(At(6, 1).weaponHere, 1);
  EXPECT_EQ(At(6, 2).weaponHere, 0);
  Run(Bombs, 1);
  EXPECT_EQ(Bombs.entries[1].y, 30);  // now nearer to row 2
  EXPECT_EQ(At(6, 1).weaponHere, 0);
  EXPECT_EQ(At(6, 2).weaponHere, 1);
  Run(Bombs, 40);
  EXPECT_EQ(Bombs.entries[1].y, 180);  // resting on the wall of row 5
  for (int32_t r = 1; r <= 5; ++r) EXPECT_EQ(At(6, r).weaponHere, r == 4 ? 1 : 0) << "row " << r;
}

TEST_F(ChargeTest, ChargesOnLaddersAndInTheLastRowStay) {
  Ladder(3, 2);
  Place(Bombs, 120, 60);
  Place(Dynamites, 300, 660);
  Run(Bombs, 10);
  Run(Dynamites, 10);
  EXPECT_EQ(Bombs.entries[1].y, 60);
  EXPECT_EQ(Dynamites.entries[1].y, 660);
}

// The bomb moves only on ages 1 to 49 (245 pixels) and the dynamite on ages 1 to 74 (370 pixels).
// Neither moves after its fuse ends, though both keep running longer than that.
TEST_F(ChargeTest, BombAndDynamiteStopInTheAirWhenTheFuseEnds) {
  Place(Bombs, 300, 0);
  Place(Dynamites, 600, 0);
  Run(Bombs, 60);
  Run(Dynamites, 90);
  EXPECT_EQ(Bombs.entries[1].y, 5 * 49);
  EXPECT_EQ(Dynamites.entries[1].y, 5 * 74);
}

TEST_F(ChargeTest, TheSuperWeaponKeepsFallingWhileItFires) {
  w.cameraY = 120;  // the view shows rows 3 to 12
  Place(SuperWeapons, 300, 0);
  Run(SuperWeapons, 120);
  // 120 ticks at 5 pixels give 600: the super weapon never stopped falling.
  EXPECT_EQ(SuperWeapons.entries[1].y, 600);
  EXPECT_EQ(PictureAt(300, 600), 4);  // the device over its beam
  EXPECT_EQ(PictureAt(0, 600), 5 + 120 % 2);  // the beam sank with it
}

struct LifeCase {
  TChargeList* list;
  int32_t firstFusePicture, lastFusePicture;
  uint16_t actionAge, expiryAge;
  int32_t sound, actionPicture;
  int32_t actionX;  // where the first action picture shows: a flame on the charge, a beam from column 1
};

// The fuse picture alternates with the parity of the age up to actionAge - 1. At actionAge the
// kind's one sound plays and the action picture shifts by that parity. At expiryAge nothing is
// drawn but the entry and its mark remain; they are removed one tick later.
TEST_F(ChargeTest, EachKindBlinksActsWithItsSoundAndLeavesAfterItsExpiryAge) {
  w.cameraY = 120;
  const LifeCase cases[] = {
      {&Bombs, 0, 1, 50, 70, 1, 2, 300},
      {&Dynamites, 8, 9, 75, 130, 2, 2, 300},
      {&SuperWeapons, 4, 4, 100, 140, 3, 5, 0},
  };
  for (const LifeCase& c : cases) {
    SCOPED_TRACE(int(c.list->kind));
    Room(20, 12);
    for (TChargeList* list : {&Bombs, &Dynamites, &SuperWeapons}) list->count = 0;
    Place(*c.list, 300, 660);  // in the last row, where nothing falls
    Sounds().clear();
    for (uint16_t age = 1; age < c.actionAge; ++age) {
      Run(*c.list, 1);
      ASSERT_EQ(c.list->entries[1].age, age);
      ASSERT_EQ(PictureAt(300, 660), age % 2 ? c.lastFusePicture : c.firstFusePicture) << age;
    }
    EXPECT_TRUE(Sounds().empty());
    Run(*c.list, 1);
    EXPECT_EQ(Sounds(), std::vector<int32_t>{c.sound});
    EXPECT_EQ(PictureAt(c.actionX, 660), c.actionPicture + c.actionAge % 2);
    Run(*c.list, c.expiryAge - c.actionAge - 1);
    EXPECT_EQ(c.list->entries[1].age, c.expiryAge - 1);
    EXPECT_NE(PictureAt(300, 660), -1);  // still acting on its last tick
    Run(*c.list, 1);
    EXPECT_EQ(c.list->entries[1].age, c.expiryAge);
    EXPECT_EQ(PictureAt(300, 660), -1);  // spent: nothing drawn
    EXPECT_EQ(c.list->count, 1);
    EXPECT_EQ(At(6, 12).weaponHere, 1);
    Run(*c.list, 1);
    EXPECT_EQ(c.list->count, 0);
    EXPECT_EQ(At(6, 12).weaponHere, 0);
    EXPECT_EQ(Sounds().size(), 1u);
  }
}

// The first bomb ages 1 + 1 + 68 = 70, its expiry age, and the next tick removes it. The entries
// shift down: the second bomb, placed one tick later, is now entry 1 at age 70. Two more ticks
// remove both remaining bombs in order.
TEST_F(ChargeTest, TheOldestChargeLeavesFirstAndTheOthersMoveDown) {
  Place(Bombs, 0, 660);
  Run(Bombs, 1);
  Place(Bombs, 60, 660);
  Run(Bombs, 1);
  Place(Bombs, 120, 660);
  Run(Bombs, 68);
  ASSERT_EQ(Bombs.count, 3);
  EXPECT_EQ(Bombs.entries[1].age, 70);
  Run(Bombs, 1);
  ASSERT_EQ(Bombs.count, 2);
  EXPECT_EQ(Bombs.entries[1].x, 60);
  EXPECT_EQ(Bombs.entries[1].age, 70);
  EXPECT_EQ(Bombs.entries[2].x, 120);
  EXPECT_EQ(Bombs.entries[2].age, 69);
  EXPECT_EQ(At(1, 12).weaponHere, 0);
  EXPECT_EQ(At(2, 12).weaponHere, 1);
  EXPECT_EQ(At(3, 12).weaponHere, 1);
  Run(Bombs, 2);
  EXPECT_EQ(Bombs.count, 0);
  EXPECT_EQ(At(3, 12).weaponHere, 0);
}

TEST_F(ChargeTest, AChargeIsFreedFromItsCellOnlyWhenItLeaves) {
  // While a charge lies in a cell nothing else can be put there, so one
  // bomb per cell per 71 ticks at most.
  for (int tick = 0; tick < 71; ++tick) {
    Place(Bombs, 300, 660);
    Run(Bombs, 1);
  }
  // Only the first placement succeeded. Each later one was refused while that bomb still held the
  // cell, and the bomb left during the 71st tick, after the last attempt.
  EXPECT_EQ(Bombs.count, 0);
  Place(Bombs, 300, 660);
  EXPECT_EQ(Bombs.count, 1);
}

}  // namespace
