// The bomb: a short fuse and a small blast of four cells, the bomb's own, the
// one above and the ones to either side. The cell below is never hit.
#include "shell/main_form.h"
#include "weapons/charges.h"
#include "weapons/hit_frame.h"

namespace {

constexpr uint16_t kBlastAge = 50;   // fuse for ages 1..49
constexpr uint16_t kSpentAge = 70;   // blast for ages 50..69
constexpr int32_t kBlastSound = 1;
constexpr int32_t kFlame = 2;        // pictures 2 and 3 in turn

// The blast cells as (columns, rows) from the bomb's cell, in drawing order.
constexpr int32_t kPattern[4][2] = {{-1, 0}, {0, 0}, {1, 0}, {0, -1}};

}  // namespace

bool InBombBlast(int32_t x, int32_t y, int32_t ox, int32_t oy) {
  // `/` truncates toward zero: a quotient of 0 covers 119 pixel differences.
  const int32_t dx = (ox - x) / kBlock, dy = (oy - y) / kBlock;
  for (const auto& cell : kPattern)
    if (dx == cell[0] && dy == cell[1]) return true;
  return false;
}

void BombStep(TCharge& bomb) {
  ++bomb.age;
  if (bomb.age == kBlastAge) Main.DXSound1.Play(kBlastSound);
  if (bomb.age < kBlastAge) {
    FallIfLoose(bomb);
    DrawWeapon(bomb.age % 2, bomb.x, bomb.y);
    return;
  }
  if (bomb.age >= kSpentAge) return;  // spent; the list takes it out next tick

  HitCreaturesAndHero(InBombBlast, bomb.x, bomb.y);
  // The blast sweeps every walker's reservation out of its cells, walls or not,
  // and shows its flames only where there is room for them.
  const int32_t c = bomb.x / kBlock + 1, r = bomb.y / kBlock + 1;
  for (const auto& d : kPattern)
    if (TCell* cell = GridCell(c + d[0], r + d[1])) cell->occupied = 0;
  for (const auto& d : kPattern) {
    const TCell* cell = GridCell(c + d[0], r + d[1]);
    if (cell != nullptr && IsOpenCell(*cell))
      DrawWeapon(kFlame + bomb.age % 2, bomb.x + d[0] * kBlock, bomb.y + d[1] * kBlock);
  }
}
