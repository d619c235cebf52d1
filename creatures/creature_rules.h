// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of each kind of creature: its tick and its decision, one row a
// kind in the order of TCreatureKind (what else the game knows of a kind is
// its row in world/creature_kinds.h). The dispatch over this table is
// creatures/creature_list.cpp; the kinds themselves are built on the shared
// parts of creatures/creature_parts.h and never call the dispatch.
#include <cstdint>

#include "world/world.h"

// The choice of the next move; true when the creature ate another of its own
// list, which starts the pass of that list over.
using TDecide = bool (*)(World& w, TCreatureList& list, uint8_t i);
// One tick of creature i, deciding with `decide` when a move is done; true
// when the decision ate another of its own list.
using TAdvance = bool (*)(World& w, TCreatureList& list, uint8_t i, TDecide decide);

struct TCreatureRules {
  TCreatureKind kind;  // row k is kind k
  TAdvance advance;
  TDecide decide;
};

bool CakeAdvance(World& w, TCreatureList& list, uint8_t i, TDecide decide);  // cake.cpp
bool CakeDecide(World& w, TCreatureList& list, uint8_t i);
bool FakeHeroAdvance(World& w, TCreatureList& list, uint8_t i, TDecide decide);  // fake_hero.cpp
bool FakeHeroDecide(World& w, TCreatureList& list, uint8_t i);
bool CupAdvance(World& w, TCreatureList& list, uint8_t i, TDecide decide);  // cup.cpp
bool CupDecide(World& w, TCreatureList& list, uint8_t i);

inline constexpr TCreatureRules kCreatureRules[] = {
    {TCreatureKind::Cake, CakeAdvance, CakeDecide},
    {TCreatureKind::FakeHero, FakeHeroAdvance, FakeHeroDecide},
    {TCreatureKind::Cup, CupAdvance, CupDecide},
};
static_assert(sizeof(kCreatureRules) / sizeof(kCreatureRules[0]) == kCreatureKinds,
              "every kind of world/creature_kinds.h has its rules row");

constexpr const TCreatureRules& RulesOf(TCreatureKind kind) { return kCreatureRules[int32_t(kind)]; }
