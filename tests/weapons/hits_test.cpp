// SPDX-License-Identifier: GPL-3.0-or-later
// Who a blast or a laser reaches: the hit tests at their pixel boundaries and
// the passes over the three creature lists and the hero.
#include <string>

#include "weapons/weapon_fixture.h"

namespace {

struct HitCase {
  int32_t x, y;  // the other position; the charge lies at (300, 300)
  bool hit;
};

void ExpectHits(bool (*test)(int32_t, int32_t, int32_t, int32_t), std::initializer_list<HitCase> cases) {
  for (const HitCase& c : cases)
    EXPECT_EQ(test(300, 300, c.x, c.y), c.hit) << "other at " << c.x << "," << c.y;
}

TEST(HitTests, BombBlastReachesItsOwnRowBandAndOneCellAbove) {
  ExpectHits(InBombBlast, {
      {400, 300, true},   // 100 pixels right
      {200, 300, true},   // 100 pixels left
      {419, 300, true},  {420, 300, false},
      {181, 300, true},  {180, 300, false},
      {300, 359, true},  {300, 360, false},  // nothing below the row band
      {350, 230, true},   // 70 above and 50 aside
      {300, 181, true},  {300, 180, false},
      {360, 240, false},  // one cell right and one up is not in the pattern
      {359, 241, true},  {241, 241, true},  // within 59 both ways: the bomb's own cell
      {290, 200, true},  {240, 200, false},
  });
}

TEST(HitTests, DynamiteBlastReachesThirteenCells) {
  ExpectHits(InDynamiteBlast, {
      {430, 300, true},  {430, 330, true},  {430, 360, false},
      {370, 370, true},  {300, 150, true},  {300, 120, false},
      {170, 300, true},  {180, 360, false},  // (-2, 1) lies outside
      {300, 479, true},  {300, 480, false},
      {241, 241, true},  {241, 181, true},  {181, 181, true},  {180, 240, false},
  });
}

TEST(HitTests, LaserReachesTheWholeRowBandWhateverTheDistance) {
  ExpectHits(InLaserRow, {
      {5000, 359, true}, {-5000, 300, true}, {300, 360, false},
      {0, 241, true},    {0, 240, false},
  });
}

using HitFrameTest = WeaponTest;

// Sets a bomb at (300, 600) one tick before its blast.
void BombAboutToBlast(HitFrameTest& t) {
  t.Place(t.w.bombs, 300, 600);
  t.w.bombs.entries[1].age = 49;
}

struct ListCase {
  const char* what;
  std::vector<bool> inBlast;        // the creatures of the list, in slot order
  std::vector<int32_t> survivors;   // slots (1-based, before the blast) left alive
};

TEST_F(HitFrameTest, APassKillsWhatItFindsAtEachIndexAsTheListShrinks) {
  // A kill moves the later creatures down one place; the pass goes on with
  // the next index, so the creature that moved down waits for the next tick.
  const ListCase cases[] = {
      {"one in reach", {true}, {}},
      {"none in reach", {false, false}, {1, 2}},
      {"in, out, in", {true, false, true}, {2}},
      {"in, in", {true, true}, {2}},
      {"in, in, in", {true, true, true}, {2}},
      {"out, in, in", {false, true, true}, {1, 3}},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.what);
    for (TCreatureList* list : {&cakes, &fakeHeroes, &cups}) {
      list->count = 0;
      // Creature k stands at x = 240 + k (in the blast) or 900 + k (out of it).
      for (size_t k = 0; k < c.inBlast.size(); ++k)
        Put(*list, (c.inBlast[k] ? 240 : 900) + int32_t(k) + 1, 600);
    }
    Bombs.count = 0;
    Room(20, 12);
    w.kills = 0;
    BombAboutToBlast(*this);
    Update(Bombs);
    const size_t killed = c.inBlast.size() - c.survivors.size();
    EXPECT_EQ(w.kills, 3 * killed);
    for (TCreatureList* list : {&cakes, &fakeHeroes, &cups}) {
      ASSERT_EQ(list->count, c.survivors.size());
      for (size_t s = 0; s < c.survivors.size(); ++s)
        EXPECT_EQ(list->slots[s + 1].x % 10, c.survivors[s]);
    }
  }
}

