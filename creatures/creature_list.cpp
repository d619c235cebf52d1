#include "creatures/creature_list.h"

#include <cstdint>

#include "platform/random.h"
#include "shell/main_form.h"
#include "weapons/nets.h"
#include "world/grid_move.h"
#include "world/hero.h"

namespace {

// A respawn looks for its cell by chance first; a room so full that this many
// draws all miss is scanned cell by cell instead, so the search always ends.
constexpr int32_t kRandomCellTries = 1000;

bool IsFreeCell(int32_t column, int32_t row) {
  const TCell& cell = Main.cells[column][row];
  return cell.solid == 0 && cell.occupied == 0;
}

// A cell (0-based column a, row b) that is neither a block nor reserved by a
// walker; false when the whole room has none.
bool FindFreeCell(int32_t& a, int32_t& b) {
  const int32_t w = roomWidth, h = roomHeight;
  if (w == 0 || h == 0) return false;
  for (int32_t t = 0; t < kRandomCellTries; ++t) {
    a = Random(w);
    b = Random(h);
    if (IsFreeCell(a + 1, b + 1)) return true;
  }
  for (b = 0; b < h; ++b)
    for (a = 0; a < w; ++a)
      if (IsFreeCell(a + 1, b + 1)) return true;
  return false;
}

// The cell a creature has reserved: while it moves left or up its position
// has already entered the target cell; while it moves right or down, or
// falls, the target is the next cell over.
TCell& ReservedCell(const TCreature& c) {
  const int32_t col = c.x / kBlock + 1, row = c.y / kBlock + 1;
  if (c.falling) return Main.cells[col][row + 1];
  if (c.direction == 2) return Main.cells[col + 1][row];
  if (c.direction == 4) return Main.cells[col][row + 1];
  return Main.cells[col][row];
}

// A dead creature takes the net holding it along: the net at its very
// position, or, while the two are still falling (the creature sinks in its
// own update after the net has sunk, so it hangs 2 pixels lower until both
// land), the first holding net whose cell holds it. When that net has already
// gone with another creature it caught in the same cell, there is nothing
// left to take: the other nets and the earned count stay as they are.
void ReleaseNet(const TCreature& c) {
  const int32_t n = Nets.count < TNetList::kCapacity ? Nets.count : TNetList::kCapacity;
  int32_t net = 0;
  for (int32_t k = 1; k <= n && net == 0; ++k)
    if (Nets.x[k] == c.x && Nets.y[k] == c.y) net = k;
  for (int32_t k = 1; k <= n && net == 0; ++k)
    if (Nets.holding[k] == 1 && Nets.InNetCell(k, c.x, c.y)) net = k;
  if (net == 0) return;
  Nets.RemoveAt(net);
  if (netsEarned > 0) --netsEarned;
}

// A netted creature sinks with its net while nothing carries it.
void Sink(TCreature& c) {
  const int32_t col = c.x / kBlock + 1, row = c.y / kBlock + 1;
  if (Main.cells[col][row + 1].solid == 0 && !IsLadder(Main.cells[col][row]) &&
      c.y < (roomHeight - 1) * kBlock)
    c.y += 2;
}

}  // namespace

void TCreatureList::Add(int32_t x, int32_t y, uint8_t i) {
  TCreature& c = slots[i];
  c.x = (x / kBlock) * kBlock;
  c.y = (y / kBlock) * kBlock;
  c.step = kind == TCreatureKind::Cake ? 15 : 20;  // every kind decides on its first tick
  c.direction = 0;
  c.falling = 0;
  c.netted = 0;
}

void TCreatureList::Remove(uint8_t i) {
  if (i < 1 || i > count) return;
  const TCreature& c = slots[i];
  ReservedCell(c).occupied = 0;
  if (c.netted) ReleaseNet(c);
  for (int32_t j = i; j < count; ++j) slots[j] = slots[j + 1];
  --count;
}

void TCreatureList::Kill(uint8_t i) {
  if (i < 1 || i > count) return;
  Remove(i);
  if (count > kRespawnLimit) return;
  // Each newcomer takes the next slot once its cell is found; in a room with
  // no free cell left the rest of the respawn is given up.
  for (int32_t n = 0; n < respawnPerKill && count < kCapacity; ++n) {
    int32_t a = 0, b = 0;
    if (!FindFreeCell(a, b)) return;
    Add(a * kBlock, b * kBlock, uint8_t(count + 1));
    ++count;
  }
}

void TCreatureList::UpdateAll() {
  int32_t restarts = 0;
  // The count is read again before every slot: creatures die during the pass.
  for (int32_t i = 1; i <= count; ++i) {
    TCreature& c = slots[i];
    if (c.netted) {
      Sink(c);
      continue;
    }
    // A cup that ate another cup starts the pass over: the cups before it
    // get a second tick in this one. Where newcomers keep landing beside
    // each other they would eat each other for ever and the tick would
    // never end, so a pass starts over at most kMaxRestarts times.
    if (Advance(uint8_t(i)) && restarts < kMaxRestarts) {
      ++restarts;
      i = 0;
    }
  }
}

bool TCreatureList::Advance(uint8_t i) {
  switch (kind) {
    case TCreatureKind::Cake:
      CakeAdvance(*this, i);
      return false;
    case TCreatureKind::FakeHero:
      FakeHeroAdvance(*this, i);
      return false;
    case TCreatureKind::Cup:
      return CupAdvance(*this, i);
  }
  return false;
}

bool TCreatureList::Decide(uint8_t i) {
  switch (kind) {
    case TCreatureKind::Cake:
      CakeDecide(*this, i);
      return false;
    case TCreatureKind::FakeHero:
      FakeHeroDecide(*this, i);
      return false;
    case TCreatureKind::Cup:
      return CupDecide(*this, i);
  }
  return false;
}

int32_t TCreatureList::PictureOffset() const {
  switch (kind) {
    case TCreatureKind::Cake: return 12;
    case TCreatureKind::FakeHero: return 27;
    case TCreatureKind::Cup: return 16;
  }
  return 12;
}

bool StartFallIfLoose(TCreature& c) {
  if (!ShouldFall(c.x, c.y)) {
    c.falling = 0;
    return false;
  }
  Main.cells[c.x / kBlock + 1][c.y / kBlock + 2].occupied = 1;
  Main.CellAt(c.x, c.y).occupied = 0;
  c.falling = 1;
  return true;
}

void CatchHero(const TCreature& c) {
  if (hero.falling == 0 && c.falling == 0 && Touches(c.x, c.y, hero.x, hero.y))
    Main.WalpaperAct(false);
}
