// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/lru_cache.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LruCache, FindsWhatWasInserted) {
  TLruCache<std::string, int> cache(3);
  EXPECT_EQ(cache.Find("Pauzė"), nullptr);
  cache.Insert("Pauzė", 1);
  cache.Insert("Taip", 2);
  ASSERT_NE(cache.Find("Pauzė"), nullptr);
  EXPECT_EQ(*cache.Find("Pauzė"), 1);
  EXPECT_EQ(*cache.Find("Taip"), 2);
  EXPECT_EQ(cache.Size(), 2u);
}

TEST(LruCache, ForgetsTheEntryUsedLongestAgo) {
  TLruCache<int, int> cache(3);
  cache.Insert(1, 10);
  cache.Insert(2, 20);
  cache.Insert(3, 30);
  ASSERT_NE(cache.Find(1), nullptr);  // 1 is now the most recent; 2 the oldest
  cache.Insert(4, 40);
  EXPECT_EQ(cache.Size(), 3u);
  EXPECT_EQ(cache.Find(2), nullptr);
  ASSERT_NE(cache.Find(1), nullptr);
  ASSERT_NE(cache.Find(3), nullptr);
  ASSERT_NE(cache.Find(4), nullptr);
  EXPECT_EQ(*cache.Find(4), 40);
}

TEST(LruCache, InsertingAKeyAgainReplacesItsValueAndKeepsTheOthers) {
  TLruCache<int, int> cache(2);
  cache.Insert(1, 10);
  cache.Insert(2, 20);
  cache.Insert(1, 11);  // 2 is now the oldest, but nothing is forgotten
  EXPECT_EQ(cache.Size(), 2u);
  ASSERT_NE(cache.Find(1), nullptr);
  EXPECT_EQ(*cache.Find(1), 11);
  ASSERT_NE(cache.Find(2), nullptr);
  cache.Insert(3, 30);  // 1 was used before 2 above
  EXPECT_EQ(cache.Find(1), nullptr);
  EXPECT_NE(cache.Find(2), nullptr);
}

TEST(LruCache, KeepsAtLeastOneEntry) {
  TLruCache<int, int> cache(0);
  cache.Insert(1, 10);
  ASSERT_NE(cache.Find(1), nullptr);
  cache.Insert(2, 20);
  EXPECT_EQ(cache.Find(1), nullptr);
  EXPECT_EQ(cache.Size(), 1u);
}

}  // namespace
