#pragma once
// Nets: earned one per three kills, laid in the nearest cell, they fall and
// catch the creatures that come into their cell and hold them until they die.
#include <cstdint>

struct TNetList {
  static constexpr int32_t kCapacity = 20;

  int32_t x[kCapacity + 1];  // entries 1..count
  int32_t y[kCapacity + 1];
  uint8_t holding[kCapacity + 1];
  uint8_t count;

  void Place(int32_t heroX, int32_t heroY);
  void Update();
  bool InNetCell(int32_t k, int32_t creatureX, int32_t creatureY) const;
  // Takes net k out; the nets after it move down one place.
  void RemoveAt(int32_t k);
};

inline TNetList Nets{};
