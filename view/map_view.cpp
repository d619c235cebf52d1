// SPDX-License-Identifier: GPL-3.0-or-later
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
void DrawMap(TDrawList& d, const World& w, bool showHero) {
  const int32_t s = w.mapScale;
  if (s == 0) return;
  d.Rectangle({0, 0, w.roomWidth * s + 1, w.roomHeight * s + 1}, colours::Grey, colours::Black);

  for (int32_t c = 1; c <= w.roomWidth; ++c)
    for (int32_t r = 1; r <= w.roomHeight; ++r) {
      TColor16 colour;
      if (w.cells[c][r].solid == 1 && BlockColour(w.cells[c][r].tile, colour))
        MapDot(d, w, (c - 1) * s + 1, (r - 1) * s + 1, colour);
    }

  for (int32_t i = 1; i <= w.itemCount; ++i)
    if (w.items[i].taken == 0)
      MapDot(d, w, (w.items[i].x / kBlock) * s + 1, (w.items[i].y / kBlock) * s + 1, colours::Red);

  for (const TCreatureList& list : w.creatures)
    for (int32_t i = 1; i <= list.count; ++i)
      MapDot(d, w, s * list.slots[i].x / kBlock + 1, s * list.slots[i].y / kBlock + 1, colours::Yellow);

  if (showHero) MapDot(d, w, s * w.hero.x / kBlock + 1, s * w.hero.y / kBlock + 1, colours::Lime);

  const int32_t x1 = s * w.cameraX / kBlock, y1 = s * w.cameraY / kBlock;
  d.FrameRect({x1, y1, x1 + 13 * s, y1 + 10 * s}, colours::Lime);
}

void MapDot(TDrawList& d, const World& w, int32_t x, int32_t y, TColor16 colour) {
  d.FillRect({x, y, x + w.mapScale, y + w.mapScale}, colour);
}
