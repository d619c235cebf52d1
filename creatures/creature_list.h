#pragma once
// The creature lists' operations: slots 1..count of each kind, kept
// contiguous (the records are in world/world.h). The three kinds share the
// list operations and the shape of a creature's tick; they differ in their
// constants and in how they decide their next move.
#include <cstdint>

#include "world/world.h"

// Takes creature i out, releasing its reserved cell and the net holding it.
void Remove(World& w, TCreatureList& list, uint8_t i);
// Creature i dies: removed, and respawnPerKill new ones at free cells (as
// many as the room has room for) while the list holds at most 250.
void Kill(World& w, TCreatureList& list, uint8_t i);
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

// The pieces of a creature's tick that every kind shares (creature_list.cpp).
// At a decision tick: starts a fall when nothing carries the creature (the
// cell below is reserved, its own released) and returns true; otherwise
// clears `falling` and returns false, and the kind decides.
bool StartFallIfLoose(World& w, TCreature& c);
// A creature that is not falling catches a hero that is not falling within
// the contact distance: the hero dies.
void CatchHero(World& w, const TCreature& c);

// Each kind's tick and decision (Advance and Decide hand them on); the cup's
// return true when it ate another cup.
void CakeAdvance(World& w, TCreatureList& list, uint8_t i);      // cake.cpp
void CakeDecide(World& w, TCreatureList& list, uint8_t i);
void FakeHeroAdvance(World& w, TCreatureList& list, uint8_t i);  // fake_hero.cpp
void FakeHeroDecide(World& w, TCreatureList& list, uint8_t i);
bool CupAdvance(World& w, TCreatureList& list, uint8_t i);       // cup.cpp
bool CupDecide(World& w, TCreatureList& list, uint8_t i);
