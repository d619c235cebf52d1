// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fused charges: bomb, dynamite and super weapon, one mechanism with a
// table per kind. A charge is put down in the cell nearest to the hero,
// falls when nothing holds it, waits out its fuse, acts (a blast over a
// pattern of cells, or a laser along its row) until its spent age and
// vanishes.
#include <cstdint>

#include "weapons/hit_frame.h"
#include "world/world.h"

// A blast cell as (columns, rows) from the charge's own cell.
struct TCellOffset {
  int32_t dc, dr;
};

struct TChargeShape {
  uint16_t actAge;    // the fuse burns for ages 1..actAge - 1; the sound plays at actAge
  uint16_t spentAge;  // from this age on the charge does nothing, and the list takes it out
  int32_t sound;
  int32_t fusePicture;   // picture of WeaponPictures while the fuse burns
  bool fuseFlickers;     // fusePicture and the next one in turn
  int32_t actPicture;    // flames or beam, with the next one in turn
  // The blast cells in drawing order; none for a laser, which crosses the
  // whole row through walls.
  const TCellOffset* pattern;
  int32_t patternSize;
  THitTest inside;
  TWeaponColumn effect;  // what it does to the creatures it reaches
  // A laser device keeps sinking while it fires, and shows over its beam.
  bool fallsWhileActing;
};

const TChargeShape& ShapeOf(TChargeKind kind);

void Place(World& w, TChargeList& list, int32_t x, int32_t y);
// One tick of every charge of the list: the spent one taken out, then each
// charge's step (StepFrom 1, whose result it returns).
int32_t Update(World& w, TChargeList& list);
// The steps of charges first..count. A step whose blast reaches the hero
// ends the walk there: the index of that charge is returned (0 when the walk
// went through), and the walk goes on from the next one once the death has
// been acted on.
int32_t StepFrom(World& w, TChargeList& list, int32_t first);
void Step(World& w, TChargeList& list, uint8_t i);
uint16_t ExpiryAge(const TChargeList& list);

// True when a charge or net whose top-left pixel is (x, y) has nothing to rest on.
bool CanFall(const World& w, int32_t x, int32_t y);
// Hit tests: is (ox, oy) inside the blast or beam of a charge at (x, y)?
bool InBombBlast(int32_t x, int32_t y, int32_t ox, int32_t oy);
bool InDynamiteBlast(int32_t x, int32_t y, int32_t ox, int32_t oy);
bool InLaserRow(int32_t x, int32_t y, int32_t ox, int32_t oy);
// A charge that has nothing to rest on sinks 5 pixels, its weaponHere mark
// following it to the cell nearest to it.
void FallIfLoose(World& w, TCharge& charge);
