// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the player does in one tick, as the rules see it: the directions and
// the fire input held, and the weapon key presses the step acts on first.
// The shell builds it from the input device (or a recording, or a found run);
// the rules never read the device itself.
#include <cstdint>

struct TTickInput {
  bool up = false, down = false, left = false, right = false;
  bool fire = false;
  uint8_t weaponSteps = 0;  // each steps the selected weapon on by one, before the tick
  bool operator==(const TTickInput&) const = default;
};

// The held inputs packed as recordings and found runs keep them: bit n is
// input state n, the directions and the fire input being states 0..4.
enum THeldBit : uint8_t { kHeldUp = 0, kHeldDown = 1, kHeldLeft = 2, kHeldRight = 3, kHeldFire = 4 };

constexpr uint64_t HeldBit(THeldBit b) { return uint64_t(1) << b; }

constexpr TTickInput TickInputOfBits(uint64_t bits, uint8_t weaponSteps = 0) {
  TTickInput in;
  in.up = (bits & HeldBit(kHeldUp)) != 0;
  in.down = (bits & HeldBit(kHeldDown)) != 0;
  in.left = (bits & HeldBit(kHeldLeft)) != 0;
  in.right = (bits & HeldBit(kHeldRight)) != 0;
  in.fire = (bits & HeldBit(kHeldFire)) != 0;
  in.weaponSteps = weaponSteps;
  return in;
}
