// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/editor_frame.h"

#include <algorithm>

#include "asset_names.h"
#include "platform/messages.h"
#include "rooms/editor.h"
#include "rooms/room_name.h"
#include "view/map_view.h"

namespace {

// The picture that shows a tool: on the cursor and on the status line.
struct TToolPicture {
  const TPictureList* list = nullptr;
  int32_t index = 0;
};

TToolPicture ToolPicture(const TPictures& p, int32_t tool) {
  if (tool == toolHero) return {&p.Figures, Figures::HeroRight1};
  if (tool >= toolFirstBlock && tool <= toolLastBlock) return {&p.Blocks, tool - toolFirstBlock};
  if (tool >= toolFirstCreature && tool <= toolLastCreature)
    return {&p.Figures, KindRow(CreatureOfTool(tool)).editorPicture};
  if (tool == toolItem) return {&p.ItemPictures, ItemPictures::Mug};
  if (tool == toolEraser) return {&p.Blocks, Blocks::Eraser};
  return {};
}

void DrawCursor(TDrawList& d, const TPictures& p, const World& w) {
  const TToolPicture shown = ToolPicture(p, w.tool);
  if (shown.list) d.Picture(*shown.list, shown.index, w.cursorX, w.cursorY);
}

// The status line's look: a dark band with light text, the unsaved mark in yellow.
constexpr TColor16 kStatusBand = Rgb(24, 24, 40);
constexpr TColor16 kStatusEdge = Rgb(90, 90, 120);
constexpr int32_t kStatusTextSize = 11;
constexpr int32_t kStatusIcon = kEditorStatusHeight - 4;

// The room list's look and how many names it shows at once.
constexpr int32_t kChoiceRows = 16, kChoiceRowHeight = 24;
constexpr int32_t kChoiceLeft = 110, kChoiceRight = 670, kChoiceTop = 70;

// The lines lie on the first pixel column and row of each block but the
// view's first, so every block keeps its place and the cursor is drawn over
// them.
void DrawGrid(TDrawList& d) {
  const int32_t width = kViewColumns * kBlock, height = kViewRows * kBlock;
  for (int32_t i = 1; i < kViewColumns; ++i) d.FillRect({kBlock * i, 0, kBlock * i + 1, height}, kGridColour);
  for (int32_t j = 1; j < kViewRows; ++j) d.FillRect({0, kBlock * j, width, kBlock * j + 1}, kGridColour);
}

}  // namespace

std::string ToolName(int32_t tool) {
  // The names the info screen gives the things; each text whole, so that the
  // catalogues find it.
  static_assert(toolLastBlock - toolFirstBlock == 3 && kCreatureKinds == 3,
                "a new block or kind of creature needs its tool's name here");
  if (tool == toolHero) return Tr("DROMAS");
  if (tool == toolFirstBlock) return Tr("Siena iš žalio metalo");
  if (tool == toolFirstBlock + 1) return Tr("Siena su varvekliais");
  if (tool == toolFirstBlock + 2) return Tr("Siena iš plytų");
  if (tool == toolLastBlock) return Tr("Kopėčios");
  if (tool >= toolFirstCreature && tool <= toolLastCreature) {
    switch (CreatureOfTool(tool)) {
      case TCreatureKind::Cake: return Tr("Tortas");
      case TCreatureKind::FakeHero: return Tr("DROMAS apsimetelis");
      case TCreatureKind::Cup: return Tr("Puodukas");
      default: return "";
    }
  }
  if (tool == toolItem) return Tr("Bokalas");
  if (tool == toolEraser) return Tr("Trintukas");
  return "";
}

int32_t EditorStatusTop(const World& w) {
  // On the view's last row the cursor would lie under the band: it goes up.
  return w.cursorY >= (kViewRows - 1) * kBlock ? 0 : kViewRows * kBlock - kEditorStatusHeight;
}

void DrawEditorStatus(TDrawList& d, const TPictures& p, const World& w, bool unsaved) {
  const int32_t top = EditorStatusTop(w), width = kViewColumns * kBlock;
  d.FillRect({0, top, width, top + kEditorStatusHeight}, kStatusBand);
  const int32_t edge = top == 0 ? top + kEditorStatusHeight - 1 : top;
  d.FillRect({0, edge, width, edge + 1}, kStatusEdge);
  const TToolPicture shown = ToolPicture(p, w.tool);
  if (shown.list) d.Rotated(*shown.list, shown.index, 4, top + 2, kStatusIcon, kStatusIcon, 0, 0, 0);
  const int32_t textY = top + 4;
  d.Text(30, textY, ToolName(w.tool), kStatusTextSize, colours::White);
  const int32_t column = (w.cameraX + w.cursorX) / kBlock + 1, row = (w.cameraY + w.cursorY) / kBlock + 1;
  d.Text(250, textY, Fill(Tr("Langelis {1}, {2}"), {std::to_string(column), std::to_string(row)}), kStatusTextSize,
         colours::Silver);
  d.Text(420, textY, Fill(Tr("Kambarys {1} × {2}"), {std::to_string(w.roomWidth), std::to_string(w.roomHeight)}),
         kStatusTextSize, colours::Silver);
  if (unsaved) d.Text(600, textY, Tr("Neįrašyta"), kStatusTextSize, colours::Yellow);
  else d.Text(600, textY, Tr("Įrašyta"), kStatusTextSize, colours::Silver);
}

int32_t FirstShownChoice(int32_t roomCount, int32_t chosen) {
  const int32_t first = chosen - kChoiceRows / 2;
  return std::max(1, std::min(first, roomCount - kChoiceRows + 1));
}

void DrawRoomChoice(TDrawList& d, const World& w, int32_t chosen) {
  // The box fits the names it shows.
  const int32_t rows = std::min(int32_t(w.roomCount), kChoiceRows);
  const TRect box{kChoiceLeft, kChoiceTop, kChoiceRight, kChoiceTop + 46 + rows * kChoiceRowHeight + 40};
  d.Rectangle(box, colours::Silver, kStatusBand);
  d.Text(box.left + 16, box.top + 10, Tr("Atidaryti kambarį"), 15, colours::White);
  const int32_t first = FirstShownChoice(w.roomCount, chosen);
  const int32_t listTop = box.top + 46;
  for (int32_t i = first; i <= w.roomCount && i < first + kChoiceRows; ++i) {
    const int32_t y = listTop + (i - first) * kChoiceRowHeight;
    if (i == chosen) d.FillRect({box.left + 8, y, box.right - 8, y + kChoiceRowHeight}, kStatusEdge);
    std::string name = w.roomFiles[uint32_t(i)];
    if (name.ends_with(".MG")) name.resize(name.size() - 3);
    d.Text(box.left + 16, y + 3, ShownName(name), 12, i == chosen ? colours::Yellow : colours::White);
  }
  d.Text(box.left + 16, box.bottom - 28, Tr("↑↓ – pasirinkti, Enter – atidaryti, Esc – atšaukti, O – įvesti pavadinimą"),
         10, colours::Silver);
}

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
