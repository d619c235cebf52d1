#include "platform/random.h"

#include <random>
#include <utility>

#include "platform/platform.h"

namespace {
std::mt19937& Generator() {
  static std::mt19937 generator(12345u);
  return generator;
}

TSeedHook& SeedHook() {
  static TSeedHook hook;
  return hook;
}
}  // namespace

int32_t Random(int32_t n) {
  if (n <= 0) return 0;
  return int32_t(std::uniform_int_distribution<uint32_t>(0, uint32_t(n) - 1)(Generator()));
}

// The clock alone seeds the generator, so a headless run whose clock the test
// drives plays the same rooms the same way every time.
void Randomize() {
  uint32_t seed = Platform ? Platform->Milliseconds() : 0;
  if (SeedHook()) seed = SeedHook()(seed);
  Generator().seed(seed);
}

void SetRandSeed(uint32_t seed) { Generator().seed(seed); }

void SetSeedHook(TSeedHook hook) { SeedHook() = std::move(hook); }
