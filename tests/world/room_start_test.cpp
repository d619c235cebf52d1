// SPDX-License-Identifier: GPL-3.0-or-later
// Starting a room: the list played in order, a death reading the room again,
// the per-room state reset, and broken room files that never start.
#include <cstdio>
#include <set>
#include <string>

#include "platform/errors.h"
#include "platform/random.h"
#include "rooms/room_file.h"
#include "rooms/room_store.h"
#include "weapons/charges.h"
#include "weapons/cork.h"
#include "weapons/nets.h"
#include "world/world_fixture.h"

namespace {

class RoomStart : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    MakeGameFolder();
    Main.titleTimer.SetEnabled(true);  // games start from the title menu
  }

  // Stores the room now in the world as a room file and appends it to the list.
  static void SaveRoom(const std::string& name) {
    WriteGameFile("Kambariai/" + name, RoomFileText(Main.world));
    Main.world.roomFiles[++Main.world.roomCount] = name;
  }

  // An open room of the given width, the hero on the floor in column 2, and
  // `items` items lying at the hero's feet (taken at the first tick).
  static void MakeRoom(int32_t width, int items) {
    OpenRoom(width, 10);
    PutHero(2, 9);
    Main.world.itemCount = 0;
    for (int i = 0; i < items; ++i) AddItem(Main.world.hero.x, Main.world.hero.y, uint8_t(i));
    Main.world.Creatures(TCreatureKind::Cake).count = Main.world.Creatures(TCreatureKind::FakeHero).count = Main.world.Creatures(TCreatureKind::Cup).count = 0;
  }

  // The error boxes shown since the last ClearRecord.
  std::vector<std::string> Errors() const {
    std::vector<std::string> out;
    for (const TDialogRequest& d : h.dialogsAsked)
      if (d.kind == TDialogRequest::Error) out.push_back(d.text);
    return out;
  }

  static bool OnTitleOnly() {
    return Main.titleTimer.Enabled() && !Main.playTimer.Enabled() && !Main.editorTimer.Enabled();
  }
};

}  // namespace

TEST_F(RoomStart, RoomsArePlayedInListOrderAndTheLastShowsAllRoomsDone) {
  MakeRoom(13, 0);  // no items: complete at its first tick
  SaveRoom("Pirmas.MG");
  MakeRoom(14, 1);
  SaveRoom("Antras.MG");
  MakeRoom(15, 2);
  SaveRoom("Trečias.MG");

  Main.StartNextRoom();
  EXPECT_EQ(Main.world.roomNumber, 1);
  EXPECT_EQ(Main.world.roomWidth, 13);
  EXPECT_TRUE(Main.playTimer.Enabled());
  EXPECT_FALSE(Main.titleTimer.Enabled());

  for (int32_t room = 2; room <= 3; ++room) {
    Ticks(1);
    SCOPED_TRACE(room);
    EXPECT_EQ(Main.world.roomNumber, room);
    EXPECT_EQ(Main.world.roomWidth, 12 + room);
    EXPECT_TRUE(Main.playTimer.Enabled());
  }
  EXPECT_EQ(Main.world.itemCount, 2);
  Ticks(1);
  EXPECT_TRUE(OnTitleOnly());
  EXPECT_EQ(Main.title.shows, TTitleShows::AllRoomsDone);
  EXPECT_EQ(Main.world.roomNumber, 0);
}

TEST_F(RoomStart, ADeathWithALifeLeftReadsTheSameRoomAgain) {
  MakeRoom(13, 0);
  SaveRoom("Pirmas.MG");
  MakeRoom(20, 2);
  Main.world.items[2].x = Px(9);
  Main.world.Creatures(TCreatureKind::Cake).count = 1;
  Main.world.Creatures(TCreatureKind::Cake).slots[1].x = Px(15);
  Main.world.Creatures(TCreatureKind::Cake).slots[1].y = Px(9);
  SaveRoom("Antras.MG");
  Main.world.lives = 1;
  Main.StartNextRoom();
  Ticks(1);
  ASSERT_EQ(Main.world.roomNumber, 2);

  // Play on a little: the hero walks, an item is gone, the cake has moved.
  Hold({vk::Right});
  Ticks(20);
  Hold({});
  Main.world.items[1].taken = 1;
  Main.world.Creatures(TCreatureKind::Cake).slots[1].x = Px(17);
  ASSERT_NE(Main.world.hero.x, Px(2));

  Main.play.EndGame(false);
  EXPECT_EQ(Main.world.lives, 0);
  EXPECT_EQ(Main.world.roomNumber, 2);
  EXPECT_TRUE(Main.playTimer.Enabled());
  EXPECT_EQ(Main.world.hero.x, Px(2));
  EXPECT_EQ(Main.world.hero.y, Px(9));
  EXPECT_EQ(Main.world.collected, 0);
  EXPECT_EQ(Main.world.items[1].taken, 0);
  EXPECT_EQ(Main.world.items[2].taken, 0);
  EXPECT_EQ(Main.world.items[2].x, Px(9));
  ASSERT_EQ(Main.world.Creatures(TCreatureKind::Cake).count, 1);
  EXPECT_EQ(Main.world.Creatures(TCreatureKind::Cake).slots[1].x, Px(15));

  Main.play.EndGame(false);  // no life left: the game is over
  EXPECT_TRUE(OnTitleOnly());
  EXPECT_EQ(Main.title.shows, TTitleShows::GameOver);
}

