#include "view/editor_frame.h"

#include "asset_names.h"
#include "rooms/editor.h"
#include "view/map_view.h"

namespace {

void DrawCursor(TDrawList& d, const TPictures& p, const World& w) {
  const int32_t tool = w.tool;
  if (tool == toolHero) d.Picture(p.Figures, Figures::HeroRight1, w.cursorX, w.cursorY);
  else if (tool >= toolFirstBlock && tool <= toolLastBlock)
    d.Picture(p.Blocks, tool - toolFirstBlock, w.cursorX, w.cursorY);
  else if (tool >= toolFirstCreature && tool <= toolLastCreature)
    d.Picture(p.Figures, KindRow(CreatureOfTool(tool)).editorPicture, w.cursorX, w.cursorY);
  else if (tool == toolItem) d.Picture(p.ItemPictures, ItemPictures::Mug, w.cursorX, w.cursorY);
  else if (tool == toolEraser) d.Picture(p.Blocks, Blocks::Eraser, w.cursorX, w.cursorY);
}

// The lines lie on the first pixel column and row of each block but the
// view's first, so every block keeps its place and the cursor is drawn over
// them.
void DrawGrid(TDrawList& d) {
  const int32_t width = kViewColumns * kBlock, height = kViewRows * kBlock;
  for (int32_t i = 1; i < kViewColumns; ++i) d.FillRect({kBlock * i, 0, kBlock * i + 1, height}, kGridColour);
  for (int32_t j = 1; j < kViewRows; ++j) d.FillRect({0, kBlock * j, width, kBlock * j + 1}, kGridColour);
}

}  // namespace

void DrawEditorFrame(TDrawList& d, const TPictures& p, const World& w, bool grid) {
  d.Fill(colours::Black);
  const int32_t firstColumn = w.cameraX / kBlock + 1, firstRow = w.cameraY / kBlock + 1;
  for (int32_t i = 0; i < kViewColumns; ++i)
    for (int32_t j = 0; j < kViewRows; ++j) {
      const TCell& cell = w.cells[firstColumn + i][firstRow + j];
      if (cell.solid) d.Picture(p.Blocks, cell.tile, kBlock * i, kBlock * j);
    }
  if (w.hero.heroPlaced) d.Picture(p.Figures, Figures::HeroRight1, w.hero.x - w.cameraX, w.hero.y - w.cameraY);
  // The editor shows each kind of creature in one picture.
  for (const TCreatureList& list : w.creatures)
    for (int32_t i = 1; i <= list.count; ++i)
      d.Picture(p.Figures, KindRow(list.kind).editorPicture, list.slots[i].x - w.cameraX, list.slots[i].y - w.cameraY);
  for (int32_t i = 1; i <= w.itemCount; ++i)
    d.Picture(p.ItemPictures, w.items[i].kind, w.items[i].x - w.cameraX, w.items[i].y - w.cameraY);
  if (grid) DrawGrid(d);
  DrawCursor(d, p, w);
  DrawMap(d, w, w.hero.heroPlaced != 0);
}
