// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/editor_screen.h"

#include <algorithm>
#include <memory>

#include "platform/app.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/text_file.h"
#include "rooms/editor.h"
#include "rooms/room_file.h"
#include "rooms/room_name.h"
#include "rooms/room_store.h"
#include "shell/editor_tools.h"
#include "shell/kept_settings.h"
#include "shell/form_parts.h"
#include "view/editor_frame.h"
#include "world/place.h"
#include "world/room_generator.h"
#include "world/room_start.h"

namespace {

int32_t AskSize(const std::string& caption, const std::string& prompt, int32_t low, int32_t high) {
  // A text that is not a number raises the conversion error here, before the
  // grid is cleared or the editor opens: the title screen stays and shows it.
  const int32_t typed = StrToInt(InputBox(caption, prompt, "40"));
  return std::clamp(typed, low, high);
}

bool InRoomList(const World& w, const std::string& fileName) {
  for (int32_t i = 1; i <= w.roomCount; ++i)
    if (w.roomFiles[i] == fileName) return true;
  return false;
}

// The name box, asked until the name is one that can be written and is not
// in the room list yet (a taken name is said so). Returns the room file name,
// or an empty text when the player cancels the box (back to the editor: a
// cancelled box must neither save under its default name nor ask again for
// ever once that name is taken) or the program is being closed while the box
// is open.
std::string AskRoomFileName(const World& w) {
  for (;;) {
    const TDialogAnswer answer = InputBoxAnswer(Tr("Naujas failas"), Tr("Naujas pavadinimas:"), "Wow");
    if (Application.Terminated() || answer.button != TDialogAnswer::Ok) return {};
    const std::string& name = answer.text;
    std::string fault = RoomNameFault(name);
    const std::string fileName = name + ".MG";
    if (fault.empty() && InRoomList(w, fileName))
      fault = Fill(Tr("Kambarys „{1}“ jau yra sąraše. Įveskite kitą pavadinimą."), {ShownName(fileName)});
    if (fault.empty()) return fileName;
    ErrorBox(fault);
  }
}

// One save under a new name, with the question before an unlisted file of
// that name is replaced.
enum class TSaveEnd : uint8_t { Saved, AskAgain, Stop };

TSaveEnd SaveUnder(TFormParts& m, const std::string& fileName, const std::string& roomText) {
  TSaveRequest request;
  request.fileName = fileName;
  request.roomText = roomText;
  TSaveResult result = SaveRoomFiles(request);
  if (result.outcome == TSaveResult::FileUnlisted) {
    // The name box was just confirmed with Enter: "Ne" is focused, so that a
    // second Enter out of habit keeps the file.
    if (QuestionBox(result.message, TDialogAnswer::No) != TDialogAnswer::Yes) return TSaveEnd::AskAgain;
    request.overwriteUnlisted = true;
    result = SaveRoomFiles(request);
  }
  if (result.outcome == TSaveResult::Saved) {
    KeepRoomList(m.world, result.names);
    WarnIfUnwinnable(m);
    return TSaveEnd::Saved;
  }
  // A failed save keeps the room in the editor, so the player can mend the
  // cause (free some space) and save again.
  ErrorBox(result.message);
  return result.outcome == TSaveResult::NameListed ? TSaveEnd::AskAgain : TSaveEnd::Stop;
}

// The name box and the save under the new name, until one is saved or the
// player gives up. True when the room was saved; the name joined the list.
bool SaveUnderNewName(TFormParts& m) {
  if (m.world.roomCount == kMaxRoomFiles) {
    // A 65536th name would wrap the 16-bit count and write an empty list.
    ErrorBox(Tr("Kambarių sąrašas pilnas: naujo kambario įrašyti negalima."));
    return false;
  }
  const std::string roomText = RoomFileText(m.world);
  const uint32_t edits = m.edit.edits;
  for (;;) {
    const std::string fileName = AskRoomFileName(m.world);
    if (fileName.empty()) return false;
    const TSaveEnd end = SaveUnder(m, fileName, roomText);
    if (end == TSaveEnd::Saved) {
      m.edit.fileName = fileName;
      KeepSavedText(m.edit, roomText, edits);
    }
    if (end != TSaveEnd::AskAgain) return end == TSaveEnd::Saved;
  }
}

void AskToSave(TFormParts& m, TScreenMoves& moves) {
  switch (MessageBox(Tr("Ar norite issaugoti?"), Tr("Save?"))) {
    case TDialogAnswer::Yes:
      // A room without a hero start cannot be played: it is not saved, and
      // the editor goes on.
      if (m.world.hero.heroPlaced && SaveUnderNewName(m)) moves.EndGame(true);
      break;
    case TDialogAnswer::No: moves.EndGame(true); break;
    default: break;
  }
}

// The room written over the listed file it came from; the list stays as it
// is. A failure says why and leaves the file as it was.
bool SaveOver(TFormParts& m) {
  TSaveRequest request;
  request.fileName = m.edit.fileName;
  request.roomText = RoomFileText(m.world);
  request.addToList = false;
  const uint32_t edits = m.edit.edits;
  const TSaveResult result = SaveRoomFiles(request);
  if (result.outcome != TSaveResult::Saved) {
    ErrorBox(result.message);
    return false;
  }
  KeepSavedText(m.edit, *request.roomText, edits);
  WarnIfUnwinnable(m);
  return true;
}

// S: a room opened from the list (or saved once) goes back under its own
// name, or under a new one; a new room asks its name. The editor stays open.
bool SaveHere(TFormParts& m) {
  if (!m.world.hero.heroPlaced) {
    ErrorBox(Tr("Kambario be herojaus įrašyti negalima: padėkite herojų."));
    return false;
  }
  if (m.edit.fileName.empty() || !InRoomList(m.world, m.edit.fileName)) return SaveUnderNewName(m);
  const std::string text = Fill(Tr("Įrašyti į „{1}“? (Ne: nauju pavadinimu)"), {ShownName(m.edit.fileName)});
  switch (MessageBox(text, Tr("Įrašyti"))) {
    case TDialogAnswer::Yes: return SaveOver(m);
    case TDialogAnswer::No: return SaveUnderNewName(m);
    default: return false;
  }
}

// Before the room is left for another: changes not saved are saved, dropped
// or kept by staying. True when the editor may go on to the other room.
bool MayLeaveRoom(TFormParts& m) {
  if (!UnsavedChanges(m.edit, m.world)) return true;
  switch (MessageBox(Tr("Ar norite issaugoti?"), Tr("Save?"))) {
    case TDialogAnswer::Yes: return SaveHere(m);
    case TDialogAnswer::No: return true;
    default: return false;
  }
}

// The name box shows and takes a room's name without ".MG"; a listed name
// made without it is taken as it stands.
std::string NameWithoutExtension(const std::string& fileName) {
  return fileName.ends_with(".MG") ? fileName.substr(0, fileName.size() - 3) : fileName;
}

// A listed room opened in place of the one edited (whose changes were seen to).
void OpenRoomFile(TFormParts& m, const std::string& fileName) {
  // The room is read apart from the world: a broken file leaves the room
  // being edited as it was.
  TRoom room;
  try {
    ReadListedRoom(fileName, room);
  } catch (const EGameError& e) {
    ErrorBox(e.what());
    return;
  }
  StartEditing(m.world);
  ApplyRoom(m.world, room);
  m.world.hero.heroPlaced = 1;
  m.edit.fileName = fileName;
  KeepSavedText(m.edit, RoomFileText(m.world), m.edit.edits);
}

// The room's name typed in a box: the way to a room when its name is known.
void OpenTypedRoom(TFormParts& m) {
  const std::string& shown = m.edit.fileName.empty() ? m.world.roomFiles[1] : m.edit.fileName;
  const TDialogAnswer answer =
      InputBoxAnswer(Tr("Atidaryti kambarį"), Tr("Kambario pavadinimas:"), NameWithoutExtension(shown));
  if (Application.Terminated() || answer.button != TDialogAnswer::Ok) return;
  const std::string fileName = InRoomList(m.world, answer.text) ? answer.text : answer.text + ".MG";
  if (!InRoomList(m.world, fileName)) {
    ErrorBox(Fill(Tr("Kambario „{1}“ sąraše nėra."), {ShownName(fileName)}));
    return;
  }
  OpenRoomFile(m, fileName);
}

// O: the room list shown over the editor, the room edited (or the first)
// marked, once changes that would be lost were seen to.
void ShowRoomList(TFormParts& m) {
  if (m.world.roomCount == 0) {
    ErrorBox(Tr("Kambarių sąrašas tuščias: atidaryti nėra ko."));
    return;
  }
  if (!MayLeaveRoom(m)) return;
  m.edit.choosing = true;
  m.edit.chosen = 1;
  for (int32_t i = 1; i <= m.world.roomCount; ++i)
    if (m.world.roomFiles[uint32_t(i)] == m.edit.fileName) m.edit.chosen = i;
}

// A key while the room list shows: the arrows choose, Enter (or the place
// key) opens, Esc leaves the room as it was, O asks the name in a box. Every
// key of the list is taken, so that the editor's next tick does not also move
// the cursor, place the tool or ask the leave question for it.
void ChooseRoomKey(TFormParts& m, uint16_t key) {
  m.inputDevice.TakePress(key);
  const int32_t last = m.world.roomCount;
  switch (key) {
    case vk::Up: m.edit.chosen = std::max(1, m.edit.chosen - 1); return;
    case vk::Down: m.edit.chosen = std::min(last, m.edit.chosen + 1); return;
    case vk::Home: m.edit.chosen = 1; return;
    case vk::End: m.edit.chosen = last; return;
    case vk::Return:
    case vk::Space:
      m.edit.choosing = false;
      if (m.edit.chosen >= 1 && m.edit.chosen <= last) OpenRoomFile(m, m.world.roomFiles[uint32_t(m.edit.chosen)]);
      return;
    case vk::Escape:
      m.edit.choosing = false;
      return;
    case vk::Letter('O'):
      m.edit.choosing = false;
      OpenTypedRoom(m);
      return;
    default: return;
  }
}

// A click on the view: the tool used in the block clicked, or (the right
// button) the block cleared. Nothing outside the room's field, on the status
// line, or while the room list shows.
void ClickOnView(TFormParts& m, int32_t x, int32_t y, bool clear) {
  if (m.edit.choosing || m.edit.beforeTry) return;
  if (!m.edit.statusHidden) {
    const int32_t top = EditorStatusTop(m.world);
    if (y >= top && y < top + kEditorStatusHeight) return;
  }
  if (UseAtScreen(m.world, x, y, clear)) CountEdit(m.edit);
}

// T: the room as it would be saved, played from its start with a new game's
// lives; the editor's world waits untouched until the try ends.
void TryRoom(TFormParts& m, TScreenMoves& moves) {
  if (!m.world.hero.heroPlaced) {
    ErrorBox(Tr("Kambario be herojaus išbandyti negalima: padėkite herojų."));
    return;
  }
  m.edit.beforeTry = std::make_unique<World>(m.world);
  moves.Choose(TScreen::Play);
  FreshWorld(m.world);
  m.world.lives = m.world.settings.startLives;
  moves.StartNextRoom();
}

}  // namespace

