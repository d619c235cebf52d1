// The editor screen: opening it (the size asked), its tick, and the save
// question with the name box. The editor's rules are rooms/editor.cpp, its
// drawing view/editor_frame.cpp.
#include <algorithm>

#include "platform/dialogs.h"
#include "platform/text_file.h"
#include "rooms/editor.h"
#include "rooms/room_file.h"
#include "rooms/room_name.h"
#include "shell/main_form.h"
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
// in the room list yet. Returns the room file name, or an empty text when the
// player cancels the box (back to the editor: a cancelled box must neither
// save under its default name nor ask again for ever once that name is taken)
// or the program is being closed while the box is open.
std::string AskRoomFileName(const World& w) {
  for (;;) {
    const TDialogAnswer answer = InputBoxAnswer("Naujas failas", "Naujas pavadinimas:", "Wow");
    if (Application.Terminated() || answer.button != TDialogAnswer::Ok) return {};
    const std::string& name = answer.text;
    const std::string fault = RoomNameFault(name);
    if (!fault.empty()) {
      ErrorBox(fault);
      continue;
    }
    const std::string fileName = name + ".MG";
    if (!InRoomList(w, fileName)) return fileName;
  }
}

void SaveRoom(TMain& m) {
  if (m.world.roomCount == kMaxRoomFiles) {
    // A 65536th name would wrap the 16-bit count and write an empty list.
    ErrorBox("Kambarių sąrašas pilnas: naujo kambario įrašyti negalima.");
    return;
  }
  const std::string fileName = AskRoomFileName(m.world);
  if (fileName.empty()) return;
  // The writer raises the input/output error before the list is touched, so
  // a room that was not written never joins the list; the editor stays open.
  m.kurti_nauja_kambari(fileName);
  m.redaguoti(fileName);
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
  Walpaper.SetEnabled(false);
  DXTimer1.SetEnabled(true);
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

void TMain::kurti_nauja_kambari(const std::string& name) {
  WriteRoomFile(world, name);
  WalpaperAct(true);
}

void TMain::redaguoti(const std::string& name) { AddToRoomList(world, name); }
