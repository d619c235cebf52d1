// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a room starts and ends: the state every room starts from, a death acted
// on, and a room left for the title. Reading the room itself is the room
// file's work (rooms/room_file.h), or the generator's (world/room_generator.h).
#include "world/world.h"

// The state every room starts from, whichever way it was reached: counters,
// pause, weapon, map and every weapon in flight.
void StartRoom(World& w);
// A death acted on. With a life left the life is taken and the room number
// stepped back, so that the same room starts again: true. Without one the
// game is over (reported as GameOver): false.
bool LoseLife(World& w);
// The room given up for the title: no room in play, its cells emptied of
// blocks, marks and charges, and no creature left.
void LeaveRoom(World& w);
