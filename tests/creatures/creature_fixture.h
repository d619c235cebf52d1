// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small world for the creature tests: a room drawn as rows of characters
// ('#' a wall, 'H' a ladder, '.' empty), creatures put at cells, and the
// hero placed where a test wants it. The world is a plain one, stepped by the
// rules alone. With no life left, a caught hero ends the game, which empties
// the lists (GameOver among the events seen).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "creatures/creature_list.h"
#include "support/plain_world.h"
#include "weapons/nets.h"
#include "world/hero.h"

class CreatureTest : public PlainWorldTest {
 protected:
  void SetUp() override {
    w.random.Seed(20240601u);
    w.lives = 0;
    respawnPerKill = 0;
    Room({"...............", "...............", "...............", "...............",
          "...............", "...............", "...............", "...............",
          "...............", "###############"});
    PutHero(Px(15), Px(1));
  }

 public:
  // Rows top to bottom; the room is as wide as the rows and as high as their number.
  void Room(const std::vector<std::string>& rows) {
    for (auto& column : w.cells)
      for (TCell& cell : column) cell = TCell{-1, 0, 0, 0};
    w.roomHeight = uint8_t(rows.size());
    w.roomWidth = uint8_t(rows.front().size());
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t c = 0; c < rows[r].size(); ++c) {
        TCell& cell = At(int32_t(c) + 1, int32_t(r) + 1);
        if (rows[r][c] == '#') cell = TCell{0, 1, 0, 0};
        if (rows[r][c] == 'H') cell = TCell{kLadder, 1, 0, 0};
      }
  }

  // A new creature at the end of a list, made by Add at the given cell.
  static TCreature& Put(TCreatureList& list, int32_t column, int32_t row) {
    ++list.count;
    list.Add(Px(column), Px(row), list.count);
    return list.slots[list.count];
  }

  void PutHero(int32_t x, int32_t y) {
    hero.Init(x, y);
    hero.falling = 0;
  }

  // One creature tick of the game: the three lists in the game's order.
  void Tick(int n = 1) {
    for (int k = 0; k < n; ++k) {
      UpdateAll(cakes);
      UpdateAll(fakeHeroes);
      UpdateAll(cups);
    }
  }
};
