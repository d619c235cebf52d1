#include "world/hero.h"

#include "shell/main_form.h"
#include "weapons/charges.h"
#include "weapons/cork.h"
#include "weapons/nets.h"
#include "world/grid_move.h"

namespace {

constexpr int32_t kStandingFrame = 10;  // also the picture of a fall
constexpr int32_t kSoundItem = 5, kSoundStep = 6;

void FireSelectedWeapon() {
  switch (Main.selection % 5) {
    case 0: Bombs.Place(hero.x, hero.y); break;
    case 1: Dynamites.Place(hero.x, hero.y); break;
    case 2: SuperWeapons.Place(hero.x, hero.y); break;
    case 3: Cork.Fire(hero.x, hero.y, hero.direction); break;
    case 4: Nets.Place(hero.x, hero.y); break;
  }
}

// Every item less than a block away on both axes is taken; the division
// truncates toward zero, so 59 pixels to either side still counts.
void TakeItems() {
  for (int32_t i = 1; i <= Main.itemCount; ++i) {
    TItem& item = Main.items[i];
    if ((item.x - hero.x) / kBlock != 0 || (item.y - hero.y) / kBlock != 0 || item.taken != 0) continue;
    Main.DXSound1.Play(kSoundItem);
    item.taken = 1;
    ++Main.collected;
  }
}

void Decide() {
  const int32_t c = hero.x / kBlock, r = hero.y / kBlock;
  if (ShouldFall(hero.x, hero.y)) {
    hero.falling = 1;
    Main.cells[c + 1][r + 1].occupied = 0;
    Main.cells[c + 1][r + 2].occupied = 1;
    return;
  }
  // A standing hero holds no mark of its own: the cells around it are freed
  // at every decision.
  Main.cells[c][r + 1].occupied = 0;
  Main.cells[c + 1][r + 1].occupied = 0;
  Main.cells[c + 2][r + 1].occupied = 0;
  Main.cells[c + 1][r].occupied = 0;
  hero.falling = 0;
  // Only the first held direction is tried: when it is refused the hero
  // stands, even if another held direction would be open.
  const TDXInput& in = Main.DXInput;
  if (in.Held(isLeft)) {
    TryLeft(hero.x, hero.y, hero.step, hero.direction);
  } else if (in.Held(isRight)) {
    TryRight(hero.x, hero.y, hero.step, hero.direction);
  } else if (in.Held(isUp)) {
    TryUp(hero.x, hero.y, hero.step, hero.direction);
  } else if (in.Held(isDown)) {
    TryDown(hero.x, hero.y, hero.step, hero.direction);
  } else {
    hero.direction = 0;
    hero.step = 12;
  }
}

// The picture of a walking or climbing tick: the cycle's first picture is a
// footstep, and its fourth shows the middle picture again.
uint8_t CycleFrame(int32_t first) {
  int32_t frame = hero.step % 4 + first;
  if (frame == first) Main.DXSound1.Play(kSoundStep);
  if (frame == first + 3) frame = first + 1;
  return uint8_t(frame);
}

void MoveOneTick() {
  if (hero.falling == 1) {
    hero.y += 10;
    ++hero.step;  // a fall runs at twice the pace: one block in 6 ticks
    hero.frame = kStandingFrame;
    return;
  }
  switch (hero.direction) {
    case 1: hero.frame = CycleFrame(3); hero.x -= 5; break;
    case 2: hero.frame = CycleFrame(0); hero.x += 5; break;
    case 3: hero.frame = CycleFrame(6); hero.y -= 5; break;
    case 4: hero.frame = CycleFrame(9); hero.y += 5; break;
    default: hero.frame = kStandingFrame; break;
  }
}

}  // namespace

void THero::Init(int32_t x_, int32_t y_) {
  x = x_;
  y = y_;
  step = 12;
  direction = 0;
  falling = 0;
}

void UpdateHero() {
  Main.DXInput.Update();
  if (Main.DXInput.Held(isButton1)) FireSelectedWeapon();
  ++hero.step;
  if (hero.step > 11) {
    hero.step = 0;
    TakeItems();
    Decide();
  }
  MoveOneTick();
}
