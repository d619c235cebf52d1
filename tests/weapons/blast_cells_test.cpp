// SPDX-License-Identifier: GPL-3.0-or-later
// What blasts and beams do to the cells they cover: reservations swept away,
// flames and beams shown only where a cell is open.
#include <cstdlib>
#include <cstring>
#include <utility>

#include "weapons/weapon_fixture.h"

namespace {

class BlastCellsTest : public WeaponTest {
 protected:
  void MarkAllOccupied() {
    for (auto& column : w.cells)
      for (TCell& cell : column) cell.occupied = 1;
  }

  // Runs a charge list until its first entry has just reached `age`.
  void RunTo(TChargeList& list, uint16_t age) {
    list.entries[1].age = uint16_t(age - 1);
    Run(list, 1);
  }
};

TEST_F(BlastCellsTest, BombClearsItsFourCellsAndFlamesOnlyTheOpenOnes) {
  // Bomb in cell (6, 6); a wall to its left, a ladder to its right.
  Wall(5, 6);
  Ladder(7, 6);
  Wall(6, 7);  // something to stand on
  MarkAllOccupied();
  Place(Bombs, 300, 300);
  RunTo(Bombs, 51);
  for (auto [c, r] : {std::pair{5, 6}, {6, 6}, {7, 6}, {6, 5}})
    EXPECT_EQ(At(c, r).occupied, 0) << c << "," << r;
  for (auto [c, r] : {std::pair{6, 7}, {5, 5}, {7, 5}, {4, 6}, {8, 6}, {6, 4}})
    EXPECT_EQ(At(c, r).occupied, 1) << c << "," << r;
  EXPECT_EQ(PictureAt(300, 300), 3);   // the bomb's own cell, age 51
  EXPECT_EQ(PictureAt(240, 300), -1);  // the wall shows no flame
  EXPECT_EQ(PictureAt(360, 300), 3);   // the ladder does
  EXPECT_EQ(PictureAt(300, 240), 3);
  EXPECT_EQ(PictureAt(300, 360), -1);  // never below
  RunTo(Bombs, 52);
  EXPECT_EQ(PictureAt(300, 300), 2);
}

TEST_F(BlastCellsTest, DynamiteClearsItsThirteenCellsAndFlamesPastWalls) {
  Wall(6, 7);
  Wall(5, 6);   // in the pattern, between the dynamite and (4, 6)
  Block(6, 4, 2);
  MarkAllOccupied();
  Place(Dynamites, 300, 300);
  RunTo(Dynamites, 75);
  int32_t cleared = 0;
  for (int32_t c = 1; c <= 11; ++c)
    for (int32_t r = 1; r <= 11; ++r) {
      const int32_t reach = std::abs(c - 6) + std::abs(r - 6);
      EXPECT_EQ(At(c, r).occupied, reach <= 2 ? 0 : 1) << c << "," << r;
      cleared += At(c, r).occupied == 0;
    }
  EXPECT_EQ(cleared, 13);
  EXPECT_EQ(PictureAt(300, 300), 3);
  EXPECT_EQ(PictureAt(240, 300), -1);  // wall
  EXPECT_EQ(PictureAt(180, 300), 3);   // beyond the wall
  EXPECT_EQ(PictureAt(300, 360), -1);  // wall below
  EXPECT_EQ(PictureAt(300, 420), 3);   // two below, past it
  EXPECT_EQ(PictureAt(300, 180), -1);  // brick wall two above
  EXPECT_EQ(PictureAt(360, 360), 3);
  EXPECT_EQ(PictureAt(420, 360), -1);  // (2, 1) is not in the pattern
  EXPECT_EQ(PictureAt(420, 300), 3);
}

TEST_F(BlastCellsTest, DynamiteInTheRoomsCornerLeavesTheGridsSurroundingsAlone) {
  // The pattern of a dynamite in cell (1, 1) reaches column -1 and row -1,
  // which the grid does not have. Column -1 would lie in memory before the
  // grid, and row -1 of column 1 would be the last row of column 0.
  At(0, kGridSize - 1).occupied = 1;
  const size_t before = reinterpret_cast<const unsigned char*>(w.cells) -
                        reinterpret_cast<const unsigned char*>(guarded.get());
  ASSERT_GE(before, 2 * kGridSize * sizeof(TCell));  // column -1 and more lie inside
  std::vector<unsigned char> snapshot(before);
  std::memcpy(snapshot.data(), reinterpret_cast<const void*>(guarded.get()), before);
  MarkAllOccupied();
  At(0, kGridSize - 1).occupied = 1;
  Place(Dynamites, 0, 0);
  Dynamites.entries[1].age = 74;
  Run(Dynamites, 55);
  EXPECT_EQ(At(0, kGridSize - 1).occupied, 1);
  EXPECT_EQ(std::memcmp(snapshot.data(), reinterpret_cast<const void*>(guarded.get()), before), 0);
  for (auto [c, r] : {std::pair{1, 1}, {0, 1}, {1, 0}, {2, 1}, {3, 1}, {1, 2}, {1, 3}, {2, 2}, {2, 0}, {0, 2}})
    EXPECT_EQ(At(c, r).occupied, 0) << c << "," << r;
  EXPECT_EQ(PictureAt(60, 60), 2 + 129 % 2);
}

TEST_F(BlastCellsTest, LaserCrossesTheRowClearingOnlyOpenCells) {
  Wall(6, 7);
  Wall(2, 6);
  Block(15, 6, 1);
  Ladder(10, 6);
  MarkAllOccupied();
  Place(SuperWeapons, 300, 300);
  RunTo(SuperWeapons, 101);
  for (int32_t c = 0; c <= 21; ++c) {
    const bool beam = c >= 1 && c <= 20 && c != 2 && c != 15;
    EXPECT_EQ(At(c, 6).occupied, beam ? 0 : 1) << "column " << c;
    if (c >= 1 && c <= 13) {
      EXPECT_EQ(PictureAt((c - 1) * 60, 300), c == 6 ? 4 : beam ? 6 : -1) << c;
    }
  }
  EXPECT_EQ(At(6, 5).occupied, 1);
  EXPECT_EQ(At(6, 7).occupied, 1);
}

TEST_F(BlastCellsTest, PicturesAreDrawnThroughTheCamera) {
  w.cameraX = 120;
  w.cameraY = 60;
  Wall(6, 7);
  Place(Bombs, 300, 300);
  Run(Bombs, 1);
  EXPECT_EQ(screen.Pixel(180, 240), PictureColour(1));
  EXPECT_EQ(screen.Pixel(239, 299), PictureColour(1));
  EXPECT_EQ(screen.Pixel(240, 300), kNothingDrawn);
  EXPECT_EQ(screen.Pixel(179, 240), kNothingDrawn);
}

}  // namespace