// A weapon key of play reaches the rules in the next tick; a room that
// starts again before that tick (Backspace after the key) starts with the
// bomb, and a key after the start counts.
TEST_F(RoomStart, AWeaponKeyBeforeTheRoomStartsAgainIsForgotten) {
  MakeRoom(20, 1);
  Main.world.items[1].x = Px(9);  // away from the hero: the room goes on
  SaveRoom("Pirmas.MG");
  Main.world.lives = 2;
  Main.StartNextRoom();
  Ticks(1);
  ASSERT_TRUE(Main.playTimer.Enabled());
  ASSERT_EQ(Main.world.weapon, 0);
  const auto press = [](uint16_t key) { Main.KeyDown(key, false); };

  press(vk::Return);
  press(vk::Back);
  EXPECT_EQ(Main.world.lives, 1);
  Ticks(1);
  EXPECT_EQ(Main.world.weapon, 0);

  press(vk::Back);
  press(vk::Return);
  EXPECT_EQ(Main.world.lives, 0);
  Ticks(1);
  EXPECT_EQ(Main.world.weapon, 1);
}

TEST_F(RoomStart, EveryRoomStartsFromAClearedState) {
  MakeRoom(13, 1);
  SaveRoom("Pirmas.MG");
  Main.world.mapScale = 2;
  Main.world.paused = 1;
  Main.world.weapon = 3;
  Main.world.kills = 2;
  Main.world.collected = 5;
  Main.world.netsEarned = 4;
  Main.world.bombs.count = 3;
  Main.world.dynamites.count = 1;
  Main.world.superWeapons.count = 2;
  Main.world.nets.count = 1;
  Main.world.cork.active = 1;
  Main.StartNextRoom();
  EXPECT_EQ(Main.world.mapScale, 0);
  EXPECT_EQ(Main.world.paused, 0);
  EXPECT_EQ(Main.world.weapon, 0);
  EXPECT_EQ(Main.world.kills, 0);
  EXPECT_EQ(Main.world.collected, 0);
  EXPECT_EQ(Main.world.netsEarned, 0);
  EXPECT_EQ(Main.world.bombs.count, 0);
  EXPECT_EQ(Main.world.dynamites.count, 0);
  EXPECT_EQ(Main.world.superWeapons.count, 0);
  EXPECT_EQ(Main.world.nets.count, 0);
  EXPECT_EQ(Main.world.cork.active, 0);
}

TEST_F(RoomStart, TheHeroStartsWhereTheFileSaysAndACreatureOnTheGrid) {
  MakeRoom(13, 1);
  Main.world.hero.x = 125;
  Main.world.Creatures(TCreatureKind::Cake).count = 1;
  Main.world.Creatures(TCreatureKind::Cake).slots[1].x = 125;
  Main.world.Creatures(TCreatureKind::Cake).slots[1].y = Px(9);
  SaveRoom("Pirmas.MG");
  Main.StartNextRoom();
  EXPECT_EQ(Main.world.hero.x, 125);
  EXPECT_EQ(Main.world.Creatures(TCreatureKind::Cake).slots[1].x, 120);
}

TEST_F(RoomStart, AnEmptyListStartsNothing) {
  Main.world.mapScale = 2;
  Main.StartNextRoom();
  EXPECT_TRUE(OnTitleOnly());
  EXPECT_EQ(Main.world.roomNumber, 0);
  EXPECT_EQ(Main.world.mapScale, 0);
}

TEST_F(RoomStart, BackgroundIsChosenAmongThePictures) {
  MakeRoom(13, 1);
  SaveRoom("Pirmas.MG");
  Main.world.backgroundTilesX = Main.world.backgroundTilesY = 77;
  Main.StartNextRoom();
  EXPECT_EQ(Main.world.backgroundIndex, -1);  // no backgrounds
  EXPECT_EQ(Main.world.backgroundTilesX, 77);

  Main.Backgrounds.Add(TPicture{TSurface(200, 150), 0});
  Main.Backgrounds.Add(TPicture{TSurface(390, 600), 0});
  std::set<int32_t> chosen;
  for (int k = 0; k < 40; ++k) {
    h.now += 7;  // each start seeds from the clock
    Main.world.roomNumber = 0;
    Main.StartNextRoom();
    ASSERT_TRUE(Main.world.backgroundIndex == 0 || Main.world.backgroundIndex == 1);
    chosen.insert(Main.world.backgroundIndex);
    EXPECT_EQ(Main.world.backgroundTilesX, Main.world.backgroundIndex == 0 ? 3 : 2);
    EXPECT_EQ(Main.world.backgroundTilesY, Main.world.backgroundIndex == 0 ? 4 : 1);
  }
  EXPECT_EQ(chosen.size(), 2u);
}

