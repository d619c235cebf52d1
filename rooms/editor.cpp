// The room editor: the player builds a room block by block, places the hero's
// start, creatures and collectibles, and saves it as a new room at the end of
// the room list. The editor works on the world model itself: cameraX/cameraY
// are the view's scroll, auxX/auxY the cursor's place on the screen and
// selection the current tool.
#include <algorithm>
#include <utility>

#include "creatures/creature_list.h"
#include "platform/dialogs.h"
#include "platform/draw.h"
#include "platform/text_file.h"
#include "rooms/room_file.h"
#include "rooms/room_name.h"
#include "rooms/room_store.h"
#include "shell/main_form.h"
#include "shell/screens.h"
#include "world/hero.h"

namespace {

constexpr int32_t kCursorRight = (kViewColumns - 1) * kBlock;  // 720
constexpr int32_t kCursorBottom = (kViewRows - 1) * kBlock;    // 540
constexpr int32_t kFullList = 255;  // the 8-bit counts, and what a room file holds

enum TTool : int32_t {
  toolHero = 0,
  toolFirstBlock = 1,  // tools 1..4 place tiles 0..3
  toolLastBlock = 4,
  toolCake = 5,
  toolFakeHero = 6,
  toolCup = 7,
  toolItem = 8,
  toolEraser = 9,
};

int32_t AskSize(const std::string& caption, const std::string& prompt, int32_t low, int32_t high) {
  // A text that is not a number raises the conversion error here, before the
  // grid is cleared or the editor opens: the title screen stays and shows it.
  const int32_t typed = StrToInt(InputBox(caption, prompt, "40"));
  return std::clamp(typed, low, high);
}

TCreatureList* CreatureListOf(int32_t tool) {
  switch (tool) {
    case toolCake: return &tortai;
    case toolFakeHero: return &kazkas;
    case toolCup: return &puodukai;
    default: return nullptr;
  }
}

template <typename T>
bool AnyAt(const T* entries, int32_t count, int32_t x, int32_t y) {
  for (int32_t i = 1; i <= count; ++i)
    if (entries[i].x == x && entries[i].y == y) return true;
  return false;
}

// Removes every entry of 1..count standing at exactly (x, y); the later
// entries move down and keep their order.
template <typename T>
void RemoveAt(T* entries, uint8_t& count, int32_t x, int32_t y) {
  int32_t kept = 0;
  for (int32_t i = 1; i <= count; ++i)
    if (entries[i].x != x || entries[i].y != y) entries[++kept] = entries[i];
  count = uint8_t(kept);
}

// A list holds at most 255 things. When the list the tool adds to is full and
// the place holds none of its own (whose clearing would make room), the tool
// is refused and the place is left as it was.
bool ToolHasRoom(const TMain& m, int32_t tool, int32_t px, int32_t py) {
  if (const TCreatureList* list = CreatureListOf(tool))
    return list->count < kFullList || AnyAt(list->slots, list->count, px, py);
  if (tool == toolItem) return m.itemCount < kFullList || AnyAt(m.items, m.itemCount, px, py);
  return true;
}

void ApplyTool(TMain& m, int32_t px, int32_t py) {
  const int32_t tool = m.selection;
  if (!ToolHasRoom(m, tool, px, py)) return;
  m.tikrink(px, py);
  if (tool == toolHero) {
    hero.heroPlaced = 1;
    hero.x = px;
    hero.y = py;
  } else if (tool >= toolFirstBlock && tool <= toolLastBlock) {
    TCell& cell = m.CellAt(px, py);
    cell.solid = 1;
    cell.tile = tool - toolFirstBlock;
  } else if (TCreatureList* list = CreatureListOf(tool)) {
    ++list->count;
    list->slots[list->count].x = px;
    list->slots[list->count].y = py;
  } else if (tool == toolItem) {
    ++m.itemCount;
    m.items[m.itemCount].x = px;
    m.items[m.itemCount].y = py;
    m.items[m.itemCount].kind = 0;
  }
}

void MoveCursor(TMain& m) {
  if (m.DXInput.Held(isUp) && m.auxY > 0) m.auxY -= kBlock;
  if (m.DXInput.Held(isDown) && m.auxY < kCursorBottom) m.auxY += kBlock;
  if (m.DXInput.Held(isLeft) && m.auxX > 0) m.auxX -= kBlock;
  if (m.DXInput.Held(isRight) && m.auxX < kCursorRight) m.auxX += kBlock;
}

// The view moves under the cursor, so the place stays where it is: the
// cursor keeps one block away from the view's edge until the view reaches
// the room's edge.
void Scroll(TMain& m) {
  const int32_t maxX = (roomWidth - kViewColumns) * kBlock;
  const int32_t maxY = (roomHeight - kViewRows) * kBlock;
  if (m.auxX == 0 && m.cameraX > 0) m.cameraX -= kBlock, m.auxX += kBlock;
  if (m.auxX >= kCursorRight && m.cameraX < maxX) m.cameraX += kBlock, m.auxX -= kBlock;
  if (m.auxY == 0 && m.cameraY > 0) m.cameraY -= kBlock, m.auxY += kBlock;
  if (m.auxY >= kCursorBottom && m.cameraY < maxY) m.cameraY += kBlock, m.auxY -= kBlock;
}

bool InRoomList(const TMain& m, const std::string& fileName) {
  for (int32_t i = 1; i <= m.roomCount; ++i)
    if (m.roomFiles[i] == fileName) return true;
  return false;
}

// The name box, asked until the name is one that can be written and is not
// in the room list yet (a taken name is said so). Returns the room file name,
// or an empty text when the player cancels the box (back to the editor: a
// cancelled box must neither save under its default name nor ask again for
// ever once that name is taken) or the program is being closed while the box
// is open.
std::string AskRoomFileName(const TMain& m) {
  for (;;) {
    const TDialogAnswer answer = InputBoxAnswer("Naujas failas", "Naujas pavadinimas:", "Wow");
    if (Application.Terminated() || answer.button != TDialogAnswer::Ok) return {};
    const std::string& name = answer.text;
    std::string fault = RoomNameFault(name);
    const std::string fileName = name + ".MG";
    if (fault.empty() && InRoomList(m, fileName))
      fault = "Kambarys „" + ShownName(fileName) + "“ jau yra sąraše. Įveskite kitą pavadinimą.";
    if (fault.empty()) return fileName;
    ErrorBox(fault);
  }
}

// One save under a name, with the question before an unlisted file of that
// name is replaced. True when the name box is to be asked again.
bool SaveUnder(TMain& m, const std::string& fileName) {
  TSaveRequest request;
  request.fileName = fileName;
  request.roomText = RoomFileText();
  TSaveResult result = SaveRoomFiles(request);
  if (result.outcome == TSaveResult::FileUnlisted) {
    if (QuestionBox(result.message) != TDialogAnswer::Yes) return true;
    request.overwriteUnlisted = true;
    result = SaveRoomFiles(request);
  }
  if (result.outcome == TSaveResult::Saved) {
    KeepRoomList(result.names);
    m.WalpaperAct(true);
    return false;
  }
  // A failed save keeps the room in the editor, so the player can mend the
  // cause (free some space) and save again.
  ErrorBox(result.message);
  return result.outcome == TSaveResult::NameListed;
}

void SaveRoom(TMain& m) {
  if (m.roomCount == 65535) {
    // A 65536th name would wrap the 16-bit count and write an empty list.
    ErrorBox("Kambarių sąrašas pilnas: naujo kambario įrašyti negalima.");
    return;
  }
  for (;;) {
    const std::string fileName = AskRoomFileName(m);
    if (fileName.empty() || !SaveUnder(m, fileName)) return;
  }
}

void AskToSave(TMain& m) {
  switch (MessageBox("Ar norite issaugoti?", "Save?")) {
    case TDialogAnswer::Yes:
      // A room without a hero start cannot be played: it is not saved, and
      // the editor goes on.
      if (hero.heroPlaced) SaveRoom(m);
      break;
    case TDialogAnswer::No: m.WalpaperAct(true); break;
    default: break;
  }
}

void DrawCursor(TMain& m) {
  TSurface& s = m.DXDraw.Surface;
  const int32_t tool = m.selection;
  if (tool == toolHero) DrawPicture(s, m.Zmogai, 0, m.auxX, m.auxY);
  else if (tool >= toolFirstBlock && tool <= toolLastBlock)
    DrawPicture(s, m.Siena, tool - toolFirstBlock, m.auxX, m.auxY);
  else if (tool == toolCake) DrawPicture(s, m.Zmogai, 13, m.auxX, m.auxY);
  else if (tool == toolFakeHero) DrawPicture(s, m.Zmogai, 27, m.auxX, m.auxY);
  else if (tool == toolCup) DrawPicture(s, m.Zmogai, 17, m.auxX, m.auxY);
  else if (tool == toolItem) DrawPicture(s, m.Rinkimui, 0, m.auxX, m.auxY);
  else if (tool == toolEraser) DrawPicture(s, m.Siena, 4, m.auxX, m.auxY);
}

void DrawEditor(TMain& m) {
  TSurface& s = m.DXDraw.Surface;
  m.DXDraw.Fill(colours::Black);
  const int32_t firstColumn = m.cameraX / kBlock + 1, firstRow = m.cameraY / kBlock + 1;
  for (int32_t i = 0; i < kViewColumns; ++i)
    for (int32_t j = 0; j < kViewRows; ++j) {
      const TCell& cell = m.cells[firstColumn + i][firstRow + j];
      if (cell.solid) DrawPicture(s, m.Siena, cell.tile, kBlock * i, kBlock * j);
    }
  if (hero.heroPlaced) DrawPicture(s, m.Zmogai, 0, hero.x - m.cameraX, hero.y - m.cameraY);
  const std::pair<const TCreatureList*, int32_t> creatures[] = {
      {&tortai, 13}, {&kazkas, 27}, {&puodukai, 17}};
  for (const auto& [list, picture] : creatures)
    for (int32_t i = 1; i <= list->count; ++i)
      DrawPicture(s, m.Zmogai, picture, list->slots[i].x - m.cameraX, list->slots[i].y - m.cameraY);
  for (int32_t i = 1; i <= m.itemCount; ++i)
    DrawPicture(s, m.Rinkimui, m.items[i].kind, m.items[i].x - m.cameraX, m.items[i].y - m.cameraY);
  DrawCursor(m);
  m.MAPAS(hero.heroPlaced != 0);
  m.DXDraw.Flip();
}

}  // namespace

