// SPDX-License-Identifier: GPL-3.0-or-later
#include "creatures/creature_parts.h"

#include <cstdint>

#include "platform/random.h"
#include "world/grid_move.h"

namespace {

// A respawn looks for its cell by chance first; a room so full that this many
// draws all miss is scanned cell by cell instead, so the search always ends.
constexpr int32_t kRandomCellTries = 1000;

bool IsFreeCell(const World& w, int32_t column, int32_t row) {
  const TCell& cell = w.cells[column][row];
  return cell.solid == 0 && cell.occupied == 0;
}

// A cell (0-based column a, row b) that is neither a block nor reserved by a
// walker; false when the whole room has none.
bool FindFreeCell(World& w, int32_t& a, int32_t& b) {
  const int32_t width = w.roomWidth, h = w.roomHeight;
  if (width == 0 || h == 0) return false;
  for (int32_t t = 0; t < kRandomCellTries; ++t) {
    a = w.random.Below(width);
    b = w.random.Below(h);
    if (IsFreeCell(w, a + 1, b + 1)) return true;
  }
  for (b = 0; b < h; ++b)
    for (a = 0; a < width; ++a)
      if (IsFreeCell(w, a + 1, b + 1)) return true;
  return false;
}

// The cell a creature has reserved: while it moves left or up its position
// has already entered the target cell; while it moves right or down, or
// falls, the target is the next cell over.
TCell& ReservedCell(World& w, const TCreature& c) {
  const int32_t col = c.x / kBlock + 1, row = c.y / kBlock + 1;
  if (c.falling) return w.cells[col][row + 1];
  if (c.direction == 2) return w.cells[col + 1][row];
  if (c.direction == 4) return w.cells[col][row + 1];
  return w.cells[col][row];
}

// A dead creature takes the net holding it along: the net at its very
// position, or, while the two are still falling (the creature sinks in its
// own update after the net has sunk, so it hangs 2 pixels lower until both
// land), the first holding net whose cell holds it. When that net has already
// gone with another creature it caught in the same cell, there is nothing
// left to take: the other nets and the earned count stay as they are.
void ReleaseNet(World& w, const TCreature& c) {
  TNetList& Nets = w.nets;
  const int32_t n = Nets.count < TNetList::kCapacity ? Nets.count : TNetList::kCapacity;
  int32_t net = 0;
  for (int32_t k = 1; k <= n && net == 0; ++k)
    if (Nets.x[k] == c.x && Nets.y[k] == c.y) net = k;
  for (int32_t k = 1; k <= n && net == 0; ++k)
    if (Nets.holding[k] == 1 && Nets.InNetCell(k, c.x, c.y)) net = k;
  if (net == 0) return;
  Nets.RemoveAt(net);
  if (w.netsEarned > 0) --w.netsEarned;
}

}  // namespace

void Sink(World& w, TCreature& c) {
  const int32_t col = c.x / kBlock + 1, row = c.y / kBlock + 1;
  if (w.cells[col][row + 1].solid == 0 && !IsLadder(w.cells[col][row]) &&
      c.y < (w.roomHeight - 1) * kBlock)
    c.y += 2;
}

void Remove(World& w, TCreatureList& list, uint8_t i) {
  if (i < 1 || i > list.count) return;
  const TCreature& c = list.slots[i];
  ReservedCell(w, c).occupied = 0;
  if (c.netted) ReleaseNet(w, c);
  for (int32_t j = i; j < list.count; ++j) list.slots[j] = list.slots[j + 1];
  --list.count;
}

void Kill(World& w, TCreatureList& list, uint8_t i) {
  if (i < 1 || i > list.count) return;
  Remove(w, list, i);
  if (list.count > TCreatureList::kRespawnLimit) return;
  // Each newcomer takes the next slot once its cell is found; in a room with
  // no free cell left the rest of the respawn is given up.
  for (int32_t n = 0; n < w.settings.respawnPerKill && list.count < TCreatureList::kCapacity; ++n) {
    int32_t a = 0, b = 0;
    if (!FindFreeCell(w, a, b)) return;
    list.Add(a * kBlock, b * kBlock, uint8_t(list.count + 1));
    ++list.count;
  }
}

bool StartFallIfLoose(World& w, TCreature& c) {
  if (!ShouldFall(w, c.x, c.y)) {
    c.falling = 0;
    return false;
  }
  w.cells[c.x / kBlock + 1][c.y / kBlock + 2].occupied = 1;
  w.CellAt(c.x, c.y).occupied = 0;
  c.falling = 1;
  return true;
}

void CatchHero(World& w, const TCreature& c) {
  const THero& hero = w.hero;
  if (hero.falling == 0 && c.falling == 0 && Touches(c.x, c.y, hero.x, hero.y)) HeroDies(w);
}

void HeroDies(World& w) {
  if (!w.events.Has(TEventKind::HeroDied)) w.events.Add(TEventKind::HeroDied);
}
