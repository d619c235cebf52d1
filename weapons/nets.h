// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Nets: earned one per three kills, laid in the nearest cell, they fall and
// catch the creatures that come into their cell and hold them until they die.
#include <cstdint>

#include "asset_names.h"
#include "world/world.h"

constexpr int32_t kEmptyNetPicture = WeaponPictures::Net;  // picture of WeaponPictures of a net holding nothing

void Place(World& w, TNetList& nets, int32_t heroX, int32_t heroY);
void Update(World& w, TNetList& nets);
