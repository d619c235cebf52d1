// SPDX-License-Identifier: GPL-3.0-or-later
// The cup: at each decision it first eats the creatures within reach, then
// hunts the hero: straight along the row when it sees it, otherwise toward
// the nearest way down when the hero is lower, or the nearest ladder up when
// the hero is higher. It looks only at its own row and the rows right above
// and below it; it never follows a path further.
#include <algorithm>
#include <cstdlib>

#include "creatures/creature_rules.h"
#include "creatures/creature_parts.h"
#include "world/grid_move.h"

namespace {

constexpr uint8_t kDecideAfter = 14;  // a walk or climb of one block takes 15 ticks
constexpr int32_t kWalkSpeed = 4;
constexpr int32_t kFallSpeed = 6;
constexpr uint8_t kLastFallStep = 9;  // a block of falling takes 10 ticks
constexpr uint8_t kAfterFall = 15;    // the next tick decides

TCell& Cell(World& w, int32_t column, int32_t row) { return w.cells[column][row]; }
bool Wall(World& w, int32_t column, int32_t row) { return IsWall(Cell(w, column, row)); }

// A column the cup can leave its row downward by: open or a ladder below.
bool WayDown(World& w, int32_t column, int32_t row) { return IsOpenCell(Cell(w, column, row + 1)); }
// A column it can climb out of its row by: a ladder with room above it.
bool LadderUp(World& w, int32_t column, int32_t row) {
  return IsLadder(Cell(w, column, row)) && IsOpenCell(Cell(w, column, row - 1));
}

// How many columns toward the hero a look along the row takes: up to the
// hero's column, and never past the room's edge.
int32_t Reach(World& w, int32_t column, int32_t d, int32_t s) {
  const int32_t edge = s == 1 ? column - 1 : w.roomWidth - column;
  return std::min(std::abs(d), edge);
}

void StepToward(World& w, TCreature& c, int32_t column, int32_t target) {
  if (target < column)
    TryLeft(w, c.x, c.y, c.step, c.direction);
  else if (target > column)
    TryRight(w, c.x, c.y, c.step, c.direction);
}

// The first other cup within reach that is neither netted nor falling.
bool EatCup(World& w, TCreatureList& cups, uint8_t i) {
  const TCreature& c = cups.slots[i];
  for (int32_t j = 1; j <= cups.count; ++j) {
    const TCreature& other = cups.slots[j];
    if (j != i && !other.netted && !other.falling && Touches(c.x, c.y, other.x, other.y)) {
      Kill(w, cups, uint8_t(j));
      return true;
    }
  }
  return false;
}

// Every creature of another kind within reach. The count is read once; the
// loop stops when it passes the list's current count, and tests whatever
// stands in each slot when it gets there.
void EatPrey(World& w, TCreatureList& prey, int32_t x, int32_t y) {
  const int32_t n = prey.count;
  for (int32_t j = 1; j <= n && j <= prey.count; ++j) {
    const TCreature& p = prey.slots[j];
    if (!p.netted && !p.falling && Touches(x, y, p.x, p.y)) Kill(w, prey, uint8_t(j));
  }
}

// Looks behind the cup and beyond the hero at the same time, nearest first,
// each side until a wall in the row ends it.
void SearchBothSides(World& w, TCreature& c, int32_t column, int32_t row, int32_t s, bool blocked,
                     bool (*wanted)(World&, int32_t, int32_t)) {
  bool behind = true, beyond = true;
  if (blocked) (s == 1 ? beyond : behind) = false;
  const int32_t heroColumn = w.hero.x / kBlock + 1;
  const auto inside = [&w](int32_t col) { return col >= 1 && col <= w.roomWidth; };
  for (int32_t m = s; inside(column + m) || inside(heroColumn - m); m += s) {
    const int32_t c1 = column + m;
    if (inside(c1)) {
      if (Wall(w, c1, row)) behind = false;
      if (behind && wanted(w, c1, row)) return StepToward(w, c, column, c1);
    }
    const int32_t c2 = heroColumn - m;
    if (inside(c2)) {
      if (Wall(w, c2, row)) beyond = false;
      if (beyond && wanted(w, c2, row)) return StepToward(w, c, column, c2);
    }
  }
}

// The hero is level with the cup or lower.
void HuntDown(World& w, TCreature& c, int32_t column, int32_t row, int32_t d, int32_t s) {
  const TCell& below = Cell(w, column, row + 1);
  if (IsLadder(below) || (IsLadder(Cell(w, column, row)) && below.solid == 0)) {
    TryDown(w, c.x, c.y, c.step, c.direction);
    // A free neighbour toward the hero wins over the way down.
    const int32_t n = column - s;
    if (Wall(w, n, row) || Wall(w, n, row + 1)) return;
    if (c.x < w.hero.x) TryRight(w, c.x, c.y, c.step, c.direction);
    if (c.x > w.hero.x) TryLeft(w, c.x, c.y, c.step, c.direction);
    return;
  }
  bool blocked = false;
  for (int32_t k = 1, n = Reach(w, column, d, s); k <= n; ++k) {
    const int32_t col = column - s * k;
    if (Wall(w, col, row)) {
      blocked = true;
      break;
    }
    if (WayDown(w, col, row)) return StepToward(w, c, column, col);
  }
  SearchBothSides(w, c, column, row, s, blocked, WayDown);
}

// The hero is higher than the cup.
void HuntUp(World& w, TCreature& c, int32_t column, int32_t row, int32_t d, int32_t s) {
  if (LadderUp(w, column, row)) return TryUp(w, c.x, c.y, c.step, c.direction);
  bool blocked = false;
  for (int32_t k = 1, n = Reach(w, column, d, s); k <= n; ++k) {
    const int32_t col = column - s * k;
    if (Wall(w, col, row) && Cell(w, col, row + 1).solid == 0) {
      blocked = true;
      break;
    }
    if (LadderUp(w, col, row)) return StepToward(w, c, column, col);
  }
  SearchBothSides(w, c, column, row, s, blocked, LadderUp);
}

}  // namespace

