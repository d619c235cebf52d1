// SPDX-License-Identifier: GPL-3.0-or-later
// Long runs of the play screen's real tick with every weapon fired again and again by
// random input: whatever the player does, the weapon lists stay within their
// capacities and every charge and net stays inside the room.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "platform/sound_list.h"
#include "shell/main_form.h"
#include "support/test_support.h"

namespace {

// A room of 30 x 15 with three floors joined by ladders, walls of all kinds,
// and four creatures of each kind. Its one item lies walled in, so the room is
// never completed and every death reads it again.
std::string SoakRoom() {
  const int32_t w = 30, h = 15;
  auto solid = [](int32_t c, int32_t r) -> int32_t {  // the tile, -1 for none
    if (r == 15) return 0;
    if ((r == 5 || r == 10) && c % 9 != 4) return (c / 7) % 3;
    if ((c == 8 || c == 20) && r >= 5 && r <= 14) return 3;     // ladders
    if (r == 13 && c == 15) return 1;                           // a wall to walk into
    if ((c == 28 || c == 30) && r == 2) return 2;               // the item's walls
    if (c == 29 && (r == 1 || r == 3)) return 2;
    return -1;
  };
  std::ostringstream s;
  s << "[kambario dydis]\r\n" << w << h << "\r\n";
  for (int32_t r = 1; r <= h; ++r) {
    for (int32_t c = 1; c <= w; ++c) {
      const int32_t t = solid(c, r);
      s << (t < 0 ? std::string("f  ") : "t " + std::to_string(t));
    }
    s << "\r\n";
  }
  s << "[zmones]\r\n" << " 600 780\r\n";
  for (const char* section : {"[tortai]", "[kazkas]", "[puodukai]"}) {
    s << section << "\r\n4\r\n";
    for (int32_t i = 0; i < 4; ++i) {
      const int32_t x = (i * 7 + 1) * 60, y = (i % 3) * 300 + 180;
      char line[16];
      std::snprintf(line, sizeof line, "%4d%4d", x, y);
      s << line << "\r\n";
    }
  }
  s << "[deimantai]\r\n1\r\n1680  600\r\n";
  return s.str();
}

// The colour WeaponPictures picture i is painted in.
constexpr TColor16 PictureColour(int32_t i) { return TColor16(0x0841 * (i + 1)); }

class SoakTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWorld();
    Headless();
    Main.soundOut.Initialize();
    TSoundList sounds;
    for (int i = 0; i < 6; ++i) sounds.Add(TWave{});
    Main.soundOut.Load(sounds);
    Main.WeaponPictures.Clear();
    for (int32_t i = 0; i < 12; ++i) {
      TPicture p;
      p.image = TSurface(kBlock, kBlock, PictureColour(i));
      p.transparent = colours::White;
      Main.WeaponPictures.Add(p);
    }
    Main.display.Surface.Fill(colours::Black);
    Main.world.roomWidth = 20;
    Main.world.roomHeight = 12;
    for (auto& column : Main.world.cells)
      for (TCell& cell : column) cell = TCell{-1, 0, 0, 0};
    Main.world.hero.x = Main.world.hero.y = -100000;
    Main.world.lives = 0;
  }

  // Plays `ticks` game ticks with random keys held, the fire input held most
  // of the time and the weapon changed now and then, checking the weapons
  // after every tick. With `plentyOfNets` the player always has 40 nets
  // earned, as after a long killing spree, and lays only nets, so the net
  // list fills up.
  void Play(uint32_t seed, int ticks, bool plentyOfNets) {
    std::mt19937 rng(seed);
    THeadlessPlatform& h = Headless();
    for (int tick = 0; tick < ticks; ++tick) {
      if (tick % 40 == 0) {
        h.held.clear();
        for (uint16_t key : {vk::Left, vk::Right, vk::Up, vk::Down})
          if (rng() % 3 == 0) h.held.insert(key);
        // With nets to spare, the player lays nothing else.
        Main.world.weapon = plentyOfNets ? 4 : int32_t(rng() % 5);
      }
      if (rng() % 10 < 8)
        h.held.insert(vk::Space);
      else
        h.held.erase(vk::Space);
      Main.world.lives = 200;  // never game over: every death starts the room again
      if (plentyOfNets) Main.world.netsEarned = 40;
      h.now += 40;
      Main.play.Tick();
      if (tick % 100 == 0) h.ClearRecord();
      ASSERT_NO_FATAL_FAILURE(CheckWeapons()) << "seed " << seed << ", tick " << tick;
    }
  }

  static void CheckWeapons() {
    ASSERT_LE(Main.world.bombs.count, 71);
    ASSERT_LE(Main.world.dynamites.count, 131);
    ASSERT_LE(Main.world.superWeapons.count, 141);
    ASSERT_LE(Main.world.nets.count, TNetList::kCapacity);
    const int32_t right = Main.world.roomWidth * kBlock, bottom = Main.world.roomHeight * kBlock;
    for (TChargeList* list : {&Main.world.bombs, &Main.world.dynamites, &Main.world.superWeapons})
      for (int32_t i = 1; i <= list->count; ++i) {
        const TCharge& c = list->entries[i];
        ASSERT_TRUE(c.x >= 0 && c.x < right && c.y >= 0 && c.y < bottom)
            << "charge at " << c.x << "," << c.y;
      }
    // Entry 0 of every list is never used; a list that ran past its end
    // would write there first.
    for (TChargeList* list : {&Main.world.bombs, &Main.world.dynamites, &Main.world.superWeapons})
      ASSERT_TRUE(list->entries[0].x == 0 && list->entries[0].y == 0 && list->entries[0].age == 0);
    ASSERT_TRUE(Main.world.nets.x[0] == 0 && Main.world.nets.y[0] == 0 && Main.world.nets.holding[0] == 0);
    for (int32_t k = 1; k <= Main.world.nets.count; ++k)
      ASSERT_TRUE(Main.world.nets.x[k] >= 0 && Main.world.nets.x[k] < right && Main.world.nets.y[k] >= 0 && Main.world.nets.y[k] < bottom)
          << "net at " << Main.world.nets.x[k] << "," << Main.world.nets.y[k];
    // A cell is marked only where a charge lies (two falling charges may share one).
    int32_t marks = 0;
    for (int32_t c = 1; c <= Main.world.roomWidth; ++c)
      for (int32_t r = 1; r <= Main.world.roomHeight; ++r) marks += Main.world.cells[c][r].weaponHere;
    ASSERT_LE(marks, Main.world.bombs.count + Main.world.dynamites.count + Main.world.superWeapons.count);
  }
};

TEST_F(SoakTest, ABuiltRoomFullOfCreatures) {
  MakeGameFolder();
  WriteGameFile("Kambariai/Kareiviai.MG", SoakRoom());
  Main.world.roomFiles[1] = "Kareiviai.MG";
  Main.world.roomCount = 1;
  Main.world.settings.respawnPerKill = 1;
  Main.world.settings.corkAllowed = 1;
  Main.world.lives = 200;
  Main.StartNextRoom();
  ASSERT_EQ(Main.world.roomWidth, 30);
  ASSERT_EQ(Main.world.Creatures(TCreatureKind::Cake).count + Main.world.Creatures(TCreatureKind::FakeHero).count + Main.world.Creatures(TCreatureKind::Cup).count, 12);
  Play(1, 2000, false);
  Play(2, 2000, true);
}

TEST_F(SoakTest, RandomRooms) {
  Main.world.settings.randomRooms = 1;
  Main.world.settings.respawnPerKill = 4;
  Main.world.settings.corkAllowed = 1;
  Main.world.lives = 200;
  Main.StartNextRoom();
  ASSERT_GE(Main.world.roomWidth, 13);
  Play(11, 2000, false);
  Play(12, 2000, true);
}

}  // namespace
