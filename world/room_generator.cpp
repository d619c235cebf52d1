// SPDX-License-Identifier: GPL-3.0-or-later
// The random room generator: size, optional border walls, rows of platforms
// each with a ladder down to the floor below, items on the platforms,
// creatures and the hero. The order of the random draws is part of the game:
// every step draws its numbers in the order written here.
#include "world/room_generator.h"

#include <cstdlib>

#include "world/place.h"
#include "world/room_check.h"

namespace {

constexpr int32_t kPlatformItemLimit = 60;  // items laid along platforms
constexpr int32_t kCreatureLimit = 50;
// No creature starts this near the hero (in blocks, straight across).
constexpr int32_t kCreatureDistance = 4;
// Draws of a room before the last one is kept whatever it is; a room passes
// at about one draw in a few, so the limit is never met in practice.
constexpr int32_t kDrawLimit = 10000;

void MakeBlock(TCell& cell, int32_t tile) {
  cell.solid = 1;
  cell.tile = tile;
}

// An item standing on the block of column gx, row gy. At most 60 items come
// from the platforms and one more from each one-block platform, of which a
// room has fewer than 50, so the 8-bit count never wraps.
void AddItemOn(World& m, int32_t gx, int32_t gy) {
  ++m.itemCount;
  m.items[m.itemCount] = TItem{(gx - 1) * kBlock, (gy - 2) * kBlock, 0, 0};
}

void ClearRoom(World& m, int32_t w, int32_t h) {
  for (int32_t c = 1; c <= w; ++c)
    for (int32_t r = 1; r <= h; ++r) m.cells[c][r] = TCell{-1, 0, 0, 0};
}

// Any of the four blocks, the ladder included, each border with an even chance.
void LayBorders(World& m, int32_t w, int32_t h) {
  int32_t tile = m.random.Below(4);
  if (m.random.Below(100) > 50)
    for (int32_t c = 1; c <= w; ++c) {
      MakeBlock(m.cells[c][1], tile);
      MakeBlock(m.cells[c][h], tile);
    }
  tile = m.random.Below(4);
  if (m.random.Below(100) > 50)
    for (int32_t r = 1; r <= h; ++r) {
      MakeBlock(m.cells[1][r], tile);
      MakeBlock(m.cells[w][r], tile);
    }
}

// A ladder from the platform's row down to the next solid cell or to the
// bottom row, in a column from one before the platform's first block to one
// past its last, never in the outermost columns.
void LayLadder(World& m, int32_t start, int32_t dir, int32_t length, int32_t row, int32_t w,
               int32_t h) {
  int32_t lx = std::abs(start - dir + m.random.Below(length + 2) * dir);
  if (lx >= w) lx = w - 1;
  if (lx <= 1) lx = 2;
  int32_t ly = row;
  do {
    ClearCell(m, (lx - 1) * kBlock, (ly - 1) * kBlock);
    MakeBlock(m.cells[lx][ly], kLadder);
    ++ly;
  } while (ly <= h && !m.cells[lx][ly].solid);
}

// One platform from (gx, gy) in a random direction until a random stop, the
// room's side or a solid cell; items on some of its blocks, a ladder down.
// gx ends one past the platform's last block.
void LayPlatform(World& m, int32_t& gx, const int32_t gy, int32_t tile, int32_t w, int32_t h) {
  const int32_t dir = m.random.Below(2) * 2 - 1;
  const int32_t start = gx;
  do {
    MakeBlock(m.cells[gx][gy], tile);
    if (m.random.Below(100) > 80 && m.itemCount < kPlatformItemLimit && !m.cells[gx][gy - 1].solid)
      AddItemOn(m, gx, gy);
    gx += dir;
    // The stop is drawn first, every time, even when the side or a solid
    // cell would stop the platform anyway.
  } while (!(m.random.Below(100) > 90 || gx > w || gx < 1 || m.cells[gx][gy].solid));
  const int32_t length = (gx - start) * dir;
  // A one-block platform carries an item whatever the count, even on top of
  // one laid above.
  if (length == 1 && !m.cells[start][gy - 1].solid) AddItemOn(m, start, gy);
  LayLadder(m, start, dir, length, gy, w, h);
}

// From the bottom up: each row two to four above the last, starting at a
// random column; a start cell that is already solid leaves the row empty.
void LayPlatforms(World& m, int32_t w, int32_t h) {
  int32_t gx = m.random.Below(w) + 1;
  int32_t gy = h - m.random.Below(3) - 2;
  int32_t tile = m.random.Below(3);
  while (gy > 1) {
    if (!m.cells[gx][gy].solid) LayPlatform(m, gx, gy, tile, w, h);
    gy = gy - m.random.Below(3) - 2;
    gx = m.random.Below(w) + 1;
    tile = m.random.Below(3);
  }
}

struct TPlace {
  int32_t x, y;
};

// Draws positions on the block grid until one is free of blocks, items and
// creatures.
TPlace DrawFreePlace(World& m, int32_t w, int32_t h) {
  TPlace place;
  do {
    // Two statements: x is drawn before y.
    place.x = m.random.Below(w) * kBlock;
    place.y = m.random.Below(h) * kBlock;
  } while (IsCellTaken(m, place.x, place.y));
  return place;
}

// The sum of the kinds' weights: a creature's kind is one draw below it.
constexpr int32_t WeightSum() {
  int32_t sum = 0;
  for (const TCreatureKindRow& row : kCreatureKindTable) sum += row.generatorWeight;
  return sum;
}

// The kind whose share of the weights, the kinds in their order, holds the draw r.
TCreatureKind KindOfDraw(int32_t r) {
  int32_t k = 0;
  for (int32_t edge = kCreatureKindTable[0].generatorWeight; r >= edge && k + 1 < kCreatureKinds;)
    edge += kCreatureKindTable[++k].generatorWeight;
  return TCreatureKind(k);
}

// One creature for every thousand cells, and up to one more of them again.
void PlaceCreatures(World& m, int32_t w, int32_t h) {
  const int32_t k = w * h / 1000;
  int32_t n = m.random.Below(k + 2) + k;
  if (n > kCreatureLimit) n = kCreatureLimit;
  for (int32_t i = 0; i < n; ++i) {
    const TPlace place = DrawFreePlace(m, w, h);
    TCreatureList& list = m.Creatures(KindOfDraw(m.random.Below(WeightSum())));
    ++list.count;
    list.Add(place.x, place.y, list.count);
  }
}

}  // namespace