void TEditorScreen::Open() {
  TFormParts& m = parts_;
  moves_.Choose(TScreen::Editor);
  // A new session; the grid and the status line stay as the player left them.
  const bool grid = m.edit.grid, statusHidden = m.edit.statusHidden;
  m.edit = {};
  m.edit.grid = grid;
  m.edit.statusHidden = statusHidden;
  m.world.mapScale = 0;
  m.world.tool = 0;
  if (QuestionBox(Tr("Ar kambarį daryti random?")) == TDialogAnswer::Yes) {
    RandomRoom(m.world);
    moves_.Start(TScreen::Editor);
    return;
  }
  NewRoom();
}

void TEditorScreen::NewRoom() {
  World& world = parts_.world;
  StartEditing(world);
  const int32_t width = AskSize(Tr("Duomenys apie ekraną (12<x<100)"), Tr("Įveskite ekrano plotį (blokais)"),
                                kMinRoomWidth, kMaxRoomWidth);
  const int32_t height = AskSize(Tr("Duomenys apie ekraną (9<y<100)"), Tr("Įveskite ekrano aukštį (blokais)"),
                                 kMinRoomHeight, kMaxRoomHeight);
  EmptyRoom(world, width, height);
  // An empty room has nothing to lose.
  KeepSavedText(parts_.edit, RoomFileText(world), parts_.edit.edits);
  moves_.Start(TScreen::Editor);
}

