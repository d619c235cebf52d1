// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cork: one bullet in flight at a time, 8 pixels a step in the hero's
// walking direction, knocking out every creature it passes.
#include <cstdint>

#include "asset_names.h"
#include "world/world.h"

// The cork's picture of WeaponPictures, drawn 22 pixels right of and 3 below its position.
constexpr int32_t kCorkPicture = WeaponPictures::Cork;
constexpr int32_t kCorkPictureDx = 22, kCorkPictureDy = 3;

void Fire(World& w, TCork& cork, int32_t heroX, int32_t heroY, uint8_t heroDirection);
void Update(World& w, TCork& cork);
void Move(World& w, TCork& cork);
void HitCreatures(World& w, TCork& cork);
