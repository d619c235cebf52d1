// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hero: moves block by block under the held directions and takes items.
// Its weapon is used by the play step (play/game_step.h) before it moves.
#include <cstdint>

#include "world/tick_input.h"
#include "world/world.h"

// One tick of the hero: pick-ups, decision, movement.
void UpdateHero(World& w, const TTickInput& in);
