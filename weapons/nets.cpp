// SPDX-License-Identifier: GPL-3.0-or-later
#include "weapons/nets.h"

#include "creatures/creature_list.h"
#include "weapons/charges.h"
#include "weapons/hit_frame.h"

namespace {

// A net is laid a pixel nearer to the upper left than a charge: a hero
// exactly halfway between two cells lays it in the left or upper one.
constexpr int32_t kNearest = 29;
constexpr int32_t kFallSpeed = 2;
constexpr int32_t kLaySound = Sound::Blip;
constexpr int32_t kCatchSound = Sound::Chime;

}  // namespace

void Place(World& w, TNetList& nets, int32_t heroX, int32_t heroY) {
  // Only earned nets can be laid, and the list holds 20; with 20 out the
  // player simply cannot lay another, like any other refused use of a weapon.
  if (nets.count == w.netsEarned || nets.count >= TNetList::kCapacity) return;
  const int32_t nx = ((heroX + kNearest) / kBlock) * kBlock;
  const int32_t ny = ((heroY + kNearest) / kBlock) * kBlock;
  for (int32_t k = 1; k <= nets.count; ++k)
    if ((nets.x[k] - nx) / kBlock == 0 && (nets.y[k] - ny) / kBlock == 0) return;
  w.events.Sound(kLaySound);
  ++nets.count;
  nets.x[nets.count] = nx;
  nets.y[nets.count] = ny;
  nets.holding[nets.count] = 0;
}

void Update(World& w, TNetList& nets) {
  const int32_t n = nets.count;
  for (int32_t k = 1; k <= n; ++k) {
    // A full net sinks too; its creature sinks by the same test in its own tick.
    if (CanFall(w, nets.x[k], nets.y[k])) nets.y[k] += kFallSpeed;
    if (nets.holding[k] != 0) continue;
    // Every creature standing in the cell on this tick is caught, of every
    // kind the net catches, list by list in the kinds' order.
    for (TCreatureList& list : w.creatures) {
      const TNetEffect effect = KindRow(list.kind).net;
      if (effect != TNetEffect::Catches && effect != TNetEffect::CatchesFreeingBelow) continue;
      const int32_t m = list.count;
      for (int32_t j = 1; j <= m; ++j) {
        TCreature& c = list.slots[j];
        if (!nets.InNetCell(k, c.x, c.y) || c.netted != 0) continue;
        w.events.Sound(kCatchSound);
        c.netted = 1;
        c.x = nets.x[k];
        c.y = nets.y[k];
        // The creature stops where the net lies: its reservations go.
        if (TCell* cell = CellOfPixel(w, nets.x[k], nets.y[k])) cell->occupied = 0;
        if (effect == TNetEffect::CatchesFreeingBelow)
          if (TCell* below = GridCell(w, nets.x[k] / kBlock + 1, nets.y[k] / kBlock + 2)) below->occupied = 0;
        nets.holding[k] = 1;
      }
    }
  }
}
