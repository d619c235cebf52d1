// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The weapons the player has, one row a weapon in the order of the weapon
// index (`weapon` in play): the next-weapon key steps through the rows,
// the fire input uses the selected one at the hero, and the side column shows
// each row's icon. How a weapon treats each kind of creature is its column
// of the kinds' rows (world/creature_kinds.h).
#include <cstdint>

#include "asset_names.h"
#include "weapons/charges.h"
#include "weapons/cork.h"
#include "weapons/nets.h"
#include "world/world.h"

enum class TWeapon : uint8_t { Bomb, Dynamite, SuperWeapon, Cork, Net };

// The picture list a side column icon is taken from.
enum class TIconList : uint8_t { Blocks, WeaponPictures };

struct TWeaponRow {
  TWeapon weapon;  // row k is weapon k
  const char* name;
  // Used at the hero's position on every tick the fire input is held; the
  // weapon itself refuses what it cannot do.
  void (*use)(World& w);
  // Whether the solver tries it: not when it can only be refused.
  bool (*worthTrying)(const World& w);
  TIconList iconList;  // its icon in the side column, 40 pixels above the row before
  int32_t icon;
};

inline constexpr TWeaponRow kWeaponTable[] = {
    {TWeapon::Bomb, "bomb", [](World& w) { Place(w, w.bombs, w.hero.x, w.hero.y); },
     [](const World&) { return true; }, TIconList::Blocks, Blocks::IconBomb},
    {TWeapon::Dynamite, "dynamite", [](World& w) { Place(w, w.dynamites, w.hero.x, w.hero.y); },
     [](const World&) { return true; }, TIconList::Blocks, Blocks::IconDynamite},
    {TWeapon::SuperWeapon, "super weapon", [](World& w) { Place(w, w.superWeapons, w.hero.x, w.hero.y); },
     [](const World&) { return true; }, TIconList::Blocks, Blocks::IconSuper},
    {TWeapon::Cork, "cork", [](World& w) { Fire(w, w.cork, w.hero.x, w.hero.y, w.hero.direction); },
     [](const World& w) { return w.settings.corkAllowed == 1; }, TIconList::WeaponPictures, WeaponPictures::Cork},
    {TWeapon::Net, "net", [](World& w) { Place(w, w.nets, w.hero.x, w.hero.y); },
     [](const World& w) { return w.netsEarned > 0; }, TIconList::Blocks, Blocks::IconNet},
};

constexpr int32_t kWeaponCount = int32_t(sizeof(kWeaponTable) / sizeof(kWeaponTable[0]));

constexpr bool WeaponRowsInOrder() {
  for (int32_t k = 0; k < kWeaponCount; ++k)
    if (int32_t(kWeaponTable[k].weapon) != k) return false;
  return true;
}
static_assert(WeaponRowsInOrder(), "row k of the weapon table is weapon k");

// The weapon a selection names: the next-weapon key counts on past the last.
constexpr int32_t WeaponIndex(int32_t selection) { return selection % kWeaponCount; }
constexpr const TWeaponRow& SelectedWeapon(int32_t selection) { return kWeaponTable[WeaponIndex(selection)]; }
