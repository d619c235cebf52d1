// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

#include "creatures/creature_list.h"
#include "platform/random.h"
#include "rooms/room_file.h"
#include "shell/main_form.h"
#include "support/test_support.h"
#include "world/hero.h"
#include "world/room_check.h"
#include "world/room_generator.h"
#include "world/room_start.h"

namespace {

class RoomGenerator : public ::testing::Test {
 protected:
  void SetUp() override {
    Headless();
    ResetWorld();
  }

  // The world the rooms are laid in: the test's own.
  std::unique_ptr<World> own = std::make_unique<World>();
  World& world = *own;

  // The game's random room, as the title's menu makes it, copied into the
  // test's world. MakeRandomRoom seeds itself from the clock, which the
  // headless back end lets the test set.
  void Generate(uint32_t clock, bool toGame = true) {
    Headless().now = clock;
    Main.play.MakeRandomRoom(toGame);
    world = Main.world;
  }
};

int32_t W(const World& world) { return world.roomWidth; }
int32_t H(const World& world) { return world.roomHeight; }
const TCell& Cell(const World& world, int32_t c, int32_t r) { return world.cells[c][r]; }
bool IsBlock(const TCell& c, int32_t tile) { return c.solid == 1 && c.tile == tile; }

bool ColumnAllLadder(const World& world, int32_t c) {
  for (int32_t r = 1; r <= H(world); ++r)
    if (!IsBlock(Cell(world, c, r), kLadder)) return false;
  return true;
}

bool RowInsideAllLadder(const World& world, int32_t r) {
  for (int32_t c = 2; c < W(world); ++c)
    if (!IsBlock(Cell(world, c, r), kLadder)) return false;
  return true;
}

bool ColumnAllSolid(const World& world, int32_t c) {
  for (int32_t r = 1; r <= H(world); ++r)
    if (!Cell(world, c, r).solid) return false;
  return true;
}

bool OnGrid(const World& world, int32_t x, int32_t y) {
  return x % kBlock == 0 && y % kBlock == 0 && x >= 0 && y >= 0 && x < W(world) * kBlock &&
         y < H(world) * kBlock;
}

// Ladders stay out of the outermost columns and the top row, unless a whole
// border is made of ladder blocks.
void ExpectLaddersInside(const World& world) {
  for (int32_t c : {1, W(world)}) {
    if (ColumnAllLadder(world, c)) continue;
    for (int32_t r = 2; r < H(world); ++r) EXPECT_FALSE(IsLadder(Cell(world, c, r))) << "column " << c << " row " << r;
  }
  if (RowInsideAllLadder(world, 1)) return;
  for (int32_t c = 2; c < W(world); ++c) EXPECT_FALSE(IsLadder(Cell(world, c, 1))) << "column " << c << " row 1";
}

// Every row that holds platform blocks has a ladder in it, and every ladder
// goes on down without a gap until it stands on a wall or the bottom row.
void ExpectLaddersDown(const World& world) {
  const bool sideBorder = ColumnAllSolid(world, 1);
  for (int32_t r = 2; r < H(world); ++r) {
    bool platform = false, ladder = false;
    for (int32_t c = 1; c <= W(world); ++c) {
      const bool border = sideBorder && (c == 1 || c == W(world));
      if (IsWall(Cell(world, c, r)) && !border) platform = true;
      if (IsLadder(Cell(world, c, r)) && !border) ladder = true;
    }
    if (platform) {
      EXPECT_TRUE(ladder) << "platform row " << r << " has no ladder";
    }
  }
  for (int32_t c = 2; c < W(world); ++c)
    for (int32_t r = 2; r <= H(world); ++r) {
      if (!IsLadder(Cell(world, c, r))) continue;
      int32_t below = r + 1;
      while (below <= H(world) && IsLadder(Cell(world, c, below))) ++below;
      if (below <= H(world)) {
        EXPECT_TRUE(IsWall(Cell(world, c, below))) << "ladder at " << c << "," << r << " ends in the air";
      }
    }
}

// Items stand on a block; creatures and the hero stand in empty cells, each
// on a place of its own.
void ExpectThingsPlaced(const World& world) {
  for (int32_t i = 1; i <= world.itemCount; ++i) {
    const TItem& it = world.items[i];
    ASSERT_TRUE(OnGrid(world, it.x, it.y)) << "item " << i << " at " << it.x << "," << it.y;
    const int32_t c = it.x / kBlock + 1, r = it.y / kBlock + 1;
    EXPECT_FALSE(Cell(world, c, r).solid) << "item " << i << " inside a block";
    ASSERT_LT(r, H(world));
    EXPECT_TRUE(Cell(world, c, r + 1).solid) << "item " << i << " in the air";
    EXPECT_EQ(it.kind, 0);
  }
  std::set<std::pair<int32_t, int32_t>> taken;
  for (int32_t i = 1; i <= world.itemCount; ++i) taken.insert({world.items[i].x, world.items[i].y});
  for (const TCreatureList* list : {&world.Creatures(TCreatureKind::Cake), &world.Creatures(TCreatureKind::FakeHero), &world.Creatures(TCreatureKind::Cup)})
    for (int32_t i = 1; i <= list->count; ++i) {
      const TCreature& cr = list->slots[i];
      ASSERT_TRUE(OnGrid(world, cr.x, cr.y)) << "creature at " << cr.x << "," << cr.y;
      EXPECT_FALSE(world.CellAt(cr.x, cr.y).solid);
      EXPECT_TRUE(taken.insert({cr.x, cr.y}).second) << "two things at " << cr.x << "," << cr.y;
    }
  EXPECT_EQ(world.hero.heroPlaced, 1);
  ASSERT_TRUE(OnGrid(world, world.hero.x, world.hero.y)) << "hero at " << world.hero.x << "," << world.hero.y;
  EXPECT_FALSE(world.CellAt(world.hero.x, world.hero.y).solid);
  EXPECT_EQ(taken.count({world.hero.x, world.hero.y}), 0u) << "the hero starts on something";
}

// What the room file writer makes of the room, read back, is the room.
void ExpectSavedUnchanged(const World& world) {
  const std::string text = RoomFileText(world);
  TRoom room;
  ASSERT_NO_THROW(ReadRoomBytes(std::vector<uint8_t>(text.begin(), text.end()), "generated", room));
  ASSERT_EQ(room.width, W(world));
  ASSERT_EQ(room.height, H(world));
  for (int32_t c = 1; c <= W(world); ++c)
    for (int32_t r = 1; r <= H(world); ++r)
      ASSERT_EQ(room.tiles[c][r], Cell(world, c, r).solid ? Cell(world, c, r).tile : -1) << c << "," << r;
  EXPECT_EQ(room.hero.x, world.hero.x);
  EXPECT_EQ(room.hero.y, world.hero.y);
  const std::pair<const TCreatureList*, const std::vector<TRoomPoint>*> lists[] = {
      {&world.Creatures(TCreatureKind::Cake), &room.creatures[size_t(TCreatureKind::Cake)]},
      {&world.Creatures(TCreatureKind::FakeHero), &room.creatures[size_t(TCreatureKind::FakeHero)]},
      {&world.Creatures(TCreatureKind::Cup), &room.creatures[size_t(TCreatureKind::Cup)]}};
  for (const auto& [list, points] : lists) {
    ASSERT_EQ(int32_t(points->size()), list->count);
    for (int32_t i = 1; i <= list->count; ++i) {
      EXPECT_EQ((*points)[size_t(i - 1)].x, list->slots[i].x);
      EXPECT_EQ((*points)[size_t(i - 1)].y, list->slots[i].y);
    }
  }
  ASSERT_EQ(int32_t(room.items.size()), world.itemCount);
  for (int32_t i = 1; i <= world.itemCount; ++i) {
    EXPECT_EQ(room.items[size_t(i - 1)].x, world.items[i].x);
    EXPECT_EQ(room.items[size_t(i - 1)].y, world.items[i].y);
    EXPECT_EQ(room.items[size_t(i - 1)].kind, world.items[i].kind);
  }
}

TEST_F(RoomGenerator, EveryRoomIsPlayableOverManySeeds) {
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE("clock " + std::to_string(seed));
    Generate(seed);
    ASSERT_GE(W(world), 13);
    ASSERT_LE(W(world), 99);
    ASSERT_GE(H(world), 10);
    ASSERT_LE(H(world), 99);
    ExpectLaddersInside(world);
    ExpectLaddersDown(world);
    ExpectThingsPlaced(world);
    const int32_t k = W(world) * H(world) / 1000;
    const int32_t creatures = world.Creatures(TCreatureKind::Cake).count + world.Creatures(TCreatureKind::FakeHero).count + world.Creatures(TCreatureKind::Cup).count;
    EXPECT_GE(creatures, k);
    EXPECT_LE(creatures, 2 * k + 1);
    ExpectSavedUnchanged(world);
    if (HasFailure()) return;
  }
}