void TMain::i_kurima() {
  cameraX = cameraY = 0;
  auxX = auxY = 0;
  tortai.count = kazkas.count = puodukai.count = 0;
  itemCount = 0;
  hero.heroPlaced = 0;
  const int32_t width = AskSize("Duomenys apie ekraną (12<x<100)", "Įveskite ekrano plotį (blokais)",
                                kMinRoomWidth, kMaxRoomWidth);
  const int32_t height = AskSize("Duomenys apie ekraną (9<y<100)", "Įveskite ekrano aukštį (blokais)",
                                 kMinRoomHeight, kMaxRoomHeight);
  roomWidth = uint8_t(width);
  roomHeight = uint8_t(height);
  for (int32_t c = 1; c <= width; ++c)
    for (int32_t r = 1; r <= height; ++r) {
      cells[c][r].solid = 0;
      cells[c][r].tile = -1;
      cells[c][r].occupied = 0;
    }
  StartScreen(TScreen::Editor);
}

void TMain::DXTimer1Timer() {
  LoopMusic();
  // The save question and the name box keep the message loop running; the
  // room behind them holds still until they are answered.
  if (DialogOpen()) return;
  DXInput.Update();
  MoveCursor(*this);
  Scroll(*this);
  if (DXInput.Held(isButton1)) ApplyTool(*this, cameraX + auxX, cameraY + auxY);
  if (DXInput.Held(isButton32)) {
    AskToSave(*this);
    return;
  }
  DrawEditor(*this);
}

// Clears a place: the block's solid flag (its tile stays), and the items,
// creatures and hero start found at exactly this position.
void TMain::tikrink(int32_t x, int32_t y) {
  CellAt(x, y).solid = 0;
  RemoveAt(items, itemCount, x, y);
  for (TCreatureList* list : {&tortai, &kazkas, &puodukai}) RemoveAt(list->slots, list->count, x, y);
  if (hero.heroPlaced && hero.x == x && hero.y == y) hero.heroPlaced = 0;
}
