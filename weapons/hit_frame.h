// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every weapon shares in its dealings with the world: reaching a cell of
// the grid by its indices, and the frame in which a blast or laser hits the
// creatures and the hero.
#include <cstdint>

#include "world/world.h"

// Is (ox, oy) inside the reach of a weapon at (x, y)?
using THitTest = bool (*)(int32_t x, int32_t y, int32_t ox, int32_t oy);
// A weapon's column of the creature kinds' rows: how it treats each kind.
using TWeaponColumn = THitEffect TCreatureKindRow::*;

// Cell [column][row] of the grid, or null when the indices lie outside it.
// A charge near the room's first column or row reaches past the grid's
// border, and those cells simply do not exist.
TCell* GridCell(World& w, int32_t column, int32_t row);
const TCell* GridCell(const World& w, int32_t column, int32_t row);
// The cell a pixel position lies in, or null outside the grid.
TCell* CellOfPixel(World& w, int32_t x, int32_t y);

// One blast or laser tick of a weapon at (x, y): every creature, list by list
// in the kinds' order, that `inside` reaches and whose kind's row says the
// weapon (`effect`, its column of the row) kills it is killed and counted in
// kills, then the hero, if reached, dies. Each list's count is read once
// before its pass; a kill moves the later creatures down one place, so the
// pass tests whatever stands at each index when it gets there and stops once
// the index passes the list's current count.
void HitCreaturesAndHero(World& w, THitTest inside, TWeaponColumn effect, int32_t x, int32_t y);
