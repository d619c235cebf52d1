// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's random numbers: a TRandom is one generator, kept in the world so
// that a copy of the world plays on with the same numbers; Below(n) is a
// uniform integer 0..n-1. Randomize seeds one from the clock; tests seed it
// directly.
//
// The generator is the 32-bit Mersenne Twister, and its raw numbers are mapped
// onto 0..n-1 by the game itself rather than by a standard library's
// distribution, whose mapping differs from one library to another: a seed
// then plays the same game in every build, native or in a browser.
#include <cstdint>
#include <functional>
#include <random>

struct TRandom {
  std::mt19937 generator{12345u};

  // A uniform integer 0..n-1; 0 when n < 1 (and nothing is drawn).
  int32_t Below(int32_t n);
  void Seed(uint32_t seed) { generator.seed(seed); }
  bool operator==(const TRandom&) const = default;
};

// Seeds the generator from the clock (through the seed hook, when one is set).
void Randomize(TRandom& random);

// A game being recorded or played back sees every seed Randomize draws: the
// hook is given the clock's value and returns the seed to use. Without a hook
// the clock's value is the seed.
using TSeedHook = std::function<uint32_t(uint32_t clockSeed)>;
void SetSeedHook(TSeedHook hook);

// A uniform integer 0..n-1 (n >= 1) from 32-bit raw numbers: the high half of
// a raw number times n, drawing again while the low half falls in the few
// values that would favour some results (Lemire's nearly divisionless way,
// the one GCC's library uses, so the numbers match the game's earlier builds).
uint32_t MapUniform(std::mt19937& generator, uint32_t n);
