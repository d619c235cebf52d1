// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts in the player's language where the game's own words stood: a
// translation longer than the words the screen was laid out for is written
// smaller, so that it still fits where it stands.
#include <cstdint>
#include <string>

// The frames' width (TDisplay::kWidth).
constexpr int32_t kTextFrameWidth = 800;

// The size the text at x is written at: its own size while the game speaks
// its own words, or while the text ends at least as far from the frame's
// right edge as it starts from the left; else the largest smaller size at
// which it does (a size of 6 at the least).
int32_t FittedTextSize(int32_t x, const std::string& utf8, int32_t size, int32_t frameWidth = kTextFrameWidth);
