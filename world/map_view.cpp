#include "creatures/creature_list.h"
#include "shell/main_form.h"
#include "world/hero.h"

namespace {

// The map's colour of a block, or false for a tile that has no dot.
bool BlockColour(int32_t tile, TColor16& colour) {
  switch (tile) {
    case 0: colour = colours::Green; return true;   // green metal wall
    case 1: colour = colours::White; return true;   // wall with icicles
    case 2: colour = colours::Maroon; return true;  // brick wall
    case 3: colour = colours::Grey; return true;    // ladder
    default: return false;
  }
}

}  // namespace

// The whole room in the top-left corner, one dot of mapScale x mapScale pixels
// per block. Blocks and items sit on the block grid; creatures and the hero
// are scaled before the division, so they glide across the map.
void TMain::MAPAS(bool showHero) {
  const int32_t s = mapScale;
  if (s == 0) return;
  TSurface& surface = DXDraw.Surface;
  surface.Rectangle({0, 0, roomWidth * s + 1, roomHeight * s + 1}, colours::Grey, colours::Black);

  for (int32_t c = 1; c <= roomWidth; ++c)
    for (int32_t r = 1; r <= roomHeight; ++r) {
      TColor16 colour;
      if (cells[c][r].solid == 1 && BlockColour(cells[c][r].tile, colour))
        taskas((c - 1) * s + 1, (r - 1) * s + 1, colour);
    }

  for (int32_t i = 1; i <= itemCount; ++i)
    if (items[i].taken == 0) taskas((items[i].x / kBlock) * s + 1, (items[i].y / kBlock) * s + 1, colours::Red);

  for (const TCreatureList* list : {&tortai, &kazkas, &puodukai})
    for (int32_t i = 1; i <= list->count; ++i)
      taskas(s * list->slots[i].x / kBlock + 1, s * list->slots[i].y / kBlock + 1, colours::Yellow);

  if (showHero) taskas(s * hero.x / kBlock + 1, s * hero.y / kBlock + 1, colours::Lime);

  const int32_t x1 = s * cameraX / kBlock, y1 = s * cameraY / kBlock;
  surface.FrameRect({x1, y1, x1 + 13 * s, y1 + 10 * s}, colours::Lime);
}

void TMain::taskas(int32_t x, int32_t y, TColor16 colour) {
  const int32_t s = mapScale;
  for (int32_t dy = 0; dy < s; ++dy)
    for (int32_t dx = 0; dx < s; ++dx) DXDraw.Surface.SetPixel(x + dx, y + dy, colour);
}