void TEditorScreen::Tick() {
  TFormParts& m = parts_;
  m.LoopMusic();
  // The save question and the name box keep the message loop running; the
  // room behind them holds still until they are answered.
  if (DialogOpen()) return;
  if (m.edit.beforeTry) ReturnFromTry();
  m.inputDevice.Update();
  // While the room list shows, the room holds still: its keys are the list's.
  if (!m.edit.choosing) {
    if (EditStep(m.world, TickInputOf(m.inputDevice))) CountEdit(m.edit);
    if (m.inputDevice.Held(isButton32)) {
      AskToSave(m, moves_);
      return;
    }
  }
  TDrawList& frame = m.display.StartFrame();
  DrawEditorFrame(frame, m.Pictures(), m.world, m.edit.grid);
  if (!m.edit.statusHidden) DrawEditorStatus(frame, m.Pictures(), m.world, UnsavedChanges(m.edit, m.world));
  if (m.edit.choosing) DrawRoomChoice(frame, m.world, m.edit.chosen);
  m.display.FlipFrame();
}

// A room saved without the list: it replaces a file of that name. The write
// is whole or not at all, and a failure leaves the editor open.
void TEditorScreen::SaveRoomAs(const std::string& name) {
  CheckRoomName(name);
  TSaveRequest request;
  request.fileName = name;
  request.roomText = RoomFileText(parts_.world);
  request.addToList = false;
  const TSaveResult result = SaveRoomFiles(request);
  if (result.outcome != TSaveResult::Saved) throw EInOutError(result.message);
  moves_.EndGame(true);
}

