#pragma once
// A small world for the creature tests: a room drawn as rows of characters
// ('#' a wall, 'H' a ladder, '.' empty), creatures put at cells, and the
// hero placed where a test wants it. With no life left, a caught hero ends
// the game, which empties the lists and shows the game-over picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "creatures/creature_list.h"
#include "platform/random.h"
#include "shell/main_form.h"
#include "support/test_support.h"
#include "weapons/nets.h"
#include "world/hero.h"

// The room pixel of the top-left corner of a 1-based column or row.
constexpr int32_t Px(int32_t cell) { return (cell - 1) * kBlock; }

class CreatureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWorld();
    Headless();
    SetRandSeed(20240601u);
    Main.world.lives = 0;
    respawnPerKill = 0;
    Room({"...............", "...............", "...............", "...............",
          "...............", "...............", "...............", "...............",
          "...............", "###############"});
    PutHero(Px(15), Px(1));
  }

 public:

  // Rows top to bottom; the room is as wide as the rows and as high as their number.
  static void Room(const std::vector<std::string>& rows) {
    for (auto& column : Main.world.cells)
      for (TCell& cell : column) cell = TCell{-1, 0, 0, 0};
    roomHeight = uint8_t(rows.size());
    roomWidth = uint8_t(rows.front().size());
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t c = 0; c < rows[r].size(); ++c) {
        TCell& cell = At(int32_t(c) + 1, int32_t(r) + 1);
        if (rows[r][c] == '#') cell = TCell{0, 1, 0, 0};
        if (rows[r][c] == 'H') cell = TCell{kLadder, 1, 0, 0};
      }
  }

  static TCell& At(int32_t column, int32_t row) { return Main.world.cells[column][row]; }

  // A new creature at the end of a list, made by Add at the given cell.
  static TCreature& Put(TCreatureList& list, int32_t column, int32_t row) {
    ++list.count;
    list.Add(Px(column), Px(row), list.count);
    return list.slots[list.count];
  }

  static void PutHero(int32_t x, int32_t y) {
    hero.Init(x, y);
    hero.falling = 0;
  }

  // One creature tick of the game: the three lists in the game's order.
  static void Tick(int n = 1) {
    for (int k = 0; k < n; ++k) {
      UpdateAll(tortai);
      UpdateAll(kazkas);
      UpdateAll(puodukai);
    }
  }
};
