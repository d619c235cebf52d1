#include "view/map_view.h"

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

// Blocks and items sit on the block grid; creatures and the hero are scaled
// before the division, so they glide across the map.
void DrawMap(TSurface& surface, const World& w, bool showHero) {
  const int32_t s = w.mapScale;
  if (s == 0) return;
  surface.Rectangle({0, 0, w.roomWidth * s + 1, w.roomHeight * s + 1}, colours::Grey, colours::Black);

  for (int32_t c = 1; c <= w.roomWidth; ++c)
    for (int32_t r = 1; r <= w.roomHeight; ++r) {
      TColor16 colour;
      if (w.cells[c][r].solid == 1 && BlockColour(w.cells[c][r].tile, colour))
        MapDot(surface, w, (c - 1) * s + 1, (r - 1) * s + 1, colour);
    }

  for (int32_t i = 1; i <= w.itemCount; ++i)
    if (w.items[i].taken == 0)
      MapDot(surface, w, (w.items[i].x / kBlock) * s + 1, (w.items[i].y / kBlock) * s + 1, colours::Red);

  for (const TCreatureList* list : {&w.tortai, &w.kazkas, &w.puodukai})
    for (int32_t i = 1; i <= list->count; ++i)
      MapDot(surface, w, s * list->slots[i].x / kBlock + 1, s * list->slots[i].y / kBlock + 1, colours::Yellow);

  if (showHero) MapDot(surface, w, s * w.hero.x / kBlock + 1, s * w.hero.y / kBlock + 1, colours::Lime);

  const int32_t x1 = s * w.cameraX / kBlock, y1 = s * w.cameraY / kBlock;
  surface.FrameRect({x1, y1, x1 + 13 * s, y1 + 10 * s}, colours::Lime);
}

void MapDot(TSurface& surface, const World& w, int32_t x, int32_t y, TColor16 colour) {
  const int32_t s = w.mapScale;
  for (int32_t dy = 0; dy < s; ++dy)
    for (int32_t dx = 0; dx < s; ++dx) surface.SetPixel(x + dx, y + dy, colour);
}