// The name joins the list on disk, read again there so that nothing another
// copy of the game added is lost, and only then the list in memory.
void TEditorScreen::AddToRoomList(const std::string& name) {
  World& world = parts_.world;
  CheckRoomName(name);
  if (world.roomCount >= kMaxRoomFiles) throw EInOutError(Tr("Kambarių sąrašas pilnas: jame jau 65535 kambariai."));
  TSaveRequest request;
  request.fileName = name;
  const TSaveResult result = SaveRoomFiles(request);
  if (result.outcome != TSaveResult::Saved) throw EInOutError(result.message);
  KeepRoomList(world, result.names);
}

bool TEditorScreen::Key(uint16_t key) {
  TFormParts& m = parts_;
  if (m.edit.beforeTry) ReturnFromTry();
  if (m.edit.choosing) {
    ChooseRoomKey(m, key);
    return true;
  }
  switch (key) {
    case vk::Letter('G'):
      m.edit.grid = !m.edit.grid;
      KeepSettings(m);
      return true;
    case vk::Letter('H'): m.edit.statusHidden = !m.edit.statusHidden; return true;
    case vk::Letter('O'): ShowRoomList(m); return true;
    case vk::Letter('S'): SaveHere(m); return true;
    case vk::Letter('T'): TryRoom(m, moves_); return true;
    case vk::Letter('K'): CheckEditedRoom(m); return true;
    case vk::Letter('L'): ShowAWay(m, moves_); return true;
    default: break;
  }
  // Enter or the backquote key steps to the next tool; with Shift (a
  // gamepad's left shoulder holds it) to the one before.
  if (key == vk::Return || key == vk::Backquote) {
    if (Platform && Platform->KeyHeld(vk::Shift)) PreviousTool(m.world);
    else NextTool(m.world);
  }
  return false;
}

// The pointer, hidden in the editor, shows once the mouse moves: the mouse
// has a use here.
void TEditorScreen::MouseMove(int32_t x, int32_t y) {
  (void)x, (void)y;
  parts_.SetPointer(TPointer::Hand);
}

void TEditorScreen::MouseDown(int32_t x, int32_t y) { ClickOnView(parts_, x, y, false); }

void TEditorScreen::MouseRightDown(int32_t x, int32_t y) { ClickOnView(parts_, x, y, true); }

bool TEditorScreen::CloseQuery() {
  TFormParts& m = parts_;
  if (!UnsavedChanges(m.edit, m.edit.beforeTry ? *m.edit.beforeTry : m.world)) return true;
  if (m.edit.beforeTry) ReturnFromTry();
  return MayLeaveRoom(m);
}

void TEditorScreen::ReturnFromTry() {
  TFormParts& m = parts_;
  const TSettings settings = m.world.settings;
  m.world = std::move(*m.edit.beforeTry);
  m.edit.beforeTry.reset();
  m.edit.shownRun.clear();
  m.world.settings = settings;
}
