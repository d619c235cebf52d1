// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The moves every walker (the hero and the creatures) starts through. An
// allowed move reserves its target cell (`occupied`), releases the walker's
// own cell and sets the direction; a refused one sets step 20 and direction 0.
// A walker keeps the mark of the cell it entered until its next allowed move.
#include <cstdint>

#include "world/world.h"

void TryLeft(World& w, int32_t& x, int32_t y, uint8_t& step, uint8_t& direction);
void TryRight(World& w, int32_t& x, int32_t y, uint8_t& step, uint8_t& direction);
void TryUp(World& w, int32_t x, int32_t& y, uint8_t& step, uint8_t& direction);
void TryDown(World& w, int32_t x, int32_t& y, uint8_t& step, uint8_t& direction);
// Whether a walker at (x, y), already snapped to its block along the move,
// may start the move: the tests the four moves above make before they act.
bool LeftOpen(const World& w, int32_t x, int32_t y);
bool RightOpen(const World& w, int32_t x, int32_t y);
bool UpOpen(const World& w, int32_t x, int32_t y);
bool DownOpen(const World& w, int32_t x, int32_t y);
// True when nothing carries a walker at (x, y) (the position is not snapped).
bool ShouldFall(const World& w, int32_t x, int32_t y);
