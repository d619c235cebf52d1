// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/hero.h"

#include "asset_names.h"
#include "world/grid_move.h"

namespace {

constexpr int32_t kStandingFrame = Figures::HeroDown2;  // also the picture of a fall
constexpr int32_t kSoundItem = Sound::Chime, kSoundStep = Sound::Step;

// Every item less than a block away on both axes is taken; the division
// truncates toward zero, so 59 pixels to either side still counts.
void TakeItems(World& w) {
  const THero& hero = w.hero;
  for (int32_t i = 1; i <= w.itemCount; ++i) {
    TItem& item = w.items[i];
    if ((item.x - hero.x) / kBlock != 0 || (item.y - hero.y) / kBlock != 0 || item.taken != 0) continue;
    w.events.Sound(kSoundItem);
    item.taken = 1;
    ++w.collected;
  }
}

void Decide(World& w, const TTickInput& in) {
  THero& hero = w.hero;
  const int32_t c = hero.x / kBlock, r = hero.y / kBlock;
  if (ShouldFall(w, hero.x, hero.y)) {
    hero.falling = 1;
    w.cells[c + 1][r + 1].occupied = 0;
    w.cells[c + 1][r + 2].occupied = 1;
    return;
  }
  // A standing hero holds no mark of its own: the cells around it are freed
  // at every decision.
  w.cells[c][r + 1].occupied = 0;
  w.cells[c + 1][r + 1].occupied = 0;
  w.cells[c + 2][r + 1].occupied = 0;
  w.cells[c + 1][r].occupied = 0;
  hero.falling = 0;
  // Only the first held direction is tried: when it is refused the hero
  // stands, even if another held direction would be open.
  if (in.left) {
    TryLeft(w, hero.x, hero.y, hero.step, hero.direction);
  } else if (in.right) {
    TryRight(w, hero.x, hero.y, hero.step, hero.direction);
  } else if (in.up) {
    TryUp(w, hero.x, hero.y, hero.step, hero.direction);
  } else if (in.down) {
    TryDown(w, hero.x, hero.y, hero.step, hero.direction);
  } else {
    hero.direction = 0;
    hero.step = 12;
  }
}

// The picture of a walking or climbing tick: the cycle's first picture is a
// footstep, and its fourth shows the middle picture again.
uint8_t CycleFrame(World& w, int32_t first) {
  int32_t frame = w.hero.step % 4 + first;
  if (frame == first) w.events.Sound(kSoundStep);
  if (frame == first + 3) frame = first + 1;
  return uint8_t(frame);
}

void MoveOneTick(World& w) {
  THero& hero = w.hero;
  if (hero.falling == 1) {
    hero.y += 10;
    ++hero.step;  // a fall runs at twice the pace: one block in 6 ticks
    hero.frame = kStandingFrame;
    return;
  }
  switch (hero.direction) {
    case 1: hero.frame = CycleFrame(w, Figures::HeroLeft1); hero.x -= 5; break;
    case 2: hero.frame = CycleFrame(w, Figures::HeroRight1); hero.x += 5; break;
    case 3: hero.frame = CycleFrame(w, Figures::HeroUp1); hero.y -= 5; break;
    case 4: hero.frame = CycleFrame(w, Figures::HeroDown1); hero.y += 5; break;
    default: hero.frame = kStandingFrame; break;
  }
}

}  // namespace

void UpdateHero(World& w, const TTickInput& in) {
  ++w.hero.step;
  if (w.hero.step > 11) {
    w.hero.step = 0;
    TakeItems(w);
    Decide(w, in);
  }
  MoveOneTick(w);
}
