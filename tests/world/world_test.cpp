// SPDX-License-Identifier: GPL-3.0-or-later
// The world record: a world reset for a new game is a newly made one, with
// only the settings and the room list kept; a room start and a death change
// just their part of it.
#include <gtest/gtest.h>

#include <memory>

#include "world/room_start.h"
#include "world/world.h"

namespace {

// A world deep into a game: something in every part of it.
void PlayInto(World& w) {
  w.cells[3][4] = TCell{2, 1, 1, 1};
  w.cells[255][255].occupied = 1;
  w.roomWidth = 40;
  w.roomHeight = 20;
  w.roomNumber = 2;
  w.itemCount = 3;
  w.items[2] = TItem{60, 120, 1, 1};
  w.collected = 1;
  w.cameraX = 120;
  w.cameraY = 60;
  w.mapScale = 2;
  w.paused = 1;
  w.cursorX = 5;
  w.cursorY = 6;
  w.backgroundTilesX = 2;
  w.backgroundTilesY = 3;
  w.weapon = 3;
  w.tool = 4;
  w.random.Seed(17);
  w.lives = 7;
  w.kills = 2;
  w.netsEarned = 1;
  w.backgroundIndex = 4;
  w.hero.Init(300, 240);
  w.hero.frame = 5;
  w.hero.heroPlaced = 1;
  w.Creatures(TCreatureKind::Cake).count = 2;
  w.Creatures(TCreatureKind::Cake).Add(120, 60, 1);
  w.Creatures(TCreatureKind::FakeHero).count = 1;
  w.Creatures(TCreatureKind::Cup).slots[9].netted = 1;
  w.bombs.count = 1;
  w.bombs.entries[1] = TCharge{60, 60, 12};
  w.dynamites.entries[3].age = 9;
  w.superWeapons.count = 2;
  w.cork = TCork{1, 2, 3, 2, 1};
  w.nets.count = 1;
  w.nets.x[1] = 60;
  w.events.Sound(5);
  w.events.Add(TEventKind::HeroDied);
  w.walkStop = TWalkPoint{6, 2, 1};
}

TEST(World, AWorldResetForANewGameIsANewlyMadeOneWithItsSettingsAndRoomList) {
  auto played = std::make_unique<World>();
  played->settings = TSettings{5, 2, 1, 0, 1, 1, 3};
  played->roomCount = 2;
  played->roomFiles[1] = "Pirmas.MG";
  played->roomFiles[2] = "Antras.MG";
  PlayInto(*played);
  ASSERT_FALSE(*played == *std::make_unique<World>());

  FreshWorld(*played);

  auto made = std::make_unique<World>();
  made->settings = TSettings{5, 2, 1, 0, 1, 1, 3};
  made->roomCount = 2;
  made->roomFiles[1] = "Pirmas.MG";
  made->roomFiles[2] = "Antras.MG";
  EXPECT_TRUE(*played == *made);
  EXPECT_EQ(played->Creatures(TCreatureKind::Cake).kind, TCreatureKind::Cake);
  EXPECT_EQ(played->Creatures(TCreatureKind::Cup).kind, TCreatureKind::Cup);
  EXPECT_EQ(played->superWeapons.kind, TChargeKind::SuperWeapon);
  EXPECT_EQ(played->backgroundIndex, -1);
}

TEST(World, ARoomStartClearsTheRoomsCountersAndWeaponsOnly) {
  auto w = std::make_unique<World>();
  PlayInto(*w);
  StartRoom(*w);
  EXPECT_EQ(w->kills, 0);
  EXPECT_EQ(w->netsEarned, 0);
  EXPECT_EQ(w->paused, 0);
  EXPECT_EQ(w->weapon, 0);
  EXPECT_EQ(w->tool, 4);  // the editor's tool is no part of a room start
  EXPECT_EQ(w->collected, 0);
  EXPECT_EQ(w->mapScale, 0);
  EXPECT_EQ(w->bombs.count + w->dynamites.count + w->superWeapons.count + w->nets.count, 0);
  EXPECT_EQ(w->cork.active, 0);
  // The room itself is the reader's or the generator's to replace.
  EXPECT_EQ(w->lives, 7);
  EXPECT_EQ(w->roomNumber, 2);
  EXPECT_EQ(w->Creatures(TCreatureKind::Cake).count, 2);
}

TEST(World, ADeathTakesALifeAndStepsTheRoomBackOrEndsTheGame) {
  auto made = std::make_unique<World>();
  World& w = *made;
  w.lives = 1;
  w.roomNumber = 3;
  EXPECT_TRUE(LoseLife(w));
  EXPECT_EQ(w.lives, 0);
  EXPECT_EQ(w.roomNumber, 2);
  EXPECT_FALSE(w.events.Has(TEventKind::GameOver));
  EXPECT_FALSE(LoseLife(w));
  EXPECT_EQ(w.lives, 0);
  EXPECT_EQ(w.roomNumber, 2);
  EXPECT_TRUE(w.events.Has(TEventKind::GameOver));
}

}  // namespace

// The room list holds only the names put in it, read from 1 as before: a
// name past them reads empty, one written past them is made room for, and
// equal lists are equal however far they were read.
TEST(World, TheRoomListHoldsOnlyItsNames) {
  auto w = std::make_unique<World>();
  EXPECT_LE(w->roomFiles.Held(), 1u);
  w->roomFiles[1] = "Pirmas.MG";
  w->roomFiles[3] = "Trečias.MG";
  EXPECT_EQ(w->roomFiles.Held(), 4u);
  const World& seen = *w;
  EXPECT_EQ(seen.roomFiles[2], "");
  EXPECT_EQ(seen.roomFiles[3], "Trečias.MG");
  EXPECT_EQ(seen.roomFiles[kMaxRoomFiles], "");
  EXPECT_EQ(w->roomFiles.Held(), 4u) << "reading past the names keeps the list as it is";

  auto other = std::make_unique<World>();
  other->roomFiles[1] = "Pirmas.MG";
  other->roomFiles[3] = "Trečias.MG";
  other->roomFiles[9] = "";
  EXPECT_TRUE(w->roomFiles == other->roomFiles);
  other->roomFiles[9] = "Devintas.MG";
  EXPECT_FALSE(w->roomFiles == other->roomFiles);
  EXPECT_FALSE(other->roomFiles == w->roomFiles);
}
