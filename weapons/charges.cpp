// SPDX-License-Identifier: GPL-3.0-or-later
#include "weapons/charges.h"

#include <cstdlib>

#include "asset_names.h"
#include "weapons/hit_frame.h"

namespace {

constexpr int32_t kHalfBlock = 30;       // a charge goes to the cell nearest to the hero
constexpr int32_t kChargeFallSpeed = 5;  // pixels per tick; 12 ticks to a block
constexpr int32_t kPlaceSound = Sound::Blip;

// The bomb's four cells: its own, the one above and the ones to either side.
// The cell below is never hit.
constexpr TCellOffset kBombPattern[] = {{-1, 0}, {0, 0}, {1, 0}, {0, -1}};
// The dynamite's 13 cells within two steps of its own (|columns| + |rows|
// <= 2). Walls do not stop either blast.
constexpr TCellOffset kDynamitePattern[] = {{0, 0},  {0, -1}, {0, -2}, {0, 1},  {0, 2},
                                            {-1, -1}, {-1, 0}, {-1, 1}, {-2, 0}, {1, -1},
                                            {1, 0},  {1, 1},  {2, 0}};

template <size_t N>
bool InPattern(const TCellOffset (&pattern)[N], int32_t x, int32_t y, int32_t ox, int32_t oy) {
  // `/` truncates toward zero: a quotient of 0 covers 119 pixel differences.
  const int32_t dc = (ox - x) / kBlock, dr = (oy - y) / kBlock;
  for (const TCellOffset& cell : pattern)
    if (dc == cell.dc && dr == cell.dr) return true;
  return false;
}

const TChargeShape kShapes[] = {
    // bomb: a short fuse and a small blast
    {50, 70, Sound::SmallBlast, WeaponPictures::Bomb1, true, WeaponPictures::Blast1, kBombPattern, 4, InBombBlast,
     &TCreatureKindRow::bomb, false},
    // dynamite: a longer fuse and a blast of 13 cells, with the bomb's flames
    {75, 130, Sound::BigBlast, WeaponPictures::Dynamite1, true, WeaponPictures::Blast1, kDynamitePattern, 13, InDynamiteBlast,
     &TCreatureKindRow::dynamite, false},
    // super weapon: after its fuse, a laser both ways along its whole row
    {100, 140, Sound::Laser, WeaponPictures::Super, false, WeaponPictures::Laser1, nullptr, 0, InLaserRow,
     &TCreatureKindRow::superWeapon, true},
};

// The cell nearest to a charge: the one its weaponHere mark belongs to.
TCell* NearestCell(World& w, int32_t x, int32_t y) {
  return GridCell(w, (x + kHalfBlock) / kBlock + 1, (y + kHalfBlock) / kBlock + 1);
}

// The blast sweeps every walker's reservation out of its cells, walls or
// not; near the room's first column or row the pattern reaches past the
// grid's border, and those cells are skipped. The beam crosses the whole row:
// wall cells keep their reservations.
void Sweep(World& w, const TChargeShape& shape, const TCharge& charge) {
  const int32_t c = charge.x / kBlock + 1, r = charge.y / kBlock + 1;
  if (shape.pattern == nullptr) {
    for (int32_t column = 1; column <= w.roomWidth; ++column) {
      TCell* cell = GridCell(w, column, r);
      if (cell != nullptr && IsOpenCell(*cell)) cell->occupied = 0;
    }
    return;
  }
  for (int32_t k = 0; k < shape.patternSize; ++k)
    if (TCell* cell = GridCell(w, c + shape.pattern[k].dc, r + shape.pattern[k].dr)) cell->occupied = 0;
}

}  // namespace

const TChargeShape& ShapeOf(TChargeKind kind) { return kShapes[int32_t(kind)]; }

bool InBombBlast(int32_t x, int32_t y, int32_t ox, int32_t oy) { return InPattern(kBombPattern, x, y, ox, oy); }

// The 13 cells of the pattern are exactly those within two steps; the test
// says so at once, since every creature is tested against every blast.
bool InDynamiteBlast(int32_t x, int32_t y, int32_t ox, int32_t oy) {
  const int32_t dc = (ox - x) / kBlock, dr = (oy - y) / kBlock;
  return std::abs(dc) + std::abs(dr) <= 2;
}

bool InLaserRow(int32_t, int32_t y, int32_t, int32_t oy) { return (oy - y) / kBlock == 0; }

void Place(World& w, TChargeList& list, int32_t x, int32_t y) {
  const int32_t c = (x + kHalfBlock) / kBlock, r = (y + kHalfBlock) / kBlock;
  TCell* cell = GridCell(w, c + 1, r + 1);
  // One charge of any kind to a cell; a held fire input puts down nothing more.
  // The list has room for 255; at one charge a tick it never gets near that,
  // but a full list refuses rather than wrapping its count.
  if (cell == nullptr || cell->weaponHere != 0 || list.count == 255) return;
  w.events.Sound(kPlaceSound);
  cell->weaponHere = 1;
  ++list.count;
  list.entries[list.count] = TCharge{c * kBlock, r * kBlock, 0};
}

int32_t Update(World& w, TChargeList& list) {
  if (list.count == 0) return 0;
  // All charges of a list age together and at most one is put down a tick,
  // so the first entry is the only one that can be due.
  if (list.entries[1].age >= ExpiryAge(list)) {
    if (TCell* cell = NearestCell(w, list.entries[1].x, list.entries[1].y)) cell->weaponHere = 0;
    for (int32_t i = 1; i < list.count; ++i) list.entries[i] = list.entries[i + 1];
    --list.count;
  }
  return StepFrom(w, list, 1);
}

int32_t StepFrom(World& w, TChargeList& list, int32_t first) {
  for (int32_t i = first; i <= list.count; ++i) {
    Step(w, list, uint8_t(i));
    if (w.events.Has(TEventKind::HeroDied)) return i;
  }
  return 0;
}

void Step(World& w, TChargeList& list, uint8_t i) {
  const TChargeShape& shape = ShapeOf(list.kind);
  TCharge& charge = list.entries[i];
  ++charge.age;
  if (charge.age == shape.actAge) w.events.Sound(shape.sound);
  if (shape.fallsWhileActing || charge.age < shape.actAge) FallIfLoose(w, charge);
  if (charge.age < shape.actAge || charge.age >= shape.spentAge) return;
  HitCreaturesAndHero(w, shape.inside, shape.effect, charge.x, charge.y);
  Sweep(w, shape, charge);
}

uint16_t ExpiryAge(const TChargeList& list) { return ShapeOf(list.kind).spentAge; }

bool CanFall(const World& w, int32_t x, int32_t y) {
  const int32_t c = x / kBlock + 1, r = y / kBlock + 1;
  const TCell* below = GridCell(w, c, r + 1);
  const TCell* own = GridCell(w, c, r);
  if (below == nullptr || own == nullptr) return false;
  if (below->solid != 0) return false;
  if (IsLadder(*own)) return false;  // a charge on a ladder stays where it is
  return y < (w.roomHeight - 1) * kBlock;  // nothing falls out of the last row
}

void FallIfLoose(World& w, TCharge& charge) {
  if (!CanFall(w, charge.x, charge.y)) return;
  if (TCell* cell = NearestCell(w, charge.x, charge.y)) cell->weaponHere = 0;
  charge.y += kChargeFallSpeed;
  if (TCell* cell = NearestCell(w, charge.x, charge.y)) cell->weaponHere = 1;
}
