// SPDX-License-Identifier: GPL-3.0-or-later
#include "weapons/cork.h"

#include "creatures/creature_list.h"
#include "weapons/hit_frame.h"

namespace {

constexpr int32_t kSpeed = 8;        // pixels per step
constexpr uint16_t kLastAge = 100;   // drawn up to the step with age 101
constexpr int32_t kFireSound = Sound::Cork;

// The cork flies through empty cells and ladders; the three wall pictures
// stop it. Only the tile is looked at.
bool StopsCork(const TCell& cell) { return cell.tile >= 0 && cell.tile <= 2; }

}  // namespace

void Fire(World& w, TCork& cork, int32_t heroX, int32_t heroY, uint8_t heroDirection) {
  // One cork in flight; a standing hero has no direction to shoot in.
  if (cork.active == 1 || w.settings.corkAllowed == 0 || heroDirection == 0) return;
  w.events.Sound(kFireSound);
  cork.x = heroX;
  cork.y = heroY;
  cork.direction = heroDirection;
  cork.age = 0;
  cork.active = 1;
}

void Update(World& w, TCork& cork) {
  if (cork.active == 0 || w.settings.corkAllowed == 0) return;
  if (cork.age > kLastAge)
    cork.active = 0;
  else
    ++cork.age;
  Move(w, cork);  // a cork that has just run out still makes its last move
  if (cork.active == 0) return;
  HitCreatures(w, cork);
}

void Move(World& w, TCork& cork) {
  switch (cork.direction) {
    case 1: cork.x -= kSpeed; break;
    case 2: cork.x += kSpeed; break;
    case 3: cork.y -= kSpeed; break;
    case 4: cork.y += kSpeed; break;
    default: break;
  }
  const int32_t c = (cork.x + 20) / kBlock + 1, r = (cork.y + 5) / kBlock + 1;
  TCell* cell = (c < 1 || c > w.roomWidth || r < 1 || r > w.roomHeight) ? nullptr : GridCell(w, c, r);
  if (cell == nullptr || StopsCork(*cell)) {
    cork.active = 0;
    return;
  }
  cell->occupied = 0;
}

void HitCreatures(World& w, TCork& cork) {
  // The window reaches from 39 pixels left of the cork to 79 right of it and
  // 29 up or down; the cork flies on after every hit and never harms the hero.
  for (TCreatureList& list : w.creatures) {
    if (KindRow(list.kind).cork != THitEffect::Kills) continue;
    const int32_t n = list.count;
    for (int32_t i = 1; i <= n && i <= list.count; ++i) {
      const TCreature& c = list.slots[i];
      if (c.netted != 0) continue;
      if ((cork.x - c.x + 20) / kBlock != 0 || (2 * (cork.y - c.y)) / kBlock != 0) continue;
      Kill(w, list, uint8_t(i));
      ++w.kills;
    }
  }
}
