#include "world/grid_move.h"

#include "shell/main_form.h"

// In all five moves, for a position (x, y): c = x / 60 and r = y / 60, so the
// walker's own cell is cells[c + 1][r + 1] and its neighbours are one index
// away. The grid has a border column and row on every side of a room, so the
// neighbours of an edge cell can be read without a test.

namespace {

TCell& Cell(int32_t c, int32_t r) { return Main.cells[c][r]; }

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

void TryLeft(int32_t& x, int32_t y, uint8_t& step, uint8_t& direction) {
  x = (x / kBlock) * kBlock;
  const int32_t c = x / kBlock, r = y / kBlock;
  TCell& target = Cell(c, r + 1);
  if (x <= 0 || !CanEnter(target)) return Refuse(step, direction);
  Allow(Cell(c + 1, r + 1), target, direction, 1);
}

void TryRight(int32_t& x, int32_t y, uint8_t& step, uint8_t& direction) {
  x = (x / kBlock) * kBlock;
  const int32_t c = x / kBlock, r = y / kBlock;
  TCell& target = Cell(c + 2, r + 1);
  if (x >= (roomWidth - 1) * kBlock || !CanEnter(target)) return Refuse(step, direction);
  Allow(Cell(c + 1, r + 1), target, direction, 2);
}

void TryUp(int32_t x, int32_t& y, uint8_t& step, uint8_t& direction) {
  y = (y / kBlock) * kBlock;
  const int32_t c = x / kBlock, r = y / kBlock;
  TCell& own = Cell(c + 1, r + 1);
  TCell& target = Cell(c + 1, r);
  // A walker climbs up only out of a ladder cell.
  if (!IsLadder(own) || y <= 0 || !CanEnter(target)) return Refuse(step, direction);
  Allow(own, target, direction, 3);
}

void TryDown(int32_t x, int32_t& y, uint8_t& step, uint8_t& direction) {
  y = (y / kBlock) * kBlock;
  const int32_t c = x / kBlock, r = y / kBlock;
  TCell& target = Cell(c + 1, r + 2);
  // No ladder is needed to go down: a walker may step into any ladder or empty cell below.
  if (y >= (roomHeight - 1) * kBlock || !CanEnter(target)) return Refuse(step, direction);
  Allow(Cell(c + 1, r + 1), target, direction, 4);
}

bool ShouldFall(int32_t x, int32_t y) {
  const int32_t c = x / kBlock, r = y / kBlock;
  const TCell& below = Cell(c + 1, r + 2);
  if (below.solid == 1) return false;                  // a wall or a ladder carries the walker
  if (IsLadder(Cell(c + 1, r + 1))) return false;      // a walker in a ladder cell hangs on it
  if (below.occupied == 1) return false;               // never onto another walker
  return y < (roomHeight - 1) * kBlock;                // nothing falls out of the bottom row
}
