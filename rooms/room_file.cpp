#include "rooms/room_file.h"

#include "platform/errors.h"
#include "shell/main_form.h"

void ReadRoomFile(const std::string& path, TRoom&) { throw EInOutError("Cannot read " + path); }
void ReadRoomBytes(const std::vector<uint8_t>&, const std::string& name, TRoom&) { throw EInOutError("Cannot read " + name); }
void ApplyRoom(const TRoom&) {}
std::string RoomFileText() { return {}; }
std::vector<std::string> ReadRoomList(const std::vector<uint8_t>&) { return {}; }
std::string RoomListText(const std::string*, int32_t) { return {}; }
std::string RoomPath(const std::string& fileName) { return fileName; }
void TMain::kurti_nauja_kambari(const std::string&) {}
void TMain::redaguoti(const std::string&) {}
