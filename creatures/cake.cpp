// SPDX-License-Identifier: GPL-3.0-or-later
// The cake: it never climbs. It walks at the hero when the hero is on its
// row band and otherwise picks left or right at random, one block at a time.
#include "creatures/creature_rules.h"
#include "creatures/creature_parts.h"
#include "platform/random.h"
#include "world/grid_move.h"

namespace {
constexpr uint8_t kDecideAfter = 14;  // a walk of one block takes 15 ticks
constexpr int32_t kWalkSpeed = 4;
constexpr int32_t kFallSpeed = 6;
constexpr uint8_t kLastFallStep = 9;  // a block of falling takes 10 ticks
}  // namespace

bool CakeAdvance(World& w, TCreatureList& list, uint8_t i, TDecide decide) {
  TCreature& c = list.slots[i];
  if (++c.step > kDecideAfter) {
    c.step = 0;
    if (!StartFallIfLoose(w, c)) decide(w, list, i);
  }
  c.frame = (c.step / 2) % 2;
  if (c.falling) {
    c.frame = 0;
    c.y += kFallSpeed;
    if (c.step == kLastFallStep) c.step = kDecideAfter;  // the next tick decides
  } else if (c.direction == 1) {
    c.x -= kWalkSpeed;
  } else if (c.direction == 2) {
    c.frame += 2;
    c.x += kWalkSpeed;
  }
  CatchHero(w, c);
  return false;
}

bool CakeDecide(World& w, TCreatureList& list, uint8_t i) {
  TCreature& c = list.slots[i];
  bool left;
  if ((c.y - w.hero.y) / kBlock != 0)
    left = w.random.Below(2) == 0;  // the hero is a block or more above or below
  else
    left = c.x > w.hero.x;
  if (left)
    TryLeft(w, c.x, c.y, c.step, c.direction);
  else
    TryRight(w, c.x, c.y, c.step, c.direction);
  return false;
}
