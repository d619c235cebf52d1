#include "weapons/cork.h"

#include "creatures/creature_list.h"
#include "shell/main_form.h"
#include "weapons/hit_frame.h"

namespace {

constexpr int32_t kSpeed = 8;        // pixels per step
constexpr uint16_t kLastAge = 100;   // drawn up to the step with age 101
constexpr int32_t kFireSound = 4;
constexpr int32_t kPicture = 7;
// The cork's picture sits 22 pixels right of and 3 below its position.
constexpr int32_t kPictureDx = 22, kPictureDy = 3;

// The cork flies through empty cells and ladders; the three wall pictures
// stop it. Only the tile is looked at.
bool StopsCork(const TCell& cell) { return cell.tile >= 0 && cell.tile <= 2; }

}  // namespace

void TCork::Fire(int32_t heroX, int32_t heroY, uint8_t heroDirection) {
  // One cork in flight; a standing hero has no direction to shoot in.
  if (active == 1 || corkAllowed == 0 || heroDirection == 0) return;
  Main.DXSound1.Play(kFireSound);
  x = heroX;
  y = heroY;
  direction = heroDirection;
  age = 0;
  active = 1;
}

void TCork::Update() {
  if (active == 0 || corkAllowed == 0) return;
  if (age > kLastAge)
    active = 0;
  else
    ++age;
  Move();  // a cork that has just run out still makes its last move
  if (active == 0) return;
  HitCreatures();
  DrawWeapon(kPicture, x + kPictureDx, y + kPictureDy);
}

void TCork::Move() {
  switch (direction) {
    case 1: x -= kSpeed; break;
    case 2: x += kSpeed; break;
    case 3: y -= kSpeed; break;
    case 4: y += kSpeed; break;
    default: break;
  }
  const int32_t c = (x + 20) / kBlock + 1, r = (y + 5) / kBlock + 1;
  TCell* cell = (c < 1 || c > roomWidth || r < 1 || r > roomHeight) ? nullptr : GridCell(c, r);
  if (cell == nullptr || StopsCork(*cell)) {
    active = 0;
    return;
  }
  cell->occupied = 0;
}

void TCork::HitCreatures() {
  // The window reaches from 39 pixels left of the cork to 79 right of it and
  // 29 up or down; the cork flies on after every hit and never harms the hero.
  for (TCreatureList* list : {&tortai, &kazkas, &puodukai}) {
    const int32_t n = list->count;
    for (int32_t i = 1; i <= n && i <= list->count; ++i) {
      const TCreature& c = list->slots[i];
      if (c.netted != 0) continue;
      if ((x - c.x + 20) / kBlock != 0 || (2 * (y - c.y)) / kBlock != 0) continue;
      list->Kill(uint8_t(i));
      ++Main.kills;
    }
  }
}
