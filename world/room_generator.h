// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The random room generator.
#include <cstdint>

#include "world/world.h"

// Lays out a room of width x height blocks (13..99 x 10..99) in the world
// from the draws of w.random, in this order: the lists emptied, the top and
// bottom border, the side borders, the platforms from the bottom up with
// their items and ladders, the creatures, the hero. The caller seeds the
// random numbers.
void LayOutRandomRoom(World& w, int32_t width, int32_t height);
// A room a player can start and finish: every mug can be had in one run of
// the hero's moves, the hero stands on solid ground and no creature starts
// within 4 blocks of him.
bool PlayableRoom(const World& w);
// A whole generated room: the size drawn (width first) and the room laid
// out, drawn again with the next numbers until it is playable; the view at
// its top-left corner. The caller seeds w.random (the shell from the clock).
void RandomRoom(World& w);
