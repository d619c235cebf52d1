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
  w.tortai.count = 2;
  w.tortai.Add(120, 60, 1);
  w.kazkas.count = 1;
  w.puodukai.slots[9].netted = 1;
  w.Bombs.count = 1;
  w.Bombs.entries[1] = TCharge{60, 60, 12};
  w.Dynamites.entries[3].age = 9;
  w.SuperWeapons.count = 2;
  w.Cork = TCork{1, 2, 3, 2, 1};
  w.Nets.count = 1;
  w.Nets.x[1] = 60;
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
  EXPECT_EQ(played->tortai.kind, TCreatureKind::Cake);
  EXPECT_EQ(played->puodukai.kind, TCreatureKind::Cup);
  EXPECT_EQ(played->SuperWeapons.kind, TChargeKind::SuperWeapon);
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
  EXPECT_EQ(w->Bombs.count + w->Dynamites.count + w->SuperWeapons.count + w->Nets.count, 0);
  EXPECT_EQ(w->Cork.active, 0);
  // The room itself is the reader's or the generator's to replace.
  EXPECT_EQ(w->lives, 7);
  EXPECT_EQ(w->roomNumber, 2);
  EXPECT_EQ(w->tortai.count, 2);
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