TEST_F(RoomStart, StartsFromTheClockSoTheSameClockPlaysTheSameWay) {
  MakeRoom(13, 1);
  SaveRoom("Pirmas.MG");
  Main.Backgrounds.Add(TPicture{TSurface(200, 150), 0});
  std::vector<int32_t> draws[2];
  for (auto& draw : draws) {
    h.now = 5000;
    Main.world.roomNumber = 0;
    Main.StartNextRoom();
    for (int k = 0; k < 8; ++k) draw.push_back(Main.world.random.Below(1000));
  }
  EXPECT_EQ(draws[0], draws[1]);
}

TEST_F(RoomStart, ABrokenFirstRoomKeepsTheTitleAndTheNextTryStartsAtRoomOne) {
  MakeRoom(13, 1);
  SaveRoom("Pirmas.MG");
  const std::string good = ReadGameFile("Kambariai/Pirmas.MG");
  std::string broken = good;
  broken.replace(broken.find("1310"), 4, "1209");
  WriteGameFile("Kambariai/Pirmas.MG", broken);
  Main.world.roomWidth = 40;  // what an earlier room left
  Main.display.Surface.Fill(colours::Black);

  Application.Guard([] { Main.StartNextRoom(); });
  EXPECT_TRUE(OnTitleOnly());
  EXPECT_EQ(Main.world.roomNumber, 0);
  EXPECT_EQ(Main.world.roomWidth, 40);  // nothing of the broken file reached the world
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("Pirmas.MG"), std::string::npos) << Errors()[0];
  EXPECT_NE(Errors()[0].find("12 x 9"), std::string::npos) << Errors()[0];

  WriteGameFile("Kambariai/Pirmas.MG", good);
  Main.StartNextRoom();
  EXPECT_EQ(Main.world.roomNumber, 1);
  EXPECT_TRUE(Main.playTimer.Enabled());
}

TEST_F(RoomStart, ABrokenRoomAfterACompletedOneReturnsToTheMenuWithoutATick) {
  MakeRoom(13, 0);
  SaveRoom("Pirmas.MG");
  WriteGameFile("Kambariai/Antras.MG", "[kambario dydis]\r\n2010\r\n");  // cut short
  Main.world.roomFiles[++Main.world.roomCount] = "Antras.MG";
  Main.StartNextRoom();
  const int32_t heroX = Main.world.hero.x;

  Hold({vk::Right});
  Ticks(1);  // room 1 is complete at once; room 2 is broken
  EXPECT_TRUE(OnTitleOnly());
  EXPECT_EQ(Main.title.shows, TTitleShows::Menu);
  EXPECT_EQ(Main.world.roomNumber, 0);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("Antras.MG"), std::string::npos) << Errors()[0];
  EXPECT_NE(Errors()[0].find("baigiasi per anksti"), std::string::npos) << Errors()[0];
  EXPECT_EQ(Main.world.roomWidth, 13);

  Ticks(5);  // the title runs; the hero never moves again
  EXPECT_TRUE(OnTitleOnly());
  EXPECT_EQ(Main.world.hero.x, heroX + 5);
}

TEST_F(RoomStart, ARoomBrokenBeforeADeathReturnsToTheMenu) {
  MakeRoom(13, 1);
  Main.world.items[1].x = Px(10);
  SaveRoom("Pirmas.MG");
  Main.world.lives = 2;
  Main.StartNextRoom();
  std::remove(RoomPath("Pirmas.MG").c_str());  // gone while it was played

  Application.Guard([] { Main.play.EndGame(false); });
  EXPECT_TRUE(OnTitleOnly());
  EXPECT_EQ(Main.title.shows, TTitleShows::Menu);
  EXPECT_EQ(Main.world.roomNumber, 0);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("Kambariai/Pirmas.MG"), std::string::npos) << Errors()[0];
}

TEST_F(RoomStart, LosingTheLastLifeAsTheLastItemIsTakenEndsTheGame) {
  // The hero stands on the room's only item with a cake beside it: the item is
  // taken and the cake catches the hero in the same tick.
  MakeRoom(13, 1);
  Main.world.Creatures(TCreatureKind::Cake).count = 1;
  Main.world.Creatures(TCreatureKind::Cake).slots[1].x = Px(3);
  Main.world.Creatures(TCreatureKind::Cake).slots[1].y = Px(9);
  SaveRoom("Pirmas.MG");
  Main.world.lives = 0;
  Main.StartNextRoom();
  Ticks(1);
  EXPECT_TRUE(OnTitleOnly());
  EXPECT_EQ(Main.title.shows, TTitleShows::GameOver);
  EXPECT_EQ(Main.world.roomNumber, 0);
  Ticks(3);
  EXPECT_TRUE(OnTitleOnly());
}
