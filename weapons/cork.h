#pragma once
// The cork: one bullet in flight at a time, 8 pixels a step in the hero's
// walking direction, knocking out every creature it passes.
#include <cstdint>

struct TCork {
  int32_t x, y;
  uint16_t age;
  uint16_t direction;  // 1 left, 2 right, 3 up, 4 down
  uint8_t active;

  void Fire(int32_t heroX, int32_t heroY, uint8_t heroDirection);
  void Update();
  void Move();
  void HitCreatures();
};

inline TCork Cork{};
