#include "shell/start_room.h"

#include "shell/main_form.h"
#include "shell/screens.h"

namespace {

constexpr const char* kRoomExtension = ".MG";

std::string WithoutExtension(const std::string& fileName) {
  const std::string ext = kRoomExtension;
  if (fileName.size() >= ext.size() && fileName.compare(fileName.size() - ext.size(), ext.size(), ext) == 0)
    return fileName.substr(0, fileName.size() - ext.size());
  return fileName;
}

}  // namespace

uint16_t RoomNumberNamed(const TMain& m, const std::string& name) {
  if (name.empty()) return 0;
  for (uint16_t i = 1; i <= m.roomCount && i != 0; ++i)
    if (m.roomFiles[i] == name || m.roomFiles[i] == name + kRoomExtension) return i;
  return 0;
}

std::string NoSuchRoomMessage(const TMain& m, const std::string& name) {
  std::string text = "pelnorat: the room list has no room named \"" + name + "\".";
  if (m.roomCount == 0) return text + " The list is empty.\n";
  text += " Its rooms:";
  for (uint16_t i = 1; i <= m.roomCount && i != 0; ++i)
    text += (i == 1 ? " \"" : ", \"") + WithoutExtension(m.roomFiles[i]) + "\"";
  return text + ".\n";
}

void StartGameAtRoom(TMain& m, uint16_t number) {
  ChooseScreen(TScreen::Play);
  m.lives = startLives;
  // A room start reads the room after roomNumber.
  m.roomNumber = uint16_t(number - 1);
  m.i_zaidima();
}
