// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The map overlay: the whole room in the top-left corner, one dot of
// mapScale x mapScale pixels per block; nothing while mapScale is 0.
#include <cstdint>

#include "platform/draw_list.h"
#include "world/world.h"

void DrawMap(TDrawList& d, const World& w, bool showHero);
// One dot of the map, mapScale x mapScale pixels from (x, y).
void MapDot(TDrawList& d, const World& w, int32_t x, int32_t y, TColor16 colour);
