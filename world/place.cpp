// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/place.h"

namespace {

// Removes every entry of 1..count standing at exactly (x, y); the later
// entries move down and keep their order.
template <typename T>
void RemoveAt(T* entries, uint8_t& count, int32_t x, int32_t y) {
  int32_t kept = 0;
  for (int32_t i = 1; i <= count; ++i)
    if (entries[i].x != x || entries[i].y != y) entries[++kept] = entries[i];
  count = uint8_t(kept);
}

}  // namespace

void ClearCell(World& w, int32_t x, int32_t y) {
  w.CellAt(x, y).solid = 0;
  RemoveAt(w.items, w.itemCount, x, y);
  for (TCreatureList& list : w.creatures) RemoveAt(list.slots, list.count, x, y);
  if (w.hero.heroPlaced && w.hero.x == x && w.hero.y == y) w.hero.heroPlaced = 0;
}

bool IsCellTaken(const World& w, int32_t x, int32_t y) {
  for (const TCreatureList& list : w.creatures)
    for (int32_t i = 1; i <= list.count; ++i)
      if (list.slots[i].x == x && list.slots[i].y == y) return true;
  if (w.CellAt(x, y).solid) return true;
  for (int32_t i = 1; i <= w.itemCount; ++i)
    if (w.items[i].x == x && w.items[i].y == y) return true;
  return false;
}
