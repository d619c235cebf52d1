#pragma once
// The run-time library's random numbers: Random(n) is a uniform integer
// 0..n-1, Randomize seeds the generator from the clock. Tests seed it directly.
#include <cstdint>
#include <functional>

int32_t Random(int32_t n);
void Randomize();
void SetRandSeed(uint32_t seed);

// A game being recorded or played back sees every seed Randomize draws: the
// hook is given the clock's value and returns the seed to use. Without a hook
// the clock's value is the seed.
using TSeedHook = std::function<uint32_t(uint32_t clockSeed)>;
void SetSeedHook(TSeedHook hook);
