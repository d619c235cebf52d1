// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/game_step.h"

#include "creatures/creature_list.h"
#include "weapons/charges.h"
#include "weapons/cork.h"
#include "weapons/nets.h"
#include "weapons/weapon_table.h"
#include "world/hero.h"

namespace {

void FireSelectedWeapon(World& w) { SelectedWeapon(w.weapon).use(w); }

// The phases of the walk: the weapons, then one phase a creature list, in the kinds' order.
enum TPhase : uint8_t { kNets = 1, kBombs, kDynamites, kSuperWeapons, kCork, kFirstCreatures };
constexpr uint8_t kLastPhase = kFirstCreatures + kCreatureKinds - 1;

// The weapons and then the creatures, from `from` on: from its list's next
// entry after `from.index` when that is not 0. A walk that the hero's death
// stops leaves its place in walkStop.
void WalkFrom(World& w, TWalkPoint from) {
  w.walkStop = TWalkPoint{};
  TChargeList* const charges[] = {&w.bombs, &w.dynamites, &w.superWeapons};
  int32_t restarts = from.restarts;
  for (uint8_t phase = from.phase; phase <= kLastPhase; ++phase) {
    const bool resuming = phase == from.phase && from.index > 0;
    int32_t stopped = 0;
    if (phase == kNets) {
      Update(w, w.nets);
    } else if (phase <= kSuperWeapons) {
      TChargeList& list = *charges[phase - kBombs];
      stopped = resuming ? StepFrom(w, list, from.index + 1) : Update(w, list);
    } else if (phase == kCork) {
      Update(w, w.cork);
    } else {
      if (!resuming) restarts = 0;
      stopped = UpdateFrom(w, w.creatures[phase - kFirstCreatures], resuming ? from.index + 1 : 1, restarts);
    }
    if (stopped != 0) {
      w.walkStop = TWalkPoint{phase, stopped, restarts};
      return;
    }
  }
}

}  // namespace

void PlaceCamera(World& w) {
  const THero& hero = w.hero;
  int32_t x = hero.x - 360;
  if (hero.x <= 360) x = 0;
  if (hero.x >= (w.roomWidth - 7) * kBlock) x = (w.roomWidth - 13) * kBlock;
  int32_t y = hero.y - 240;
  if (hero.y <= 240) y = 0;
  if (hero.y >= (w.roomHeight - 6) * kBlock) y = (w.roomHeight - 10) * kBlock;
  w.cameraX = uint16_t(x);
  w.cameraY = uint16_t(y);
}

void StepWeapon(World& w, const TTickInput& in) {
  for (int32_t k = 0; k < in.weaponSteps; ++k) w.weapon = (w.weapon + 1) % kWeaponCount;
}

void HeroStep(World& w, const TTickInput& in) {
  StepWeapon(w, in);
  if (in.fire) FireSelectedWeapon(w);
  UpdateHero(w, in);
}

void PlayStep(World& w, const TTickInput& in) {
  HeroStep(w, in);
  PlaceCamera(w);
  WalkFrom(w, TWalkPoint{kNets, 0, 0});
}

void ResumePlayStep(World& w) {
  if (w.walkStop.phase != 0) WalkFrom(w, w.walkStop);
}

void EndPlayStep(World& w) {
  if (w.collected == w.itemCount) w.events.Add(TEventKind::RoomCompleted);
}

void EarnNets(World& w) {
  if (w.kills >= 3) {
    ++w.netsEarned;
    w.kills = 0;  // kills beyond the third in one tick earn nothing
    w.events.Add(TEventKind::NetEarned);
  }
}
