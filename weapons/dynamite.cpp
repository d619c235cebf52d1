// The dynamite: a longer fuse and a blast of the 13 cells within two steps of
// its own (|columns| + |rows| <= 2). Walls do not stop the blast.
#include <cstdlib>

#include "shell/main_form.h"
#include "weapons/charges.h"
#include "weapons/hit_frame.h"

namespace {

constexpr uint16_t kBlastAge = 75;   // fuse for ages 1..74
constexpr uint16_t kSpentAge = 130;  // blast for ages 75..129
constexpr int32_t kBlastSound = 2;
constexpr int32_t kFuse = 8;         // pictures 8 and 9 in turn
constexpr int32_t kFlame = 2;        // the bomb's flames, 2 and 3 in turn

// The 13 blast cells as (columns, rows) from the dynamite's cell, in the
// order their flames are drawn.
constexpr int32_t kPattern[13][2] = {{0, 0},  {0, -1}, {0, -2}, {0, 1},  {0, 2},
                                     {-1, -1}, {-1, 0}, {-1, 1}, {-2, 0}, {1, -1},
                                     {1, 0},  {1, 1},  {2, 0}};

}  // namespace

bool InDynamiteBlast(int32_t x, int32_t y, int32_t ox, int32_t oy) {
  const int32_t dx = (ox - x) / kBlock, dy = (oy - y) / kBlock;
  return std::abs(dx) + std::abs(dy) <= 2;
}

void DynamiteStep(TCharge& dynamite) {
  ++dynamite.age;
  if (dynamite.age == kBlastAge) Main.DXSound1.Play(kBlastSound);
  if (dynamite.age < kBlastAge) {
    FallIfLoose(dynamite);
    DrawWeapon(kFuse + dynamite.age % 2, dynamite.x, dynamite.y);
    return;
  }
  if (dynamite.age >= kSpentAge) return;

  HitCreaturesAndHero(InDynamiteBlast, dynamite.x, dynamite.y);
  // Near the room's first column or row the pattern reaches two cells past
  // the edge, beyond the grid's one border cell; those cells are skipped.
  const int32_t c = dynamite.x / kBlock + 1, r = dynamite.y / kBlock + 1;
  for (const auto& d : kPattern)
    if (TCell* cell = GridCell(c + d[0], r + d[1])) cell->occupied = 0;
  for (const auto& d : kPattern) {
    const TCell* cell = GridCell(c + d[0], r + d[1]);
    if (cell != nullptr && IsOpenCell(*cell))
      DrawWeapon(kFlame + dynamite.age % 2, dynamite.x + d[0] * kBlock, dynamite.y + d[1] * kBlock);
  }
}
