#pragma once
// A small world for the weapon tests: an empty room of 20 x 12 cells, a sound
// device that records every sound, Ginklai pictures that are solid squares of
// their own colours (so a test can read back which picture lies where on the
// back surface), and the hero kept far away from every blast and beam.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "creatures/creature_list.h"
#include "platform/sound_list.h"
#include "shell/main_form.h"
#include "support/test_support.h"
#include "weapons/charges.h"
#include "weapons/cork.h"
#include "weapons/nets.h"
#include "world/hero.h"

// The colour Ginklai picture i is painted in.
constexpr TColor16 PictureColour(int32_t i) { return TColor16(0x0841 * (i + 1)); }
constexpr TColor16 kNothingDrawn = colours::Black;

class WeaponTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWorld();
    Headless();
    Main.DXSound1.Initialize();
    TSoundList sounds;
    for (int i = 0; i < 6; ++i) sounds.Add(TWave{});
    Main.DXSound1.Load(sounds);

    Main.Ginklai.Clear();
    for (int32_t i = 0; i < 12; ++i) {
      TPicture p;
      p.image = TSurface(kBlock, kBlock, PictureColour(i));
      p.transparent = colours::White;
      Main.Ginklai.Add(p);
    }
    Main.DXDraw.Surface.Fill(kNothingDrawn);
    Room(20, 12);
    hero.x = hero.y = -100000;  // out of reach of everything
    Main.world.lives = 0;
  }

 public:

  // An empty room: no blocks, nothing reserved, no charge.
  static void Room(int32_t w, int32_t h) {
    roomWidth = uint8_t(w);
    roomHeight = uint8_t(h);
    for (auto& column : Main.world.cells)
      for (TCell& cell : column) cell = TCell{-1, 0, 0, 0};
  }
  static TCell& At(int32_t column, int32_t row) { return Main.world.cells[column][row]; }
  static void Block(int32_t column, int32_t row, int32_t tile) {
    At(column, row).tile = tile;
    At(column, row).solid = 1;
  }
  static void Wall(int32_t column, int32_t row) { Block(column, row, 0); }
  static void Ladder(int32_t column, int32_t row) { Block(column, row, kLadder); }

  // Puts a creature standing at (x, y) at the end of a list.
  static TCreature& Put(TCreatureList& list, int32_t x, int32_t y) {
    ++list.count;
    TCreature& c = list.slots[list.count];
    c = TCreature{};
    c.x = x;
    c.y = y;
    return c;
  }

  static std::vector<int32_t>& Sounds() { return Headless().soundsPlayed; }

  // Which Ginklai picture covers the middle of the block at room position (x,
  // y): -1 none, -2 when that point is off the screen.
  static int32_t PictureAt(int32_t x, int32_t y) {
    const int32_t sx = x - Main.world.cameraX + 30, sy = y - Main.world.cameraY + 30;
    if (!Main.DXDraw.Surface.Inside(sx, sy)) return -2;
    const TColor16 c = Main.DXDraw.Surface.Pixel(sx, sy);
    for (int32_t i = 0; i < 12; ++i)
      if (c == PictureColour(i)) return i;
    return -1;
  }

  // Runs a charge list's Update n times on a clean back surface.
  static void Run(TChargeList& list, int n) {
    for (int i = 0; i < n; ++i) {
      Main.DXDraw.Surface.Fill(kNothingDrawn);
      Update(list);
    }
  }
};
