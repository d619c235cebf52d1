// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The side column right of the view: the weapons with the selected one
// marked, the items still to take, and the numbers (lives, kills, nets).
#include "platform/draw_list.h"
#include "view/pictures.h"
#include "world/world.h"

void DrawSideColumn(TDrawList& d, const TPictures& p, const World& w);
// The items still to take, in piles of 15 small pictures.
void DrawItemPile(TDrawList& d, const TPictures& p, const World& w);
// Lives, kills and the nets the player may still lay.
void DrawNumbers(TDrawList& d, const World& w);
