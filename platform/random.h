#pragma once
// The run-time library's random numbers: Random(n) is a uniform integer
// 0..n-1, Randomize seeds the generator from the clock. Tests seed it directly.
#include <cstdint>

int32_t Random(int32_t n);
void Randomize();
void SetRandSeed(uint32_t seed);
