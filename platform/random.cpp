// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/random.h"

#include <utility>

#include "platform/platform.h"

namespace {
TSeedHook& SeedHook() {
  static TSeedHook hook;
  return hook;
}
}  // namespace

uint32_t MapUniform(std::mt19937& generator, uint32_t n) {
  uint64_t product = uint64_t(uint32_t(generator())) * n;
  uint32_t low = uint32_t(product);
  if (low < n) {
    // 2^32 mod n: the low halves below it would make some results likelier.
    const uint32_t threshold = uint32_t(-n) % n;
    while (low < threshold) {
      product = uint64_t(uint32_t(generator())) * n;
      low = uint32_t(product);
    }
  }
  return uint32_t(product >> 32);
}

int32_t TRandom::Below(int32_t n) {
  if (n <= 0) return 0;
  return int32_t(MapUniform(generator, uint32_t(n)));
}

// The clock alone seeds the generator, so a headless run whose clock the test
// drives plays the same rooms the same way every time.
void Randomize(TRandom& random) {
  uint32_t seed = Platform ? Platform->Milliseconds() : 0;
  if (SeedHook()) seed = SeedHook()(seed);
  random.Seed(seed);
}

void SetSeedHook(TSeedHook hook) { SeedHook() = std::move(hook); }
