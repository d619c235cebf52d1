// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small world for the weapon tests: a plain world with an empty room of 20 x
// 12 cells, the sounds the rules ask for noted, WeaponPictures pictures that are
// solid squares of their own colours (so a test can read back which picture
// lies where on the surface a frame is drawn on), and the hero kept far away
// from every blast and beam.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "creatures/creature_list.h"
#include "platform/draw_list.h"
#include "platform/picture_list.h"
#include "support/plain_world.h"
#include "view/play_frame.h"
#include "view/pictures.h"
#include "weapons/charges.h"
#include "weapons/cork.h"
#include "weapons/nets.h"
#include "world/hero.h"

// The colour WeaponPictures picture i is painted in.
constexpr TColor16 PictureColour(int32_t i) { return TColor16(0x0841 * (i + 1)); }
constexpr TColor16 kNothingDrawn = colours::Black;

class WeaponTest : public PlainWorldTest {
 protected:
  void SetUp() override {
    for (int32_t i = 0; i < 12; ++i) {
      TPicture p;
      p.image = TSurface(kBlock, kBlock, PictureColour(i));
      p.transparent = colours::White;
      ginklai.Add(p);
    }
    screen.Fill(kNothingDrawn);
    Room(20, 12);
    hero.x = hero.y = -100000;  // out of reach of everything
    w.lives = 0;
  }

  // The pictures the weapons are drawn from (only WeaponPictures holds any), and the
  // surface a frame is drawn on.
  TPictureList zmogai, siena, ginklai, rinkimui, Backgrounds;
  TSurface screen{800, 600, kNothingDrawn};

 public:
  TPictures Pictures() const { return TPictures{zmogai, siena, ginklai, rinkimui, Backgrounds}; }

  // An empty room: no blocks, nothing reserved, no charge.
  void Room(int32_t width, int32_t height) {
    w.roomWidth = uint8_t(width);
    w.roomHeight = uint8_t(height);
    for (auto& column : w.cells)
      for (TCell& cell : column) cell = TCell{-1, 0, 0, 0};
  }
  void Block(int32_t column, int32_t row, int32_t tile) {
    At(column, row).tile = tile;
    At(column, row).solid = 1;
  }
  void Wall(int32_t column, int32_t row) { Block(column, row, 0); }
  void Ladder(int32_t column, int32_t row) { Block(column, row, kLadder); }

  // Puts a creature standing at (x, y) at the end of a list.
  static TCreature& Put(TCreatureList& list, int32_t x, int32_t y) {
    ++list.count;
    TCreature& c = list.slots[list.count];
    c = TCreature{};
    c.x = x;
    c.y = y;
    return c;
  }

  std::vector<int32_t>& Sounds() { return sounds; }

  // Which WeaponPictures picture covers the middle of the block at room position (x,
  // y): -1 none, -2 when that point is off the screen.
  int32_t PictureAt(int32_t x, int32_t y) const {
    const int32_t sx = x - w.cameraX + 30, sy = y - w.cameraY + 30;
    if (!screen.Inside(sx, sy)) return -2;
    const TColor16 c = screen.Pixel(sx, sy);
    for (int32_t i = 0; i < 12; ++i)
      if (c == PictureColour(i)) return i;
    return -1;
  }

  // The rules as the play tick runs them, each followed by its events taken;
  // a weapon's list is also drawn as the play frame draws it.
  void Place(TChargeList& list, int32_t x, int32_t y) {
    ::Place(w, list, x, y);
    Settle();
  }
  void Place(TNetList& nets, int32_t x, int32_t y) {
    ::Place(w, nets, x, y);
    Settle();
  }
  void Fire(TCork& cork, int32_t x, int32_t y, uint8_t direction) {
    ::Fire(w, cork, x, y, direction);
    Settle();
  }
  // A step that a death stopped goes on from the next charge once the death
  // has been acted on, as the play tick has it.
  void Update(TChargeList& list) {
    for (int32_t at = ::Update(w, list);; at = StepFrom(w, list, at + 1)) {
      Draw([&](TDrawList& d) { DrawCharges(d, Pictures(), w, list); });
      Settle();
      if (at == 0) return;
    }
  }
  void Update(TNetList& nets) {
    ::Update(w, nets);
    Draw([&](TDrawList& d) { DrawNets(d, Pictures(), w, nets); });
    Settle();
  }
  void Update(TCork& cork) {
    ::Update(w, cork);
    Draw([&](TDrawList& d) { DrawCork(d, Pictures(), w, cork); });
    Settle();
  }
  void HitCreatures(TCork& cork) {
    ::HitCreatures(w, cork);
    Settle();
  }

  template <typename DrawFn>
  void Draw(DrawFn draw) {
    TDrawList list;
    draw(list);
    list.Draw(screen);
  }

  // Runs a charge list's Update n times on a clean surface.
  void Run(TChargeList& list, int n) {
    for (int i = 0; i < n; ++i) {
      screen.Fill(kNothingDrawn);
      Update(list);
    }
  }
};
