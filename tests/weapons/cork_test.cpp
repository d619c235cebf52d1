// SPDX-License-Identifier: GPL-3.0-or-later
// The cork: firing, its flight and where it ends, and what it knocks out.
#include "weapons/weapon_fixture.h"

namespace {

class CorkTest : public WeaponTest {
 protected:
  void SetUp() override {
    WeaponTest::SetUp();
    corkAllowed = 1;
  }
  // Updates the cork n times on a clean back surface.
  void Fly(int n) {
    for (int i = 0; i < n; ++i) {
      screen.Fill(kNothingDrawn);
      Update(Cork);
    }
  }
};

TEST_F(CorkTest, TheWindowReachesFrom39LeftTo79RightAnd29UpOrDown) {
  struct Case {
    int32_t x, y;
    bool hit;
  };
  const Case cases[] = {
      {261, 300, true},  {260, 300, false}, {379, 300, true}, {380, 300, false},
      {300, 329, true},  {300, 330, false}, {300, 271, true}, {300, 270, false},
      {379, 329, true},  {261, 271, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "creature at " << c.x << "," << c.y);
    cakes.count = 0;
    Put(cakes, c.x, c.y);
    w.kills = 0;
    Cork.x = 300;
    Cork.y = 300;
    HitCreatures(Cork);
    EXPECT_EQ(cakes.count, c.hit ? 0 : 1);
    EXPECT_EQ(w.kills, c.hit ? 1 : 0);
  }
}

TEST_F(CorkTest, FiringNeedsTheSettingAMovingHeroAndNoCorkInFlight) {
  corkAllowed = 0;
  Fire(Cork, 300, 300, 2);
  EXPECT_EQ(Cork.active, 0);
  corkAllowed = 1;
  Fire(Cork, 300, 300, 0);  // standing still
  EXPECT_EQ(Cork.active, 0);
  EXPECT_TRUE(Sounds().empty());
  Fire(Cork, 300, 300, 1);
  EXPECT_EQ(Cork.active, 1);
  EXPECT_EQ(Cork.x, 300);
  EXPECT_EQ(Cork.y, 300);
  EXPECT_EQ(Cork.direction, 1);
  EXPECT_EQ(Cork.age, 0);
  EXPECT_EQ(Sounds(), std::vector<int32_t>{4});
  Fly(3);
  Fire(Cork, 600, 300, 2);  // the first is still flying
  EXPECT_EQ(Cork.x, 300 - 24);
  EXPECT_EQ(Cork.direction, 1);
  EXPECT_EQ(Sounds().size(), 1u);
}

TEST_F(CorkTest, WithTheSettingOffAFlyingCorkStandsStill) {
  Fire(Cork, 300, 300, 2);
  Fly(2);
  corkAllowed = 0;
  Fly(5);
  EXPECT_EQ(Cork.x, 316);
  EXPECT_EQ(Cork.active, 1);
  EXPECT_EQ(PictureAt(316 + 22, 303), -1);
}

struct FlightCase {
  const char* what;
  int32_t x, y;
  uint8_t direction;
  int32_t wallColumn, wallRow;
  int32_t steps;       // the step that reaches the wall
  int32_t endX, endY;  // the position of that step
};

TEST_F(CorkTest, AFlightEndsInTheStepThatReachesAWall) {
  const FlightCase cases[] = {
      {"right", 0, 300, 2, 6, 6, 35, 280, 300},
      {"left", 600, 300, 1, 3, 6, 56, 152, 300},
      {"up", 300, 600, 3, 6, 3, 54, 300, 168},
      {"down", 300, 0, 4, 6, 8, 52, 300, 416},
  };
  for (const FlightCase& c : cases) {
    SCOPED_TRACE(c.what);
    for (int32_t tile : {0, 1, 2}) {
      Room(20, 12);
      Cork = TCork{};
      Block(c.wallColumn, c.wallRow, tile);
      Fire(Cork, c.x, c.y, c.direction);
      Fly(c.steps - 1);
      ASSERT_EQ(Cork.active, 1) << "tile " << tile;
      EXPECT_EQ(PictureAt(Cork.x + 22, Cork.y + 3), 7);
      Fly(1);
      EXPECT_EQ(Cork.active, 0) << "tile " << tile;
      EXPECT_EQ(Cork.x, c.endX);
      EXPECT_EQ(Cork.y, c.endY);
      EXPECT_EQ(PictureAt(Cork.x + 22, Cork.y + 3), -1);  // the last step is not drawn
    }
  }
}

TEST_F(CorkTest, OnlyTheTileDecidesWhatStopsACork) {
  // A ladder lets it through; an erased cell that still carries a wall's
  // picture number stops it, solid or not.
  Ladder(3, 6);
  At(8, 6).tile = 1;
  Fire(Cork, 0, 300, 2);
  Fly(49);
  EXPECT_EQ(Cork.active, 1);
  Fly(1);
  EXPECT_EQ(Cork.active, 0);
  EXPECT_EQ(Cork.x, 400);  // (400 + 20) / 60 + 1 = 8
}

TEST_F(CorkTest, FiredLeftFromTheRoomsEdgeItIsDrawnToMinus72AndEndsAtMinus80) {
  Fire(Cork, 0, 300, 1);
  Fly(9);
  ASSERT_EQ(Cork.active, 1);
  EXPECT_EQ(Cork.x, -72);
  // Its picture, at -50 on the screen, shows its last ten columns.
  EXPECT_EQ(screen.Pixel(9, 330), PictureColour(7));
  EXPECT_EQ(screen.Pixel(10, 330), kNothingDrawn);
  Fly(1);
  EXPECT_EQ(Cork.active, 0);
  EXPECT_EQ(Cork.x, -80);
  EXPECT_EQ(screen.Pixel(9, 330), kNothingDrawn);
}

TEST_F(CorkTest, AnOpenFlightIsDrawn101StepsAndMovesOnceMoreAsItEnds) {
  w.cameraX = 600;
  Fire(Cork, 0, 300, 2);
  Fly(101);
  ASSERT_EQ(Cork.active, 1);
  EXPECT_EQ(Cork.age, 101);
  EXPECT_EQ(Cork.x, 808);
  EXPECT_EQ(PictureAt(830, 303), 7);
  At(14, 6).occupied = 1;
  Fly(1);
  EXPECT_EQ(Cork.active, 0);
  EXPECT_EQ(Cork.x, 816);
  EXPECT_EQ(At(14, 6).occupied, 0);  // (816 + 20) / 60 + 1
  EXPECT_EQ(PictureAt(838, 303), -1);
  Fire(Cork, 0, 300, 2);  // a new one may go now
  EXPECT_EQ(Cork.active, 1);
}

TEST_F(CorkTest, ItClearsReservationsOnItsWayAndStopsShortOfTheWall) {
  for (int32_t c = 1; c <= 7; ++c) At(c, 6).occupied = 1;
  Wall(6, 6);
  Fire(Cork, 0, 300, 2);
  Fly(40);
  for (int32_t c = 1; c <= 5; ++c) EXPECT_EQ(At(c, 6).occupied, 0) << c;
  EXPECT_EQ(At(6, 6).occupied, 1);
  EXPECT_EQ(At(7, 6).occupied, 1);
}

TEST_F(CorkTest, ItKnocksOutEveryFreeCreatureOnItsWayAndPassesNettedOnes) {
  Put(cakes, 180, 300);
  Put(fakeHeroes, 420, 310);
  Put(cups, 600, 300).netted = 1;
  Put(cups, 780, 290);
  Put(cakes, 300, 360);  // a row lower
  hero.x = 540;
  hero.y = 300;
  w.lives = 0;
  Fire(Cork, 0, 300, 2);
  Fly(110);
  EXPECT_EQ(w.kills, 3);
  ASSERT_EQ(cakes.count, 1);
  EXPECT_EQ(cakes.slots[1].y, 360);
  EXPECT_EQ(fakeHeroes.count, 0);
  ASSERT_EQ(cups.count, 1);
  EXPECT_EQ(cups.slots[1].netted, 1);
  EXPECT_FALSE(GameOver());  // the hero in its path is never harmed
}

}  // namespace
