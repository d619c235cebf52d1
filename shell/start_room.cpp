// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/start_room.h"

#include "shell/main_form.h"

namespace {

constexpr const char* kRoomExtension = ".MG";

// Strips ".MG" only when the name ends in it with those exact letters, so "HALL.MG" gives "HALL"
// while "hall.mg" stays whole.
std::string WithoutExtension(const std::string& fileName) {
  const std::string ext = kRoomExtension;
  if (fileName.size() >= ext.size() && fileName.compare(fileName.size() - ext.size(), ext.size(), ext) == 0)
    return fileName.substr(0, fileName.size() - ext.size());
  return fileName;
}

}  // namespace

uint16_t RoomNumberNamed(const World& w, const std::string& name) {
  if (name.empty()) return 0;
  // Rooms count from 1; the i != 0 test ends the loop if roomCount is 65535, where ++i wraps to 0.
  for (uint16_t i = 1; i <= w.roomCount && i != 0; ++i)
    if (w.roomFiles[i] == name || w.roomFiles[i] == name + kRoomExtension) return i;
  return 0;
}

std::string NoSuchRoomMessage(const World& w, const std::string& name) {
  std::string text = "pelnorat: the room list has no room named \"" + name + "\".";
  if (w.roomCount == 0) return text + " The list is empty.\n";
  text += " Its rooms:";
  // The first name opens with a space and the rest with a comma, giving: Its rooms: "A", "B".
  for (uint16_t i = 1; i <= w.roomCount && i != 0; ++i)
    text += (i == 1 ? " \"" : ", \"") + WithoutExtension(w.roomFiles[i]) + "\"";
  return text + ".\n";
}

// For number 3 roomNumber becomes 2, so StartNextRoom reads room 3.
void StartGameAtRoom(TMain& m, uint16_t number) {
  m.Choose(TScreen::Play);
  m.world.lives = m.world.settings.startLives;
  // A room start reads the room after roomNumber.
  m.world.roomNumber = uint16_t(number - 1);
  m.StartNextRoom();
}
