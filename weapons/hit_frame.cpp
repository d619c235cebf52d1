#include "weapons/hit_frame.h"

#include "creatures/creature_list.h"
#include "platform/draw.h"
#include "shell/main_form.h"
#include "world/hero.h"

TCell* GridCell(int32_t column, int32_t row) {
  if (column < 0 || column >= kGridSize || row < 0 || row >= kGridSize) return nullptr;
  return &Main.cells[column][row];
}

TCell* CellOfPixel(int32_t x, int32_t y) { return GridCell(x / kBlock + 1, y / kBlock + 1); }

void DrawWeapon(int32_t index, int32_t x, int32_t y) {
  DrawPicture(Main.DXDraw.Surface, Main.Ginklai, index, x - Main.cameraX, y - Main.cameraY);
}

void HitCreaturesAndHero(THitTest inside, int32_t x, int32_t y) {
  for (TCreatureList* list : {&tortai, &kazkas, &puodukai}) {
    const int32_t n = list->count;
    for (int32_t i = 1; i <= n && i <= list->count; ++i) {
      const TCreature& c = list->slots[i];
      if (!inside(x, y, c.x, c.y)) continue;
      list->Kill(uint8_t(i));
      ++Main.kills;
    }
  }
  if (inside(x, y, hero.x, hero.y)) Main.WalpaperAct(false);
}
