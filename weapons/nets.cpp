#include "weapons/nets.h"

#include "creatures/creature_list.h"
#include "shell/main_form.h"
#include "weapons/charges.h"
#include "weapons/hit_frame.h"

namespace {

// A net is laid a pixel nearer to the upper left than a charge: a hero
// exactly halfway between two cells lays it in the left or upper one.
constexpr int32_t kNearest = 29;
constexpr int32_t kFallSpeed = 2;
constexpr int32_t kLaySound = 0;
constexpr int32_t kCatchSound = 5;
constexpr int32_t kEmptyNet = 10;

}  // namespace

void TNetList::Place(int32_t heroX, int32_t heroY) {
  // Only earned nets can be laid, and the list holds 20; with 20 out the
  // player simply cannot lay another, like any other refused use of a weapon.
  if (count == netsEarned || count >= kCapacity) return;
  const int32_t nx = ((heroX + kNearest) / kBlock) * kBlock;
  const int32_t ny = ((heroY + kNearest) / kBlock) * kBlock;
  for (int32_t k = 1; k <= count; ++k)
    if ((x[k] - nx) / kBlock == 0 && (y[k] - ny) / kBlock == 0) return;
  Main.DXSound1.Play(kLaySound);
  ++count;
  x[count] = nx;
  y[count] = ny;
  holding[count] = 0;
}

void TNetList::Update() {
  const int32_t n = count;
  for (int32_t k = 1; k <= n; ++k) {
    // A full net sinks too; its creature sinks by the same test in its own tick.
    if (CanFall(x[k], y[k])) y[k] += kFallSpeed;
    if (holding[k] == 0) {
      // Every creature standing in the cell on this tick is caught, of any kind.
      for (TCreatureList* list : {&tortai, &kazkas, &puodukai}) {
        const int32_t m = list->count;
        for (int32_t j = 1; j <= m; ++j) {
          TCreature& c = list->slots[j];
          if (!InNetCell(k, c.x, c.y) || c.netted != 0) continue;
          Main.DXSound1.Play(kCatchSound);
          c.netted = 1;
          c.x = x[k];
          c.y = y[k];
          // The creature stops where the net lies: its reservations go.
          if (TCell* cell = CellOfPixel(x[k], y[k])) cell->occupied = 0;
          if (list == &tortai)
            if (TCell* below = GridCell(x[k] / kBlock + 1, y[k] / kBlock + 2)) below->occupied = 0;
          holding[k] = 1;
        }
      }
    }
    if (holding[k] == 0) DrawWeapon(kEmptyNet, x[k], y[k]);
  }
}

bool TNetList::InNetCell(int32_t k, int32_t creatureX, int32_t creatureY) const {
  return (x[k] - creatureX) / kBlock == 0 && (y[k] - creatureY) / kBlock == 0;
}

void TNetList::RemoveAt(int32_t k) {
  if (k < 1 || k > count) return;
  for (int32_t i = k; i < count; ++i) {
    x[i] = x[i + 1];
    y[i] = y[i + 1];
    holding[i] = holding[i + 1];
  }
  --count;
}
