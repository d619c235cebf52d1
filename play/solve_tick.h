// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One play tick of a run the solver found (play/solver.h).
#include <cstdint>

// The weapon keys pressed before the tick (each steps the selected weapon on
// by one) and the input states held in it (bit n: state n of TInputState).
struct TSolveTick {
  uint8_t nextWeapon = 0;
  uint64_t states = 0;
  bool operator==(const TSolveTick&) const = default;
};
