#include "platform/errors.h"
#include "platform/random.h"
#include "rooms/room_file.h"
#include "shell/main_form.h"
#include "shell/screens.h"
#include "weapons/charges.h"
#include "weapons/cork.h"
#include "weapons/nets.h"

namespace {

// The state every room starts from, whichever way it was reached.
void ResetRoomState(TMain& m) {
  m.kills = 0;
  netsEarned = 0;
  m.paused = 0;
  m.selection = 0;  // the bomb
  m.collected = 0;
  Bombs.count = 0;
  SuperWeapons.count = 0;
  Dynamites.count = 0;
  Nets.count = 0;
  Cork.active = 0;
  m.mapScale = 0;
}

void ChooseBackground(TMain& m) {
  if (m.fonai.Count() < 1) {
    backgroundIndex = -1;
    return;
  }
  backgroundIndex = Random(m.fonai.Count());
  m.auxX = 780 / m.fonai.Width(backgroundIndex);
  m.auxY = 600 / m.fonai.Height(backgroundIndex);
}

}  // namespace

// Starts the next room of the list: from the title menu, after a completed
// room, or again after a death (the death stepped roomNumber back first).
void TMain::i_zaidima() {
  Randomize();
  ResetRoomState(*this);
  if (randomRooms == 1) random_ka(true);
  ChooseBackground(*this);
  if (roomCount == 0 || randomRooms == 1) return;

  ++roomNumber;
  if (roomNumber > roomCount) {
    roomNumber = 0;
    titleScreen = 2;  // every room of the list is done
    WalpaperAct(true);
    return;
  }

  // The room is read apart from the world and only a whole, sound room is put
  // into play. A broken one never starts: the player is back on the title menu
  // (with its pointer and music) and sees the error, and no game tick runs on
  // a half-read world.
  TRoom room;
  try {
    ReadListedRoom(roomFiles[roomNumber], room);
  } catch (const EGameError&) {
    WalpaperAct(true);  // also puts roomNumber back to 0, so the next game starts at room 1
    throw;
  }
  ApplyRoom(room);
  StartScreen(TScreen::Play);
}