TEST_F(RoomGenerator, SizesCoverTheirWholeRanges) {
  int32_t minW = 255, maxW = 0, minH = 255, maxH = 0;
  for (uint32_t seed = 1; seed <= 2000; ++seed) {
    Generate(seed);
    minW = std::min(minW, W(world)), maxW = std::max(maxW, W(world));
    minH = std::min(minH, H(world)), maxH = std::max(maxH, H(world));
  }
  EXPECT_EQ(minW, 13);
  EXPECT_EQ(maxW, 99);
  EXPECT_EQ(minH, 10);
  EXPECT_EQ(maxH, 99);
}

// The width is the first number drawn after the seeding, the height the
// second; a room drawn again draws its width and height first again.
TEST_F(RoomGenerator, DrawsTheWidthThenTheHeight) {
  for (uint32_t seed : {5u, 77u, 4242u}) {
    world.random.Seed(seed);
    int32_t width = 0, height = 0;
    do {
      width = world.random.Below(87) + 13;
      height = world.random.Below(90) + 10;
      LayOutRandomRoom(world, width, height);
    } while (!PlayableRoom(world));
    Generate(seed);
    EXPECT_EQ(W(world), width) << seed;
    EXPECT_EQ(H(world), height) << seed;
  }
}

// A generated room a player cannot finish, or one that starts the hero in the
// air or beside a creature, is drawn again with the next numbers: the room
// kept is the first playable one of the rooms the old single draw would have
// gone on to make from the same seed.
TEST_F(RoomGenerator, AnUnplayableRoomIsDrawnAgainWithTheNextNumbers) {
  int32_t redrawn = 0;
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE("clock " + std::to_string(seed));
    Generate(seed);
    const std::string kept = RoomFileText(world);
    EXPECT_TRUE(PlayableRoom(world));
    EXPECT_TRUE(CheckRoom(world).Passed());
    world.random.Seed(seed);
    for (int32_t draw = 1;; ++draw) {
      const int32_t width = world.random.Below(87) + 13;
      const int32_t height = world.random.Below(90) + 10;
      LayOutRandomRoom(world, width, height);
      if (!PlayableRoom(world)) continue;
      EXPECT_EQ(RoomFileText(world), kept);
      if (draw > 1) ++redrawn;
      break;
    }
    if (HasFailure()) return;
  }
  EXPECT_GT(redrawn, 0);
}

