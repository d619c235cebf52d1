#include "weapons/charges.h"

#include "shell/main_form.h"
#include "weapons/hit_frame.h"

namespace {

constexpr int32_t kHalfBlock = 30;      // a charge goes to the cell nearest to the hero
constexpr int32_t kChargeFallSpeed = 5;  // pixels per tick; 12 ticks to a block

// The cell nearest to a charge: the one its weaponHere mark belongs to.
TCell* NearestCell(int32_t x, int32_t y) {
  return GridCell((x + kHalfBlock) / kBlock + 1, (y + kHalfBlock) / kBlock + 1);
}

}  // namespace

void TChargeList::Place(int32_t x, int32_t y) {
  const int32_t c = (x + kHalfBlock) / kBlock, r = (y + kHalfBlock) / kBlock;
  TCell* cell = GridCell(c + 1, r + 1);
  // One charge of any kind to a cell; a held fire input puts down nothing more.
  // The list has room for 255; at one charge a tick it never gets near that,
  // but a full list refuses rather than wrapping its count.
  if (cell == nullptr || cell->weaponHere != 0 || count == 255) return;
  Main.DXSound1.Play(0);
  cell->weaponHere = 1;
  ++count;
  entries[count] = TCharge{c * kBlock, r * kBlock, 0};
}

void TChargeList::Update() {
  if (count == 0) return;
  // All charges of a list age together and at most one is put down a tick,
  // so the first entry is the only one that can be due.
  if (entries[1].age >= ExpiryAge()) {
    if (TCell* cell = NearestCell(entries[1].x, entries[1].y)) cell->weaponHere = 0;
    for (int32_t i = 1; i < count; ++i) entries[i] = entries[i + 1];
    --count;
  }
  // A step that kills the hero restarts the room, which empties every list.
  const int32_t n = count;
  for (int32_t i = 1; i <= n && i <= count; ++i) Step(uint8_t(i));
}

void TChargeList::Step(uint8_t i) {
  TCharge& charge = entries[i];
  switch (kind) {
    case TChargeKind::Bomb: return BombStep(charge);
    case TChargeKind::Dynamite: return DynamiteStep(charge);
    case TChargeKind::SuperWeapon: return SuperWeaponStep(charge);
  }
}

uint16_t TChargeList::ExpiryAge() const {
  switch (kind) {
    case TChargeKind::Bomb: return 70;
    case TChargeKind::Dynamite: return 130;
    case TChargeKind::SuperWeapon: return 140;
  }
  return 70;
}

bool CanFall(int32_t x, int32_t y) {
  const int32_t c = x / kBlock + 1, r = y / kBlock + 1;
  const TCell* below = GridCell(c, r + 1);
  const TCell* own = GridCell(c, r);
  if (below == nullptr || own == nullptr) return false;
  if (below->solid != 0) return false;
  if (IsLadder(*own)) return false;  // a charge on a ladder stays where it is
  return y < (roomHeight - 1) * kBlock;  // nothing falls out of the last row
}

void FallIfLoose(TCharge& charge) {
  if (!CanFall(charge.x, charge.y)) return;
  if (TCell* cell = NearestCell(charge.x, charge.y)) cell->weaponHere = 0;
  charge.y += kChargeFallSpeed;
  if (TCell* cell = NearestCell(charge.x, charge.y)) cell->weaponHere = 1;
}
