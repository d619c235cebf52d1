// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kinds of creature, and what the rest of the game knows of each kind:
// one row a kind, in the order every walk over the creature lists takes them
// (the play tick, the drawing, the room file, the hit loops of the weapons).
// How a kind moves and decides is its rules row in creatures/creature_rules.h.
// The rows live here, below creatures/, because the world's own code (a new
// creature's first step, the random room's kinds) and the room file need them.
#include <cstdint>

#include "asset_names.h"

enum class TCreatureKind : uint8_t { Cake, FakeHero, Cup };

// How a weapon, or a cup at its decision, treats a creature of the kind that
// it reaches. Unset is no treatment: every row states each one.
enum class THitEffect : uint8_t { Unset, Kills, Spares };
// How a net treats a creature that comes into its cell. A caught creature
// stops where the net lies and its reserved cell is freed; the cake's row
// also frees the cell below it.
enum class TNetEffect : uint8_t { Unset, Catches, CatchesFreeingBelow, Spares };

struct TCreatureKindRow {
  TCreatureKind kind;      // the row's own kind: row k is kind k
  const char* name;        // for messages of the tools and the tests
  uint8_t firstStep;       // a new creature's step: every kind decides on its first tick
  int32_t picture;         // picture of Figures of frame 0; the creature's frame is added
  int32_t editorPicture;   // the one picture the editor shows the kind in
  int32_t generatorWeight;  // the random room's chance of the kind, out of the sum of the rows
  const char* roomSection;  // its section line in a room file
  const char* roomSectionName;  // the section in the room reader's messages (genitive)
  char campaignLetter;      // the letter that draws it in a campaign room's source
  THitEffect bomb, dynamite, superWeapon, cork, cup;
  TNetEffect net;
};

inline constexpr TCreatureKindRow kCreatureKindTable[] = {
    // the cake: walks, never climbs
    {.kind = TCreatureKind::Cake, .name = "cake", .firstStep = 15, .picture = Figures::CakeLeft1, .editorPicture = Figures::CakeLeft2,
     .generatorWeight = 34, .roomSection = "[tortai]", .roomSectionName = "tortų", .campaignLetter = 'c',
     .bomb = THitEffect::Kills, .dynamite = THitEffect::Kills, .superWeapon = THitEffect::Kills,
     .cork = THitEffect::Kills, .cup = THitEffect::Kills, .net = TNetEffect::CatchesFreeingBelow},
    // the fake hero: slow, climbs
    {.kind = TCreatureKind::FakeHero, .name = "fake hero", .firstStep = 20, .picture = Figures::FakeHeroLeft1, .editorPicture = Figures::FakeHeroLeft1,
     .generatorWeight = 33, .roomSection = "[kazkas]", .roomSectionName = "apsimetėlių", .campaignLetter = 'f',
     .bomb = THitEffect::Kills, .dynamite = THitEffect::Kills, .superWeapon = THitEffect::Kills,
     .cork = THitEffect::Kills, .cup = THitEffect::Kills, .net = TNetEffect::Catches},
    // the cup: eats the creatures it meets, cups too
    {.kind = TCreatureKind::Cup, .name = "cup", .firstStep = 20, .picture = Figures::CupLeft1, .editorPicture = Figures::CupLeft2,
     .generatorWeight = 33, .roomSection = "[puodukai]", .roomSectionName = "puodukų", .campaignLetter = 'u',
     .bomb = THitEffect::Kills, .dynamite = THitEffect::Kills, .superWeapon = THitEffect::Kills,
     .cork = THitEffect::Kills, .cup = THitEffect::Kills, .net = TNetEffect::Catches},
};

constexpr int32_t kCreatureKinds = int32_t(sizeof(kCreatureKindTable) / sizeof(kCreatureKindTable[0]));

constexpr bool RowsInKindOrder() {
  for (int32_t k = 0; k < kCreatureKinds; ++k)
    if (int32_t(kCreatureKindTable[k].kind) != k) return false;
  return true;
}
static_assert(RowsInKindOrder(), "row k of the kinds table is kind k");

constexpr const TCreatureKindRow& KindRow(TCreatureKind kind) { return kCreatureKindTable[int32_t(kind)]; }
