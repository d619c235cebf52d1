// SPDX-License-Identifier: GPL-3.0-or-later
// The fake hero: slower than the others, but it climbs. It walks straight at
// the hero along a row with no wall between them; otherwise it heads for a
// ladder that leads toward the hero's height.
#include <algorithm>
#include <cstdlib>

#include "creatures/creature_rules.h"
#include "creatures/creature_parts.h"
#include "world/grid_move.h"

namespace {

constexpr uint8_t kDecideAfter = 19;  // a walk or climb of one block takes 20 ticks
constexpr int32_t kWalkSpeed = 3;
constexpr int32_t kFallSpeed = 6;     // with a double step, a block of falling takes 10 ticks

const TCell& Cell(World& w, int32_t column, int32_t row) { return w.cells[column][row]; }

void StepToward(World& w, TCreature& c, int32_t side) {
  if (side < 0)
    TryLeft(w, c.x, c.y, c.step, c.direction);
  else
    TryRight(w, c.x, c.y, c.step, c.direction);
}

// On the hero's exact pixel row: true (and a step toward the hero taken) when
// no wall stands between them. Ladders do not block the view.
bool WalkAtHeroInSight(World& w, TCreature& c, int32_t column, int32_t row) {
  if (c.y != w.hero.y) return false;
  const int32_t side = w.hero.x >= c.x ? 1 : -1;
  // The cells strictly between them, never past the room's edge.
  const int32_t edge = side == 1 ? w.roomWidth - column : column - 1;
  const int32_t between = std::min(std::abs((c.x - w.hero.x) / kBlock) - 1, edge);
  for (int32_t k = 1; k <= between; ++k)
    if (IsWall(Cell(w, column + side * k, row))) return false;
  StepToward(w, c, side);
  return true;
}

// The first column from `column` outward on one side whose cell in the search
// row is a ladder; 0 when the row holds none up to the room's edge.
int32_t LadderToward(World& w, int32_t column, int32_t searchRow, int32_t side) {
  for (int32_t col = column + side; col >= 1 && col <= w.roomWidth; col += side)
    if (IsLadder(Cell(w, col, searchRow))) return col;
  return 0;
}

}  // namespace

bool FakeHeroAdvance(World& w, TCreatureList& list, uint8_t i, TDecide decide) {
  TCreature& c = list.slots[i];
  if (++c.step > kDecideAfter) {
    c.step = 0;
    if (!StartFallIfLoose(w, c)) {
      decide(w, list, i);
      if (c.direction == 0) c.step = 20;  // nothing chosen: decide again next tick
    }
  }
  c.frame = (c.step / 5) % 2;
  if (c.falling) {
    c.frame = 0;
    c.y += kFallSpeed;
    ++c.step;
  } else {
    switch (c.direction) {
      case 1: c.x -= kWalkSpeed; break;
      case 2: c.frame += 2; c.x += kWalkSpeed; break;
      case 3: c.y -= kWalkSpeed; break;
      case 4: c.y += kWalkSpeed; break;
      default: break;
    }
  }
  CatchHero(w, c);
  return false;
}

bool FakeHeroDecide(World& w, TCreatureList& list, uint8_t i) {
  TCreature& c = list.slots[i];
  const int32_t column = c.x / kBlock + 1, row = c.y / kBlock + 1;
  c.direction = 0;
  if (WalkAtHeroInSight(w, c, column, row)) return false;

  const int32_t heroSide = c.x > w.hero.x ? -1 : 1;
  const bool up = c.y > w.hero.y;
  const int32_t searchRow = up ? row : row + 1;

  // A ladder at hand: standing in one to go up, or one right below to go down.
  if (IsLadder(Cell(w, column, searchRow))) {
    if (!up)
      TryDown(w, c.x, c.y, c.step, c.direction);
    else if (IsLadder(Cell(w, column, row - 1)) || Cell(w, column, row - 1).solid == 0)
      TryUp(w, c.x, c.y, c.step, c.direction);
    else
      TryLeft(w, c.x, c.y, c.step, c.direction);  // a wall above: step aside
    return false;
  }

  // The nearest ladder of the search row, on the hero's side first. Walls in
  // the row do not end the search; the step is then refused at the wall.
  for (int32_t side : {heroSide, -heroSide}) {
    if (LadderToward(w, column, searchRow, side) != 0) {
      StepToward(w, c, side);
      return false;
    }
  }
  return false;
}
