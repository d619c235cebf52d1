// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parts of a creature's life that every kind shares: a list's slots
// 1..count kept contiguous as creatures die and come back (the records are
// in world/world.h), the fall, the catch of the hero, the sinking in a net.
// The kinds (creatures/creature_rules.h) are built on these; nothing here
// knows any kind.
#include <cstdint>

#include "world/world.h"

// Takes creature i out, releasing its reserved cell and the net holding it.
void Remove(World& w, TCreatureList& list, uint8_t i);
// Creature i dies: removed, and respawnPerKill new ones at free cells (as
// many as the room has room for) while the list holds at most 250.
void Kill(World& w, TCreatureList& list, uint8_t i);

// Contact distance between two positions: |dx| + |dy| <= 70.
constexpr int32_t kContactDistance = 70;
inline bool Touches(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const int64_t dx = int64_t(x1) - x2, dy = int64_t(y1) - y2;
  return (dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy) <= kContactDistance;
}

// The hero's death, recorded where it happens; the play tick acts on it once,
// after every list has been walked. A second death in the same tick is the
// same death.
void HeroDies(World& w);

// At a decision tick: starts a fall when nothing carries the creature (the
// cell below is reserved, its own released) and returns true; otherwise
// clears `falling` and returns false, and the kind decides.
bool StartFallIfLoose(World& w, TCreature& c);
// A creature that is not falling catches a hero that is not falling within
// the contact distance: the hero dies.
void CatchHero(World& w, const TCreature& c);
// A netted creature sinks with its net while nothing carries it.
void Sink(World& w, TCreature& c);