// A creature within 4 blocks of the hero, straight across, makes a room that
// is drawn again; one just beyond does not.
TEST_F(RoomGenerator, NoCreatureStartsWithinFourBlocksOfTheHero) {
  world.roomWidth = 20, world.roomHeight = 10;
  for (int32_t c = 1; c <= 20; ++c)
    for (int32_t r = 1; r <= 10; ++r) world.cells[c][r] = TCell{r == 10 ? 0 : -1, uint8_t(r == 10), 0, 0};
  world.itemCount = 0;
  world.hero.Init(0, 8 * kBlock);
  world.Creatures(TCreatureKind::Cake).count = 1;
  world.Creatures(TCreatureKind::Cake).Add(4 * kBlock, 8 * kBlock, 1);
  EXPECT_FALSE(PlayableRoom(world));
  world.Creatures(TCreatureKind::Cake).Add(5 * kBlock, 8 * kBlock, 1);
  EXPECT_TRUE(PlayableRoom(world));
  world.Creatures(TCreatureKind::Cake).Add(3 * kBlock, 5 * kBlock, 1);  // 3 across and 3 up: 4.2 blocks away
  EXPECT_TRUE(PlayableRoom(world));
  world.Creatures(TCreatureKind::Cake).Add(2 * kBlock, 5 * kBlock, 1);  // 2 across and 3 up: 3.6 blocks away
  EXPECT_FALSE(PlayableRoom(world));
}

// The borders are the first four draws of the layout: tile and chance of the
// top and bottom rows, then of the side columns, which win at the corners.
TEST_F(RoomGenerator, BordersFollowTheirDraws) {
  std::set<std::pair<bool, bool>> seen;
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const int32_t w = 13 + int32_t(seed % 30), h = 10 + int32_t(seed % 25);
    world.random.Seed(seed);
    LayOutRandomRoom(world, w, h);
    world.random.Seed(seed);
    const int32_t rowTile = world.random.Below(4);
    const bool rows = world.random.Below(100) > 50;
    const int32_t sideTile = world.random.Below(4);
    const bool sides = world.random.Below(100) > 50;
    seen.insert({rows, sides});
    for (int32_t c = 2; c < w; ++c) {
      if (rows) {
        EXPECT_TRUE(IsBlock(Cell(world, c, 1), rowTile)) << c;
        EXPECT_TRUE(IsBlock(Cell(world, c, h), rowTile)) << c;
      } else {
        EXPECT_FALSE(Cell(world, c, 1).solid) << c;
      }
    }
    for (int32_t r = 1; r <= h; ++r) {
      if (sides) {
        EXPECT_TRUE(IsBlock(Cell(world, 1, r), sideTile)) << r;
        EXPECT_TRUE(IsBlock(Cell(world, w, r), sideTile)) << r;
      } else if (r == 1 || r == h) {
        EXPECT_EQ(Cell(world, 1, r).solid, rows ? 1 : 0) << r;
      }
    }
    if (HasFailure()) return;
  }
  EXPECT_EQ(seen.size(), 4u);
}

