// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The creature lists' operations: the shared parts (creatures/creature_parts.h)
// and the ticks of a list, handed on to each creature's kind by the rules
// table (creatures/creature_rules.h).
#include <cstdint>

#include "creatures/creature_parts.h"
#include "world/world.h"

// One tick of every creature of the list.
void UpdateAll(World& w, TCreatureList& list);
// The ticks of creatures first..count, `restarts` counting the starts over
// of the pass. A creature that catches the hero ends the pass there: its
// index is returned (0 when the pass went through), and the pass goes on
// from the next slot once the death has been acted on.
int32_t UpdateFrom(World& w, TCreatureList& list, int32_t first, int32_t& restarts);
// One creature's tick; returns true when a cup ate another cup (its pass restarts).
bool Advance(World& w, TCreatureList& list, uint8_t i);
// The choice of the next move; returns true when a cup ate another cup.
bool Decide(World& w, TCreatureList& list, uint8_t i);
