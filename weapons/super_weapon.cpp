// The super weapon: a device that, after its fuse, fires a laser both ways
// along its whole row, through walls, and keeps falling while it fires.
#include "shell/main_form.h"
#include "weapons/charges.h"
#include "weapons/hit_frame.h"

namespace {

constexpr uint16_t kLaserAge = 100;  // fuse for ages 1..99
constexpr uint16_t kSpentAge = 140;  // laser for ages 100..139
constexpr int32_t kLaserSound = 3;
constexpr int32_t kDevice = 4;
constexpr int32_t kBeam = 5;         // pictures 5 and 6 in turn

}  // namespace

bool InLaserRow(int32_t, int32_t y, int32_t, int32_t oy) { return (oy - y) / kBlock == 0; }

void SuperWeaponStep(TCharge& device) {
  ++device.age;
  if (device.age == kLaserAge) Main.DXSound1.Play(kLaserSound);
  FallIfLoose(device);  // also while firing: the beam sinks with the device
  if (device.age < kLaserAge) {
    DrawWeapon(kDevice, device.x, device.y);
    return;
  }
  if (device.age >= kSpentAge) return;

  HitCreaturesAndHero(InLaserRow, device.x, device.y);
  // The beam crosses the whole row; wall cells keep their reservations and
  // show no beam, but the beam goes on past them.
  const int32_t r = device.y / kBlock + 1;
  const int32_t width = roomWidth;
  for (int32_t c = 1; c <= width; ++c) {
    TCell* cell = GridCell(c, r);
    if (cell == nullptr || !IsOpenCell(*cell)) continue;
    cell->occupied = 0;
    DrawWeapon(kBeam + device.age % 2, (c - 1) * kBlock, device.y);
  }
  DrawWeapon(kDevice, device.x, device.y);
}
