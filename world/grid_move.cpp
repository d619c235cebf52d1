// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/grid_move.h"


// In all five moves, for a position (x, y): c = x / 60 and r = y / 60, so the
// walker's own cell is cells[c + 1][r + 1] and its neighbours are one index
// away. The grid has a border column and row on every side of a room, so the
// neighbours of an edge cell can be read without a test.

namespace {


// A move into a cell is allowed when no wall stands there and no other walker
// has reserved it.
bool CanEnter(const TCell& target) { return !IsWall(target) && target.occupied == 0; }

void Allow(TCell& own, TCell& target, uint8_t& direction, uint8_t to) {
  target.occupied = 1;
  own.occupied = 0;
  direction = to;
}

void Refuse(uint8_t& step, uint8_t& direction) {
  step = 20;  // past the end of a move: the walker decides again next tick
  direction = 0;
}

}  // namespace

bool LeftOpen(const World& w, int32_t x, int32_t y) {
  const int32_t c = x / kBlock, r = y / kBlock;
  return x > 0 && CanEnter(w.cells[c][r + 1]);
}

bool RightOpen(const World& w, int32_t x, int32_t y) {
  const int32_t c = x / kBlock, r = y / kBlock;
  return x < (w.roomWidth - 1) * kBlock && CanEnter(w.cells[c + 2][r + 1]);
}

bool UpOpen(const World& w, int32_t x, int32_t y) {
  const int32_t c = x / kBlock, r = y / kBlock;
  // A walker climbs up only out of a ladder cell.
  return IsLadder(w.cells[c + 1][r + 1]) && y > 0 && CanEnter(w.cells[c + 1][r]);
}

bool DownOpen(const World& w, int32_t x, int32_t y) {
  const int32_t c = x / kBlock, r = y / kBlock;
  // No ladder is needed to go down: a walker may step into any ladder or empty cell below.
  return y < (w.roomHeight - 1) * kBlock && CanEnter(w.cells[c + 1][r + 2]);
}

void TryLeft(World& w, int32_t& x, int32_t y, uint8_t& step, uint8_t& direction) {
  x = (x / kBlock) * kBlock;
  if (!LeftOpen(w, x, y)) return Refuse(step, direction);
  const int32_t c = x / kBlock, r = y / kBlock;
  Allow(w.cells[c + 1][r + 1], w.cells[c][r + 1], direction, 1);
}

void TryRight(World& w, int32_t& x, int32_t y, uint8_t& step, uint8_t& direction) {
  x = (x / kBlock) * kBlock;
  if (!RightOpen(w, x, y)) return Refuse(step, direction);
  const int32_t c = x / kBlock, r = y / kBlock;
  Allow(w.cells[c + 1][r + 1], w.cells[c + 2][r + 1], direction, 2);
}

void TryUp(World& w, int32_t x, int32_t& y, uint8_t& step, uint8_t& direction) {
  y = (y / kBlock) * kBlock;
  if (!UpOpen(w, x, y)) return Refuse(step, direction);
  const int32_t c = x / kBlock, r = y / kBlock;
  Allow(w.cells[c + 1][r + 1], w.cells[c + 1][r], direction, 3);
}

void TryDown(World& w, int32_t x, int32_t& y, uint8_t& step, uint8_t& direction) {
  y = (y / kBlock) * kBlock;
  if (!DownOpen(w, x, y)) return Refuse(step, direction);
  const int32_t c = x / kBlock, r = y / kBlock;
  Allow(w.cells[c + 1][r + 1], w.cells[c + 1][r + 2], direction, 4);
}

bool ShouldFall(const World& w, int32_t x, int32_t y) {
  const int32_t c = x / kBlock, r = y / kBlock;
  const TCell& below = w.cells[c + 1][r + 2];
  if (below.solid == 1) return false;                  // a wall or a ladder carries the walker
  if (IsLadder(w.cells[c + 1][r + 1])) return false;      // a walker in a ladder cell hangs on it
  if (below.occupied == 1) return false;               // never onto another walker
  return y < (w.roomHeight - 1) * kBlock;                // nothing falls out of the bottom row
}
