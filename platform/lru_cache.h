// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A cache of a fixed number of entries that forgets the one used longest ago
// when a new one does not fit. The back end keeps its rendered texts in one,
// because every screen draws the same texts again at every tick.
#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

template <typename Key, typename Value, typename Hash = std::hash<Key>>
class TLruCache {
 public:
  explicit TLruCache(size_t capacity) : capacity_(capacity < 1 ? 1 : capacity) {}

  // The cached value, now the most recently used; null when it is not cached.
  Value* Find(const Key& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, found->second);
    return &found->second->second;
  }

  // Caches the value under the key (replacing an older one), forgetting the
  // least recently used entry when the cache is full.
  Value& Insert(const Key& key, Value value) {
    if (Value* old = Find(key)) {
      *old = std::move(value);
      return *old;
    }
    if (order_.size() == capacity_) {
      index_.erase(order_.back().first);
      order_.pop_back();
    }
    order_.emplace_front(key, std::move(value));
    index_.emplace(key, order_.begin());
    return order_.front().second;
  }

  size_t Size() const { return order_.size(); }
  size_t Capacity() const { return capacity_; }
  void Clear() {
    order_.clear();
    index_.clear();
  }

 private:
  using TEntries = std::list<std::pair<Key, Value>>;
  size_t capacity_;
  TEntries order_;  // most recently used first
  std::unordered_map<Key, typename TEntries::iterator, Hash> index_;
};
