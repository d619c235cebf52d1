#include "world/hero.h"

void THero::Init(int32_t x_, int32_t y_) {
  x = x_;
  y = y_;
  step = 12;
  direction = 0;
  falling = 0;
}
void UpdateHero() {}