TEST_F(HitFrameTest, ACreatureBornInTheBlastIsHitOnTheNextTick) {
  // The only free cell of the room is the bomb's own: the creature that
  // comes back for the one killed is put there, after the pass's count.
  for (int32_t c = 1; c <= 20; ++c)
    for (int32_t r = 1; r <= 12; ++r)
      if (c != 6 || r != 11) Wall(c, r);
  respawnPerKill = 1;
  Put(cakes, 300, 600);
  BombAboutToBlast(*this);
  Update(Bombs);
  EXPECT_EQ(w.kills, 1);
  ASSERT_EQ(cakes.count, 1);
  EXPECT_EQ(cakes.slots[1].x, 300);
  EXPECT_EQ(cakes.slots[1].y, 600);
  Update(Bombs);
  EXPECT_EQ(w.kills, 2);
  EXPECT_EQ(cakes.count, 1);
}

TEST_F(HitFrameTest, ANettedCreatureIsBlownUpLikeAnyOther) {
  Put(fakeHeroes, 300, 600).netted = 1;
  BombAboutToBlast(*this);
  Update(Bombs);
  EXPECT_EQ(fakeHeroes.count, 0);
  EXPECT_EQ(w.kills, 1);
}

struct HeroCase {
  const char* what;
  TChargeList* list;
  int32_t heroX, heroY;  // the charge lies at (300, 600)
  bool dies;
};

TEST_F(HitFrameTest, AHeroInReachOfABlastOrBeamLosesTheGame) {
  const HeroCase cases[] = {
      {"next to a bomb", &Bombs, 360, 600, true},
      {"below a bomb", &Bombs, 300, 660, false},
      {"two cells beside a dynamite", &Dynamites, 180, 600, true},
      {"two up and one beside a dynamite", &Dynamites, 360, 480, false},
      {"at the far end of a laser's row", &SuperWeapons, 1140, 630, true},
      {"a row above a laser", &SuperWeapons, 300, 540, false},
  };
  for (const HeroCase& c : cases) {
    SCOPED_TRACE(c.what);
    ResetWorld();
    Room(20, 12);
    w.lives = 0;  // the last life: a death ends the game
    hero.x = c.heroX;
    hero.y = c.heroY;
    Place(*c.list, 300, 600);
    c.list->entries[1].age = ExpiryAge(*c.list) - 2;
    Update(*c.list);
    EXPECT_EQ(GameOver(), c.dies);
  }
}

TEST_F(HitFrameTest, AHeroKilledWithALifeLeftRestartsTheRoomAndNoOtherChargeSteps) {
  // A 13 x 10 room with a floor, the hero at (600, 480) and one item.
  std::string room = "[kambario dydis]\r\n1310\r\n";
  for (int32_t r = 1; r <= 10; ++r) {
    for (int32_t c = 1; c <= 13; ++c) room += r == 10 ? "t 0" : "f  ";
    room += "\r\n";
  }
  room += "[zmones]\r\n 600 480\r\n[tortai]\r\n0\r\n[kazkas]\r\n0\r\n[puodukai]\r\n0\r\n";
  room += "[deimantai]\r\n1\r\n 720   00\r\n";
  roomFile = room;
  roomName = "Sprogimas.MG";
  w.roomFiles[1] = "Sprogimas.MG";
  w.roomCount = 1;
  w.roomNumber = 1;
  w.lives = 1;
  w.roomWidth = 13;
  w.roomHeight = 10;
  hero.x = 180;
  hero.y = 480;
  Place(Bombs, 120, 480);
  Bombs.entries[1].age = 49;
  Place(Bombs, 360, 480);
  Bombs.entries[2].age = 30;
  Update(Bombs);
  EXPECT_EQ(w.lives, 0);
  EXPECT_EQ(w.roomNumber, 1);
  EXPECT_EQ(hero.x, 600);
  EXPECT_EQ(Bombs.count, 0);
  EXPECT_EQ(Bombs.entries[2].age, 30);  // the second bomb took no step
  // The first bomb's step ran to its end on the new room: flames and all.
  EXPECT_EQ(PictureAt(120, 480), 2);
  EXPECT_EQ(PictureAt(60, 480), 2);
}

TEST_F(HitFrameTest, NoHitsDuringTheFuse) {
  Wall(6, 12);
  Put(cakes, 300, 600);
  hero.x = 360;
  hero.y = 600;
  Place(Bombs, 300, 600);
  Run(Bombs, 49);
  EXPECT_EQ(cakes.count, 1);
  EXPECT_EQ(w.kills, 0);
  EXPECT_FALSE(GameOver());
  Run(Bombs, 1);
  EXPECT_EQ(cakes.count, 0);
  EXPECT_EQ(w.kills, 1);
}

}  // namespace
