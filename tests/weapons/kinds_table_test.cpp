// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds table is the one place a kind of creature is described: every row
// states everything, and every weapon (and a cup's meal) treats every kind as
// its row says, so that a weapon that forgot a kind cannot leave it immune.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "creatures/creature_rules.h"
#include "creatures/creature_list.h"
#include "weapons/charges.h"
#include "weapons/cork.h"
#include "weapons/nets.h"
#include "weapons/weapon_table.h"
#include "world/creature_kinds.h"
#include "world/world.h"

namespace {

constexpr int32_t Px(int32_t cell) { return (cell - 1) * kBlock; }

// A room of 15 x 10 cells with a wall floor, no respawn, the cork allowed, the
// hero in the top-left corner, out of every blast's and beam's reach; the
// creature under test stands at column 8, row 9.
std::unique_ptr<World> SmallWorld() {
  auto w = std::make_unique<World>();
  w->roomWidth = 15;
  w->roomHeight = 10;
  for (int32_t c = 0; c <= 16; ++c)
    for (int32_t r = 0; r <= 11; ++r) w->cells[c][r] = r == 10 ? TCell{0, 1, 0, 0} : TCell{-1, 0, 0, 0};
  w->settings.respawnPerKill = 0;
  w->settings.corkAllowed = 1;
  w->hero.Init(Px(1), Px(1));
  return w;
}

TCreature& PutAt(TCreatureList& list, int32_t column, int32_t row) {
  ++list.count;
  list.Add(Px(column), Px(row), list.count);
  return list.slots[list.count];
}

std::string KindName(TCreatureKind kind) { return KindRow(kind).name; }

// One tick of a fused charge at the creature's cell, on the tick it acts.
void Blast(World& w, TChargeList& charges) {
  charges.count = 1;
  charges.entries[1] = TCharge{Px(8), Px(9), uint16_t(ShapeOf(charges.kind).actAge - 1)};
  Update(w, charges);
}

struct TChargeCase {
  const char* weapon;
  TChargeList World::*list;
  THitEffect TCreatureKindRow::*column;
};

const TChargeCase kChargeCases[] = {
    {"bomb", &World::bombs, &TCreatureKindRow::bomb},
    {"dynamite", &World::dynamites, &TCreatureKindRow::dynamite},
    {"super weapon", &World::superWeapons, &TCreatureKindRow::superWeapon},
};

}  // namespace

TEST(KindsTable, EveryRowStatesEverything) {
  std::set<std::string> sections, names;
  std::set<char> letters;
  for (int32_t k = 0; k < kCreatureKinds; ++k) {
    const TCreatureKindRow& row = kCreatureKindTable[k];
    SCOPED_TRACE(k);
    EXPECT_EQ(int32_t(row.kind), k);
    ASSERT_NE(row.name, nullptr);
    EXPECT_TRUE(names.insert(row.name).second) << "two kinds are called " << row.name;
    EXPECT_GT(row.firstStep, 0);
    // Figures's first twelve pictures are the hero's.
    EXPECT_GT(row.picture, Figures::HeroDown3);
    EXPECT_GT(row.editorPicture, Figures::HeroDown3);
    EXPECT_GT(row.generatorWeight, 0);
    ASSERT_NE(row.roomSection, nullptr);
    const std::string section = row.roomSection;
    EXPECT_TRUE(section.size() > 2 && section.front() == '[' && section.back() == ']') << section;
    EXPECT_TRUE(sections.insert(section).second) << "two kinds share the section " << section;
    ASSERT_NE(row.roomSectionName, nullptr);
    EXPECT_FALSE(std::string(row.roomSectionName).empty());
    // A campaign letter of its own, none of the blocks', the hero's or the mugs'.
    EXPECT_EQ(std::string(".#IBH@o$").find(row.campaignLetter), std::string::npos) << row.campaignLetter;
    EXPECT_TRUE(letters.insert(row.campaignLetter).second) << "two kinds are drawn as " << row.campaignLetter;
    for (THitEffect effect : {row.bomb, row.dynamite, row.superWeapon, row.cork, row.cup})
      EXPECT_NE(effect, THitEffect::Unset) << row.name;
    EXPECT_NE(row.net, TNetEffect::Unset) << row.name;

    const TCreatureRules& rules = RulesOf(TCreatureKind(k));
    EXPECT_EQ(rules.kind, TCreatureKind(k));
    EXPECT_NE(rules.advance, nullptr);
    EXPECT_NE(rules.decide, nullptr);
  }
}