void LayOutRandomRoom(World& m, int32_t width, int32_t height) {
  for (TCreatureList& list : m.creatures) list.count = 0;
  m.hero.heroPlaced = 0;
  m.itemCount = 0;
  m.roomWidth = uint8_t(width);
  m.roomHeight = uint8_t(height);
  ClearRoom(m, width, height);
  LayBorders(m, width, height);
  LayPlatforms(m, width, height);
  PlaceCreatures(m, width, height);
  m.hero.heroPlaced = 1;
  const TPlace start = DrawFreePlace(m, width, height);
  m.hero.Init(start.x, start.y);
}

bool PlayableRoom(const World& w) {
  const int32_t reach = kCreatureDistance * kBlock;
  for (const TCreatureList& list : w.creatures)
    for (int32_t i = 1; i <= list.count; ++i) {
      const int64_t dx = list.slots[i].x - w.hero.x, dy = list.slots[i].y - w.hero.y;
      if (dx * dx + dy * dy <= int64_t(reach) * reach) return false;
    }
  return CheckRoom(w).Passed();
}

void RandomRoom(World& w) {
  for (int32_t draw = 0; draw < kDrawLimit; ++draw) {
    // Two statements: the width is drawn before the height.
    const int32_t width = w.random.Below(87) + kMinRoomWidth;
    const int32_t height = w.random.Below(90) + kMinRoomHeight;
    LayOutRandomRoom(w, width, height);
    if (PlayableRoom(w)) break;
  }
  w.cameraX = w.cameraY = 0;
}
