// SPDX-License-Identifier: GPL-3.0-or-later
// Random numbers: the game's own mapping of the generator's raw numbers gives
// what GCC's standard library gave before (so every recorded run plays on
// unchanged), and the same numbers in every build.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/random.h"

namespace {

// Ranges that matter: 1 (no choice), tiny ones the creatures use, powers of
// two, values where the redraw threshold is large (just above 2^31, just
// below 2^32 is out of int32_t's reach, so the largest int32_t ones), and odd
// sizes in between.
const uint32_t kRanges[] = {1u,          2u,          3u,          4u,          5u,         7u,
                            10u,         13u,         60u,         99u,         100u,       255u,
                            256u,        1000u,       65535u,      65536u,      100003u,    (1u << 30) + 1u,
                            0x7FFFFFFEu, 0x7FFFFFFFu, 0x80000000u, 0x80000001u, 0xC0000000u, 0xFFFFFFFFu};
const uint32_t kSeeds[] = {0u, 1u, 12345u, 5489u, 0xDEADBEEFu, 4294967295u};

// Draws from seed 12345 as GCC 12's std::uniform_int_distribution gave them,
// recorded once: every build, whatever its standard library, must give them.
TEST(RandomTest, RecordedDrawsFromAFixedSeed) {
  struct TCase {
    uint32_t n;
    uint32_t draws[8];
  };
  const TCase cases[] = {
      {100u, {92, 89, 31, 13, 18, 3, 20, 82}},
      {7u, {6, 6, 2, 0, 1, 0, 1, 5}},
      {1000003u, {929618, 890157, 316376, 130707, 183919, 39759, 204560, 826438}},
      {0x80000001u,
       {1996335345u, 679411342u, 280691776u, 85382868u, 1774758079u, 1142628625u, 2071279163u, 991979192u}},
  };
  for (const TCase& c : cases) {
    std::mt19937 g(12345u);
    for (uint32_t expected : c.draws) EXPECT_EQ(MapUniform(g, c.n), expected) << "n = " << c.n;
  }
}

// A draw that lands in the biased low band is thrown away and the next raw
// number is used instead: with n = 2^31 + 1 about half the draws are redrawn.
TEST(RandomTest, DrawsInTheBiasedBandAreRedrawn) {
  const uint32_t n = 0x80000001u;
  const uint32_t threshold = uint32_t(-n) % n;
  std::mt19937 probe(1u);
  std::mt19937 g(1u);
  int redrawn = 0;
  for (int i = 0; i < 200; ++i) {
    uint64_t product = uint64_t(probe()) * n;
    while (uint32_t(product) < threshold) {
      ++redrawn;
      product = uint64_t(probe()) * n;
    }
    ASSERT_EQ(MapUniform(g, n), uint32_t(product >> 32)) << "draw " << i;
  }
  EXPECT_GT(redrawn, 20);
  // Both generators used the same number of raw numbers.
  EXPECT_EQ(g(), probe());
}

TEST(RandomTest, EveryResultIsInRange) {
  for (uint32_t n : kRanges) {
    std::mt19937 g(7u);
    for (int i = 0; i < 2000; ++i) ASSERT_LT(MapUniform(g, n), n) << "n = " << n;
  }
}

TEST(RandomTest, RandomOfNothingIsZeroAndDrawsNothing) {
  TRandom random;
  random.Seed(99u);
  EXPECT_EQ(random.Below(0), 0);
  EXPECT_EQ(random.Below(-5), 0);
  const int32_t first = random.Below(1000000);
  random.Seed(99u);
  EXPECT_EQ(random.Below(1000000), first);
}

#ifdef __GLIBCXX__
// Under GCC's library the game's numbers are exactly the distribution's, raw
// number for raw number, for every range and seed.
TEST(RandomTest, SameNumbersAsGccsDistribution) {
  for (uint32_t seed : kSeeds)
    for (uint32_t n : kRanges) {
      std::mt19937 ours(seed), theirs(seed);
      std::uniform_int_distribution<uint32_t> distribution(0, n - 1);
      for (int i = 0; i < 3000; ++i)
        ASSERT_EQ(MapUniform(ours, n), distribution(theirs)) << "seed " << seed << ", n " << n << ", draw " << i;
      EXPECT_EQ(ours(), theirs()) << "seed " << seed << ", n " << n;
    }
}

TEST(RandomTest, RandomMatchesTheDistributionItReplaced) {
  for (uint32_t seed : kSeeds) {
    TRandom random;
    random.Seed(seed);
    std::mt19937 theirs(seed);
    for (int i = 0; i < 5000; ++i) {
      const int32_t n = int32_t(1 + (i * 7919) % 2000);
      const uint32_t expected = std::uniform_int_distribution<uint32_t>(0, uint32_t(n) - 1)(theirs);
      ASSERT_EQ(random.Below(n), int32_t(expected)) << "seed " << seed << ", draw " << i;
    }
  }
}
#endif

}  // namespace