TEST(KindsTable, EveryWeaponRowStatesEverything) {
  std::set<std::pair<int32_t, int32_t>> icons;
  for (int32_t k = 0; k < kWeaponCount; ++k) {
    const TWeaponRow& row = kWeaponTable[k];
    SCOPED_TRACE(k);
    EXPECT_EQ(int32_t(row.weapon), k);
    ASSERT_NE(row.name, nullptr);
    EXPECT_NE(row.use, nullptr);
    EXPECT_NE(row.worthTrying, nullptr);
    EXPECT_GE(row.icon, 0);
    EXPECT_TRUE(icons.insert({int32_t(row.iconList), row.icon}).second) << "two weapons show one icon";
  }
}

TEST(KindsTable, TheChargesTreatEveryKindAsItsRowSays) {
  for (const TChargeCase& weapon : kChargeCases)
    for (int32_t k = 0; k < kCreatureKinds; ++k) {
      const TCreatureKind kind = TCreatureKind(k);
      SCOPED_TRACE(std::string(weapon.weapon) + " on a " + KindName(kind));
      auto w = SmallWorld();
      TCreatureList& list = w->Creatures(kind);
      PutAt(list, 8, 9);
      Blast(*w, (*w).*weapon.list);
      const bool kills = KindRow(kind).*weapon.column == THitEffect::Kills;
      EXPECT_EQ(list.count, kills ? 0 : 1);
      EXPECT_EQ(w->kills, kills ? 1 : 0);
      EXPECT_FALSE(w->events.Has(TEventKind::HeroDied));
    }
}

TEST(KindsTable, TheCorkTreatsEveryKindAsItsRowSays) {
  for (int32_t k = 0; k < kCreatureKinds; ++k) {
    const TCreatureKind kind = TCreatureKind(k);
    SCOPED_TRACE(KindName(kind));
    auto w = SmallWorld();
    TCreatureList& list = w->Creatures(kind);
    PutAt(list, 8, 9);
    // Flying right, one step before the creature's position.
    w->cork = TCork{Px(8) - 8, Px(9), 0, 2, 1};
    Update(*w, w->cork);
    const bool kills = KindRow(kind).cork == THitEffect::Kills;
    EXPECT_EQ(list.count, kills ? 0 : 1);
    EXPECT_EQ(w->kills, kills ? 1 : 0);
  }
}

TEST(KindsTable, TheNetTreatsEveryKindAsItsRowSays) {
  for (int32_t k = 0; k < kCreatureKinds; ++k) {
    const TCreatureKind kind = TCreatureKind(k);
    SCOPED_TRACE(KindName(kind));
    auto w = SmallWorld();
    TCreatureList& list = w->Creatures(kind);
    const TCreature& c = PutAt(list, 8, 9);
    w->cells[8][9].occupied = 1;
    w->cells[8][10].occupied = 1;  // a mark in the floor under it
    w->nets.count = 1;
    w->nets.x[1] = Px(8);
    w->nets.y[1] = Px(9);
    w->nets.holding[1] = 0;
    Update(*w, w->nets);
    const TNetEffect effect = KindRow(kind).net;
    const bool caught = effect == TNetEffect::Catches || effect == TNetEffect::CatchesFreeingBelow;
    EXPECT_EQ(c.netted, caught ? 1 : 0);
    EXPECT_EQ(w->nets.holding[1], caught ? 1 : 0);
    EXPECT_EQ(w->cells[8][9].occupied, caught ? 0 : 1);
    EXPECT_EQ(w->cells[8][10].occupied, effect == TNetEffect::CatchesFreeingBelow ? 0 : 1);
  }
}

TEST(KindsTable, ACupAtItsDecisionTreatsEveryKindAsItsRowSays) {
  for (int32_t k = 0; k < kCreatureKinds; ++k) {
    const TCreatureKind kind = TCreatureKind(k);
    SCOPED_TRACE(KindName(kind));
    auto w = SmallWorld();
    TCreatureList& cups = w->Creatures(TCreatureKind::Cup);
    PutAt(cups, 7, 9);
    TCreatureList& list = w->Creatures(kind);
    PutAt(list, 8, 9);
    const int32_t before = list.count;
    Decide(*w, cups, 1);
    const bool eaten = KindRow(kind).cup == THitEffect::Kills;
    EXPECT_EQ(list.count, eaten ? before - 1 : before);
    EXPECT_EQ(w->kills, 0);  // a meal is not a kill by a weapon
  }
}