struct TCreatureCase {
  int32_t width, height, fewest, most;
};

void PrintTo(const TCreatureCase& c, std::ostream* os) { *os << c.width << " x " << c.height; }

class CreatureCount : public RoomGenerator, public ::testing::WithParamInterface<TCreatureCase> {};

// k = W * H div 1000 creatures, and up to k + 1 more.
TEST_P(CreatureCount, StaysWithinItsRangeAndReachesBothEnds) {
  const TCreatureCase& c = GetParam();
  std::set<int32_t> counts;
  std::set<TCreatureKind> kinds;
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    world.random.Seed(seed);
    LayOutRandomRoom(world, c.width, c.height);
    ASSERT_EQ(W(world), c.width);
    ASSERT_EQ(H(world), c.height);
    counts.insert(world.Creatures(TCreatureKind::Cake).count + world.Creatures(TCreatureKind::FakeHero).count + world.Creatures(TCreatureKind::Cup).count);
    for (const TCreatureList* list : {&world.Creatures(TCreatureKind::Cake), &world.Creatures(TCreatureKind::FakeHero), &world.Creatures(TCreatureKind::Cup)})
      if (list->count) kinds.insert(list->kind);
    ExpectThingsPlaced(world);
    if (HasFailure()) return;
  }
  EXPECT_EQ(*counts.begin(), c.fewest);
  EXPECT_EQ(*counts.rbegin(), c.most);
  EXPECT_EQ(kinds.size(), 3u) << "every kind of creature is made";
}

INSTANTIATE_TEST_SUITE_P(Sizes, CreatureCount,
                         ::testing::Values(TCreatureCase{13, 10, 0, 1}, TCreatureCase{40, 25, 1, 3},
                                           TCreatureCase{99, 99, 9, 19}));

TEST_F(RoomGenerator, SmallestAndLargestRoomsAreSound) {
  for (auto [w, h] : {std::pair{13, 10}, std::pair{99, 99}, std::pair{13, 99}, std::pair{99, 10}})
    for (uint32_t seed = 1; seed <= 100; ++seed) {
      SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h) + " seed " + std::to_string(seed));
      world.random.Seed(seed);
      LayOutRandomRoom(world, w, h);
      ExpectLaddersInside(world);
      ExpectLaddersDown(world);
      ExpectThingsPlaced(world);
      ExpectSavedUnchanged(world);
      if (HasFailure()) return;
    }
}

// Cells of an earlier, larger room outside the new one are left alone, and
// the new room's own cells forget what the earlier room had there.
TEST_F(RoomGenerator, ClearsOnlyTheNewRoomsCells) {
  for (int32_t c = 1; c <= 99; ++c)
    for (int32_t r = 1; r <= 99; ++r) world.cells[c][r] = TCell{2, 1, 1, 1};
  world.random.Seed(9);
  LayOutRandomRoom(world, 20, 12);
  EXPECT_TRUE(IsBlock(Cell(world, 21, 5), 2));
  EXPECT_TRUE(IsBlock(Cell(world, 5, 13), 2));
  EXPECT_EQ(Cell(world, 21, 5).weaponHere, 1);
  for (int32_t c = 1; c <= 20; ++c)
    for (int32_t r = 1; r <= 12; ++r) {
      EXPECT_EQ(Cell(world, c, r).occupied, 0);
      EXPECT_EQ(Cell(world, c, r).weaponHere, 0);
      if (!Cell(world, c, r).solid) {
        EXPECT_EQ(Cell(world, c, r).tile, -1);
      }
    }
}

TEST_F(RoomGenerator, StartsTheGameOrTheEditor) {
  for (bool toGame : {true, false}) {
    ResetWorld();
    Main.titleTimer.SetEnabled(true);
    Main.world.cameraX = 600, Main.world.cameraY = 300;
    Generate(31, toGame);
    EXPECT_FALSE(Main.titleTimer.Enabled());
    EXPECT_EQ(Main.playTimer.Enabled(), toGame);
    EXPECT_EQ(Main.editorTimer.Enabled(), !toGame);
    EXPECT_EQ(Main.world.cameraX, 0);
    EXPECT_EQ(Main.world.cameraY, 0);
  }
}

