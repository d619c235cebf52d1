// The editor screen: opening it (the size asked), its tick, and the save
// question with the name box. The editor's rules are rooms/editor.cpp, its
// drawing view/editor_frame.cpp.
#include <algorithm>

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/text_file.h"
#include "rooms/editor.h"
#include "rooms/room_file.h"
#include "rooms/room_name.h"
#include "rooms/room_store.h"
#include "shell/main_form.h"
#include "shell/screens.h"
#include "view/editor_frame.h"
#include "world/place.h"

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
    const TDialogAnswer answer = InputBoxAnswer("Naujas failas", "Naujas pavadinimas:", "Wow");
    if (Application.Terminated() || answer.button != TDialogAnswer::Ok) return {};
    const std::string& name = answer.text;
    std::string fault = RoomNameFault(name);
    const std::string fileName = name + ".MG";
    if (fault.empty() && InRoomList(w, fileName))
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
  request.roomText = RoomFileText(m.world);
  TSaveResult result = SaveRoomFiles(request);
  if (result.outcome == TSaveResult::FileUnlisted) {
    if (QuestionBox(result.message) != TDialogAnswer::Yes) return true;
    request.overwriteUnlisted = true;
    result = SaveRoomFiles(request);
  }
  if (result.outcome == TSaveResult::Saved) {
    KeepRoomList(m.world, result.names);
    m.WalpaperAct(true);
    return false;
  }
  // A failed save keeps the room in the editor, so the player can mend the
  // cause (free some space) and save again.
  ErrorBox(result.message);
  return result.outcome == TSaveResult::NameListed;
}

void SaveRoom(TMain& m) {
  if (m.world.roomCount == kMaxRoomFiles) {
    // A 65536th name would wrap the 16-bit count and write an empty list.
    ErrorBox("Kambarių sąrašas pilnas: naujo kambario įrašyti negalima.");
    return;
  }
  for (;;) {
    const std::string fileName = AskRoomFileName(m.world);
    if (fileName.empty() || !SaveUnder(m, fileName)) return;
  }
}

void AskToSave(TMain& m) {
  switch (MessageBox("Ar norite issaugoti?", "Save?")) {
    case TDialogAnswer::Yes:
      // A room without a hero start cannot be played: it is not saved, and
      // the editor goes on.
      if (m.world.hero.heroPlaced) SaveRoom(m);
      break;
    case TDialogAnswer::No: m.WalpaperAct(true); break;
    default: break;
  }
}

}  // namespace

void TMain::i_kurima() {
  StartEditing(world);
  const int32_t width = AskSize("Duomenys apie ekraną (12<x<100)", "Įveskite ekrano plotį (blokais)",
                                kMinRoomWidth, kMaxRoomWidth);
  const int32_t height = AskSize("Duomenys apie ekraną (9<y<100)", "Įveskite ekrano aukštį (blokais)",
                                 kMinRoomHeight, kMaxRoomHeight);
  EmptyRoom(world, width, height);
  StartScreen(TScreen::Editor);
}

void TMain::DXTimer1Timer() {
  LoopMusic();
  // The save question and the name box keep the message loop running; the
  // room behind them holds still until they are answered.
  if (DialogOpen()) return;
  DXInput.Update();
  EditStep(world, DXInput);
  if (DXInput.Held(isButton32)) {
    AskToSave(*this);
    return;
  }
  DrawEditorFrame(DXDraw.Surface, Pictures(), world);
  DXDraw.Flip();
}

void TMain::tikrink(int32_t x, int32_t y) { ::tikrink(world, x, y); }

bool TMain::ar_jau_yra_kas(int32_t x, int32_t y) { return ::ar_jau_yra_kas(world, x, y); }

// A room saved without the list: it replaces a file of that name. The write
// is whole or not at all, and a failure leaves the editor open.
void TMain::kurti_nauja_kambari(const std::string& name) {
  CheckRoomName(name);
  TSaveRequest request;
  request.fileName = name;
  request.roomText = RoomFileText(world);
  request.addToList = false;
  const TSaveResult result = SaveRoomFiles(request);
  if (result.outcome != TSaveResult::Saved) throw EInOutError(result.message);
  WalpaperAct(true);
}

// The name joins the list on disk, read again there so that nothing another
// copy of the game added is lost, and only then the list in memory.
void TMain::redaguoti(const std::string& name) {
  CheckRoomName(name);
  if (world.roomCount >= kMaxRoomFiles) throw EInOutError("Kambarių sąrašas pilnas: jame jau 65535 kambariai.");
  TSaveRequest request;
  request.fileName = name;
  const TSaveResult result = SaveRoomFiles(request);
  if (result.outcome != TSaveResult::Saved) throw EInOutError(result.message);
  KeepRoomList(world, result.names);
}
