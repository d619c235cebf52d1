// SPDX-License-Identifier: GPL-3.0-or-later
// The play screen's tick acts on a death once, however many things reach the
// hero in it: the room starts again and its creatures have the rest of the tick.
#include <string>
#include <vector>

#include "creatures/creature_list.h"
#include "weapons/charges.h"
#include "world/world_fixture.h"

namespace {

class PlayTick : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    OpenRoom(15, 10);
  }

  static TCreature& Put(TCreatureList& list, int32_t column, int32_t row) {
    ++list.count;
    list.Add(Px(column), Px(row), list.count);
    return list.slots[list.count];
  }
};

// A room of 15 x 10 with a floor: the hero starts at column 2 and a cake
// stands at column 12, far from it.
std::string SafeRoomFile() {
  std::string f = "[kambario dydis]\r\n1510\r\n";
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 15; ++c) f += "f  ";
    f += "\r\n";
  }
  for (int c = 1; c <= 15; ++c) f += "t 0";
  f += "\r\n[zmones]\r\n  60 480\r\n[tortai]\r\n1\r\n 660 480\r\n[kazkas]\r\n0\r\n";
  f += "[puodukai]\r\n0\r\n[deimantai]\r\n1\r\n 780 480 0\r\n";
  return f;
}

TEST_F(PlayTick, ABlastAndTwoCreaturesReachingTheHeroInOneTickCostOneLife) {
  MakeGameFolder();
  WriteGameFile("Kambariai/ramu.MG", SafeRoomFile());
  Main.world.roomFiles[1] = "ramu.MG";
  Main.world.roomCount = 1;
  Main.world.roomNumber = 1;
  Main.world.lives = 5;
  Main.playTimer.SetEnabled(true);
  AddItem(Px(1), Px(1));
  PutHero(7, 9);
  Place(Main.world, Main.world.bombs, Px(6), Px(9));
  Main.world.bombs.entries[1].age = 49;
  // Out of the blast, both in reach of the hero.
  Put(Main.world.Creatures(TCreatureKind::Cake), 8, 9).step = 3;
  Put(Main.world.Creatures(TCreatureKind::FakeHero), 8, 9).step = 3;
  Main.world.events.Clear();

  Main.play.Tick();

  EXPECT_EQ(Main.world.lives, 4);
  EXPECT_TRUE(Main.playTimer.Enabled());
  // The room as its file has it, its cake given the rest of the tick.
  EXPECT_EQ(Main.world.hero.x, 60);
  ASSERT_EQ(Main.world.Creatures(TCreatureKind::Cake).count, 1);
  EXPECT_EQ(Main.world.Creatures(TCreatureKind::Cake).slots[1].y, 480);
  EXPECT_EQ(Main.world.Creatures(TCreatureKind::FakeHero).count, 0);
  EXPECT_EQ(Main.world.bombs.count, 0);
  EXPECT_TRUE(Main.world.events.list.empty());
  EXPECT_EQ(h.soundsPlayed, std::vector<int32_t>{1});
}

}  // namespace
