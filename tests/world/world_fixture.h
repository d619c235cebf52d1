// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small world for the tests of play: a room drawn as rows of characters,
// a sound device that records every sound, and pictures that are squares of
// one colour each, so that a pixel of the back surface tells which picture
// was drawn there.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "creatures/creature_list.h"
#include "platform/sound_list.h"
#include "shell/main_form.h"
#include "support/test_support.h"
#include "world/hero.h"

// The room pixel of the top-left corner of a 1-based column or row.
constexpr int32_t Px(int32_t cell) { return (cell - 1) * kBlock; }

// The colour of picture i of a list: lists differ in their base colour.
constexpr TColor16 kBlocksBase = 0x1000, kItemPicturesBase = 0x2000, kFiguresBase = 0x3000, kWeaponPicturesBase = 0x4000,
                  kTitleBase = 0x5000;
constexpr TColor16 Colour(TColor16 base, int32_t i) { return TColor16(base + 8 * (i + 1)); }

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWorld();
    Headless();
    Main.CreateComponents();
    TSoundList sounds;
    for (int i = 0; i < 8; ++i) sounds.Add(TWave{});
    Main.soundOut.Load(sounds);
    Flat(Main.Blocks, kBlocksBase, 11, kBlock, kBlock);
    Flat(Main.ItemPictures, kItemPicturesBase, 8, 20, 20);
    Flat(Main.Figures, kFiguresBase, 45, kBlock, kBlock);
    Flat(Main.WeaponPictures, kWeaponPicturesBase, 12, kBlock, kBlock);
    // The title screen's pictures, for the tests that go back to it.
    Flat(Main.Backdrops, kTitleBase, 4, 8, 8);
    Flat(Main.MenuPictures, kTitleBase, 67, 8, 8);
    Main.Backgrounds.Clear();
    Main.world.lives = 0;
  }

  // Pictures of one colour each; colour 0 is the transparent colour.
  static void Flat(TPictureList& list, TColor16 base, int32_t count, int32_t w, int32_t h) {
    list.Clear();
    for (int32_t i = 0; i < count; ++i) list.Add(TPicture{TSurface(w, h, Colour(base, i)), 0});
  }

  // Rows top to bottom: '#' green wall (tile 0), '*' icicles (1), '=' bricks
  // (2), 'H' ladder (3), anything else empty. Cells outside the rows are
  // empty; marks and charges are cleared everywhere.
  static void Room(const std::vector<std::string>& rows) {
    for (auto& column : Main.world.cells)
      for (TCell& cell : column) cell = TCell{-1, 0, 0, 0};
    Main.world.roomHeight = uint8_t(rows.size());
    Main.world.roomWidth = uint8_t(rows.front().size());
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t c = 0; c < rows[r].size(); ++c) {
        const std::string tiles = "#*=H";
        const size_t tile = tiles.find(rows[r][c]);
        if (tile != std::string::npos) At(int32_t(c) + 1, int32_t(r) + 1) = TCell{int32_t(tile), 1, 0, 0};
      }
  }

  // An empty room of w x h with a floor of green walls in its bottom row.
  static void OpenRoom(int32_t w, int32_t h) {
    std::vector<std::string> rows(size_t(h), std::string(size_t(w), '.'));
    rows.back() = std::string(size_t(w), '#');
    Room(rows);
  }

  static TCell& At(int32_t column, int32_t row) { return Main.world.cells[column][row]; }

  static void PutHero(int32_t column, int32_t row) { Main.world.hero.Init(Px(column), Px(row)); }

  static void AddItem(int32_t x, int32_t y, uint8_t kind = 0) {
    ++Main.world.itemCount;
    Main.world.items[Main.world.itemCount] = TItem{x, y, kind, 0};
  }

  static void Hold(std::initializer_list<uint16_t> keys) {
    Headless().held.clear();
    for (uint16_t k : keys) Headless().held.insert(k);
  }

  static TColor16 Pixel(int32_t x, int32_t y) { return Main.display.Surface.Pixel(x, y); }

  THeadlessPlatform& h = Headless();
};
