// SPDX-License-Identifier: GPL-3.0-or-later
#include "rooms/editor.h"

#include "world/place.h"

namespace {

constexpr int32_t kCursorRight = (kViewColumns - 1) * kBlock;  // 720
constexpr int32_t kCursorBottom = (kViewRows - 1) * kBlock;    // 540
constexpr int32_t kFullList = 255;  // the 8-bit counts, and what a room file holds

TCreatureList* CreatureListOf(World& w, int32_t tool) {
  if (tool < toolFirstCreature || tool > toolLastCreature) return nullptr;
  return &w.Creatures(CreatureOfTool(tool));
}

template <typename T>
bool AnyAt(const T* entries, int32_t count, int32_t x, int32_t y) {
  for (int32_t i = 1; i <= count; ++i)
    if (entries[i].x == x && entries[i].y == y) return true;
  return false;
}

// A list holds at most 255 things. When the list the tool adds to is full and
// the place holds none of its own (whose clearing would make room), the tool
// is refused and the place is left as it was.
bool ToolHasRoom(World& w, int32_t tool, int32_t px, int32_t py) {
  if (const TCreatureList* list = CreatureListOf(w, tool))
    return list->count < kFullList || AnyAt(list->slots, list->count, px, py);
  if (tool == toolItem) return w.itemCount < kFullList || AnyAt(w.items, w.itemCount, px, py);
  return true;
}

void MoveCursor(World& w, const TTickInput& in) {
  if (in.up && w.cursorY > 0) w.cursorY -= kBlock;
  if (in.down && w.cursorY < kCursorBottom) w.cursorY += kBlock;
  if (in.left && w.cursorX > 0) w.cursorX -= kBlock;
  if (in.right && w.cursorX < kCursorRight) w.cursorX += kBlock;
}

// The view moves under the cursor, so the place stays where it is: the
// cursor keeps one block away from the view's edge until the view reaches
// the room's edge.
void Scroll(World& w) {
  const int32_t maxX = (w.roomWidth - kViewColumns) * kBlock;
  const int32_t maxY = (w.roomHeight - kViewRows) * kBlock;
  if (w.cursorX == 0 && w.cameraX > 0) w.cameraX -= kBlock, w.cursorX += kBlock;
  if (w.cursorX >= kCursorRight && w.cameraX < maxX) w.cameraX += kBlock, w.cursorX -= kBlock;
  if (w.cursorY == 0 && w.cameraY > 0) w.cameraY -= kBlock, w.cursorY += kBlock;
  if (w.cursorY >= kCursorBottom && w.cameraY < maxY) w.cameraY += kBlock, w.cursorY -= kBlock;
}

}  // namespace

void StartEditing(World& w) {
  w.cameraX = w.cameraY = 0;
  w.cursorX = w.cursorY = 0;
  for (TCreatureList& list : w.creatures) list.count = 0;
  w.itemCount = 0;
  w.hero.heroPlaced = 0;
}

void EmptyRoom(World& w, int32_t width, int32_t height) {
  w.roomWidth = uint8_t(width);
  w.roomHeight = uint8_t(height);
  for (int32_t c = 1; c <= width; ++c)
    for (int32_t r = 1; r <= height; ++r) {
      w.cells[c][r].solid = 0;
      w.cells[c][r].tile = -1;
      w.cells[c][r].occupied = 0;
    }
}

bool EditStep(World& w, const TTickInput& in) {
  MoveCursor(w, in);
  Scroll(w);
  if (in.fire) ApplyTool(w, w.cameraX + w.cursorX, w.cameraY + w.cursorY);
  return in.fire;
}

void ApplyTool(World& w, int32_t px, int32_t py) {
  const int32_t tool = w.tool;
  if (!ToolHasRoom(w, tool, px, py)) return;
  ClearCell(w, px, py);
  if (tool == toolHero) {
    w.hero.heroPlaced = 1;
    w.hero.x = px;
    w.hero.y = py;
  } else if (tool >= toolFirstBlock && tool <= toolLastBlock) {
    TCell& cell = w.CellAt(px, py);
    cell.solid = 1;
    cell.tile = tool - toolFirstBlock;
  } else if (TCreatureList* list = CreatureListOf(w, tool)) {
    ++list->count;
    list->slots[list->count].x = px;
    list->slots[list->count].y = py;
  } else if (tool == toolItem) {
    ++w.itemCount;
    w.items[w.itemCount].x = px;
    w.items[w.itemCount].y = py;
    w.items[w.itemCount].kind = 0;
  }
}

void NextTool(World& w) { w.tool = (w.tool + 1) % kToolCount; }

void PreviousTool(World& w) { w.tool = (w.tool + kToolCount - 1) % kToolCount; }

TClickedPlace PlaceAtScreen(const World& w, int32_t x, int32_t y) {
  TClickedPlace place;
  if (x < 0 || y < 0 || x >= kViewColumns * kBlock || y >= kViewRows * kBlock) return place;
  place.px = w.cameraX + x / kBlock * kBlock;
  place.py = w.cameraY + y / kBlock * kBlock;
  place.inField = place.px < w.roomWidth * kBlock && place.py < w.roomHeight * kBlock;
  return place;
}

bool UseAtScreen(World& w, int32_t x, int32_t y, bool clear) {
  const TClickedPlace place = PlaceAtScreen(w, x, y);
  if (!place.inField) return false;
  if (clear) ClearCell(w, place.px, place.py);
  else ApplyTool(w, place.px, place.py);
  return true;
}
