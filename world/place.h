// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two questions the editor and the generator ask of a place in the room.
#include <cstdint>

#include "world/world.h"

// Clears a place: the block's solid flag (its tile stays), and the items,
// creatures and hero start found at exactly this position.
void ClearCell(World& w, int32_t x, int32_t y);
// Is something already at (x, y): a creature at exactly this position, a
// block in its cell, or an item at exactly this position. The hero is not
// looked at.
bool IsCellTaken(const World& w, int32_t x, int32_t y);