bool CupAdvance(World& w, TCreatureList& list, uint8_t i, TDecide decide) {
  TCreature& c = list.slots[i];
  if (++c.step > kDecideAfter) {
    c.step = 0;
    if (!StartFallIfLoose(w, c)) {
      // Having eaten another cup, this cup's tick ends here and the pass restarts.
      if (decide(w, list, i)) return true;
      if (c.direction == 0) c.step = 20;  // nothing chosen: decide again next tick
    }
  }
  c.frame = (c.step / 2) % 4;
  if (c.falling) {
    c.frame = 9;
    c.y += kFallSpeed;
    if (c.step == kLastFallStep) c.step = kAfterFall;
  } else if (c.direction == 1) {
    c.x -= kWalkSpeed;
  } else if (c.direction == 2) {
    c.frame += 4;
    c.x += kWalkSpeed;
  } else if (c.direction == 3 || c.direction == 4) {
    c.frame += 8;
    if (c.frame == 11) c.frame = 9;  // the climb shows 8, 9, 10, 9
    c.y += c.direction == 3 ? -kWalkSpeed : kWalkSpeed;
  }
  CatchHero(w, c);
  return false;
}

bool CupDecide(World& w, TCreatureList& list, uint8_t i) {
  TCreature& c = list.slots[i];
  const int32_t column = c.x / kBlock + 1, row = c.y / kBlock + 1;
  c.direction = 0;
  // The cup clears the marks left, right, above and on itself, whoever set them.
  Cell(w, column - 1, row).occupied = 0;
  Cell(w, column, row).occupied = 0;
  Cell(w, column + 1, row).occupied = 0;
  Cell(w, column, row - 1).occupied = 0;

  // Its own kind first, one a decision; then every other kind a cup eats,
  // in the kinds' order.
  if (KindRow(list.kind).cup == THitEffect::Kills && EatCup(w, list, i)) return true;
  for (TCreatureList& prey : w.creatures)
    if (prey.kind != list.kind && KindRow(prey.kind).cup == THitEffect::Kills) EatPrey(w, prey, c.x, c.y);

  // Columns toward the hero are column - s, column - 2s, ...
  const int32_t d = (c.x - w.hero.x) / kBlock;
  const int32_t s = d >= 0 ? 1 : -1;
  if (c.y == w.hero.y) {
    bool seen = true;
    for (int32_t k = 1, n = Reach(w, column, d, s); k <= n && seen; ++k) {
      const int32_t col = column - s * k;
      if (Wall(w, col, row) && Wall(w, col, row + 1)) seen = false;  // a wall standing on a wall
    }
    if (seen) {
      if (s == 1)
        TryLeft(w, c.x, c.y, c.step, c.direction);
      else
        TryRight(w, c.x, c.y, c.step, c.direction);
      return false;
    }
  }
  if (c.y <= w.hero.y)
    HuntDown(w, c, column, row, d, s);
  else
    HuntUp(w, c, column, row, d, s);
  return false;
}