// An earlier room's creatures, items and hero do not survive a new room: the
// same draws give the same room whatever was there before.
TEST_F(RoomGenerator, EmptiesTheListsFirst) {
  world.random.Seed(3);
  LayOutRandomRoom(world, 40, 30);
  const std::string fresh = RoomFileText(world);
  FreshWorld(world);
  world.Creatures(TCreatureKind::Cake).count = world.Creatures(TCreatureKind::FakeHero).count = world.Creatures(TCreatureKind::Cup).count = 200;
  world.itemCount = 250;
  world.hero.heroPlaced = 0;
  world.random.Seed(3);
  LayOutRandomRoom(world, 40, 30);
  EXPECT_EQ(RoomFileText(world), fresh);
}

struct TPlaceCase {
  int32_t x, y;
  bool something;
  const char* why;
};

void PrintTo(const TPlaceCase& p, std::ostream* os) { *os << p.x << "," << p.y << " (" << p.why << ")"; }

class SomethingThere : public RoomGenerator, public ::testing::WithParamInterface<TPlaceCase> {};

TEST_P(SomethingThere, TestsCreaturesBlocksAndItemsButNotTheHero) {
  world.roomWidth = 20, world.roomHeight = 15;
  world.cells[2][2] = TCell{1, 1, 0, 0};
  world.cells[4][2] = TCell{3, 1, 0, 0};
  world.cells[6][2] = TCell{2, 0, 0, 0};  // a tile left over, not solid
  world.Creatures(TCreatureKind::Cake).count = 1, world.Creatures(TCreatureKind::Cake).slots[1].x = 600, world.Creatures(TCreatureKind::Cake).slots[1].y = 0;
  world.Creatures(TCreatureKind::FakeHero).count = 2, world.Creatures(TCreatureKind::FakeHero).slots[1].x = 900, world.Creatures(TCreatureKind::FakeHero).slots[1].y = 60;
  world.Creatures(TCreatureKind::FakeHero).slots[2].x = 120, world.Creatures(TCreatureKind::FakeHero).slots[2].y = 60;
  world.Creatures(TCreatureKind::Cup).count = 1, world.Creatures(TCreatureKind::Cup).slots[1].x = 660, world.Creatures(TCreatureKind::Cup).slots[1].y = 600;
  world.itemCount = 1, world.items[1] = TItem{240, 0, 0, 0};
  world.hero.heroPlaced = 1, world.hero.x = 300, world.hero.y = 300;
  const TPlaceCase& p = GetParam();
  EXPECT_EQ(::IsCellTaken(world, p.x, p.y), p.something) << p.why;
}

INSTANTIATE_TEST_SUITE_P(
    Places, SomethingThere,
    ::testing::Values(TPlaceCase{120, 60, true, "a fake hero at exactly this place"},
                      TPlaceCase{600, 0, true, "a cake"}, TPlaceCase{660, 600, true, "a cup"},
                      TPlaceCase{121, 60, false, "a creature one pixel away"},
                      TPlaceCase{60, 60, true, "a wall's cell"},
                      TPlaceCase{119, 119, true, "anywhere inside the wall's cell"},
                      TPlaceCase{180, 60, true, "a ladder is solid"},
                      TPlaceCase{300, 60, false, "a leftover tile without a block"},
                      TPlaceCase{240, 0, true, "an item"}, TPlaceCase{240, 1, false, "near an item"},
                      TPlaceCase{300, 300, false, "the hero is not looked at"},
                      TPlaceCase{0, 0, false, "nothing"}));

// A ladder that passes an item of a lower platform takes the item away:
// clearing a place removes every item standing exactly there.
TEST_F(RoomGenerator, ClearingAPlaceRemovesEveryItemThere) {
  world.roomWidth = 13, world.roomHeight = 10;
  world.itemCount = 4;
  world.items[1] = TItem{60, 60, 0, 0};
  world.items[2] = TItem{120, 60, 0, 0};
  world.items[3] = TItem{60, 60, 0, 0};
  world.items[4] = TItem{180, 60, 0, 0};
  ::ClearCell(world, 60, 60);
  ASSERT_EQ(world.itemCount, 2);
  EXPECT_EQ(world.items[1].x, 120);
  EXPECT_EQ(world.items[2].x, 180);
}

}  // namespace
