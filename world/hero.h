#pragma once
// The hero: moves block by block under the input states, takes items, uses
// the selected weapon while the fire input is held.
#include <cstdint>

struct THero {
  int32_t x, y;
  uint8_t step;       // 0..11 into a move; 12 ready to decide; 20 last try refused
  uint8_t frame;      // picture of Zmogai, 0..11
  uint8_t direction;  // 0 none, 1 left, 2 right, 3 up, 4 down
  uint8_t falling;
  uint8_t heroPlaced;  // a start has been placed by the editor or the generator

  // Position given; step 12, direction 0, not falling; frame and heroPlaced kept.
  void Init(int32_t x, int32_t y);
};

inline THero hero{};

// One tick of the hero: input, fire, pick-ups, decision, movement.
void UpdateHero();
