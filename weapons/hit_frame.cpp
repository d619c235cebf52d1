// SPDX-License-Identifier: GPL-3.0-or-later
#include "weapons/hit_frame.h"

#include "creatures/creature_list.h"

// Valid indices are 0..kGridSize - 1 on both axes; anything else gives null, which every caller
// checks.
TCell* GridCell(World& w, int32_t column, int32_t row) {
  if (column < 0 || column >= kGridSize || row < 0 || row >= kGridSize) return nullptr;
  return &w.cells[column][row];
}

const TCell* GridCell(const World& w, int32_t column, int32_t row) {
  if (column < 0 || column >= kGridSize || row < 0 || row >= kGridSize) return nullptr;
  return &w.cells[column][row];
}

// For example, x 130 lies in column 130 / 60 + 1 = 3.
TCell* CellOfPixel(World& w, int32_t x, int32_t y) { return GridCell(w, x / kBlock + 1, y / kBlock + 1); }

void HitCreaturesAndHero(World& w, THitTest inside, TWeaponColumn effect, int32_t x, int32_t y) {
  for (TCreatureList& list : w.creatures) {
    // The pointer to member picks this weapon's entry in each kind's row.
    if (KindRow(list.kind).*effect != THitEffect::Kills) continue;
    const int32_t n = list.count;
    for (int32_t i = 1; i <= n && i <= list.count; ++i) {
      const TCreature& c = list.slots[i];
      if (!inside(x, y, c.x, c.y)) continue;
      Kill(w, list, uint8_t(i));
      ++w.kills;
    }
  }
  // The hero is tested after all the creatures, whatever the kind rows say.
  if (inside(x, y, w.hero.x, w.hero.y)) HeroDies(w);
}
