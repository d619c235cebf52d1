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

void TryLeft(World& w, int32_t& x, int32_t y, uint8_t& step, uint8_t& direction) {
  x = (x / kBlock) * kBlock;
  const int32_t c = x / kBlock, r = y / kBlock;
  TCell& target = w.cells[c][r + 1];
  if (x <= 0 || !CanEnter(target)) return Refuse(step, direction);
  Allow(w.cells[c + 1][r + 1], target, direction, 1);
}

void TryRight(World& w, int32_t& x, int32_t y, uint8_t& step, uint8_t& direction) {
  x = (x / kBlock) * kBlock;
  const int32_t c = x / kBlock, r = y / kBlock;
  TCell& target = w.cells[c + 2][r + 1];
  if (x >= (w.roomWidth - 1) * kBlock || !CanEnter(target)) return Refuse(step, direction);
  Allow(w.cells[c + 1][r + 1], target, direction, 2);
}

void TryUp(World& w, int32_t x, int32_t& y, uint8_t& step, uint8_t& direction) {
  y = (y / kBlock) * kBlock;
  const int32_t c = x / kBlock, r = y / kBlock;
  TCell& own = w.cells[c + 1][r + 1];
  TCell& target = w.cells[c + 1][r];
  // A walker climbs up only out of a ladder cell.
  if (!IsLadder(own) || y <= 0 || !CanEnter(target)) return Refuse(step, direction);
  Allow(own, target, direction, 3);
}

void TryDown(World& w, int32_t x, int32_t& y, uint8_t& step, uint8_t& direction) {
  y = (y / kBlock) * kBlock;
  const int32_t c = x / kBlock, r = y / kBlock;
  TCell& target = w.cells[c + 1][r + 2];
  // No ladder is needed to go down: a walker may step into any ladder or empty cell below.
  if (y >= (w.roomHeight - 1) * kBlock || !CanEnter(target)) return Refuse(step, direction);
  Allow(w.cells[c + 1][r + 1], target, direction, 4);
}

bool ShouldFall(const World& w, int32_t x, int32_t y) {
  const int32_t c = x / kBlock, r = y / kBlock;
  const TCell& below = w.cells[c + 1][r + 2];
  if (below.solid == 1) return false;                  // a wall or a ladder carries the walker
  if (IsLadder(w.cells[c + 1][r + 1])) return false;      // a walker in a ladder cell hangs on it
  if (below.occupied == 1) return false;               // never onto another walker
  return y < (w.roomHeight - 1) * kBlock;                // nothing falls out of the bottom row
}
