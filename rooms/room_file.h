// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Room files and the room list as bytes: a room read from the bytes of its
// file and written back to them, the list's text read into names and written
// back. Nothing here touches the disk; rooms/room_store.h reads and writes
// the files.
//
// A room file is positional 8-bit text with CR LF line ends: a section line,
// the size line (W and H in 2 characters each), H grid rows of W cell entries
// of 3 characters ("t" and the tile right-aligned in 2, or "f" and two
// blanks), then the hero, the creatures kind by kind in the kinds' order
// (each kind's section line is its row in world/creature_kinds.h), and the
// collectibles, each section a line of its own followed by its count and
// entries of 4-character x and y fields. The room list holds one room file
// name per line and ends at the first empty line.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/world.h"

struct TRoomPoint {
  int32_t x, y;
};

struct TRoomItem {
  int32_t x, y;
  uint8_t kind;
};

// A room as a file holds it, read apart from the world so that a broken file
// never leaves a half-read room in play.
struct TRoom {
  uint8_t width = 0, height = 0;
  int32_t tiles[kMaxRoomWidth + 1][kMaxRoomHeight + 1];  // [column][row]; -1 no block
  TRoomPoint hero{};
  std::array<std::vector<TRoomPoint>, kCreatureKinds> creatures;  // one list a kind, in the kinds' order
  std::vector<TRoomItem> items;
};

// Reads the bytes of a room file, named `name` in messages. Throws
// EInOutError (a file cut short or holding a size or count out of range) or
// EConvertError (a field that is not a number), each naming the file.
void ReadRoomBytes(const std::vector<uint8_t>& bytes, const std::string& name, TRoom& room);
// Puts a room read by ReadRoomBytes into the world.
void ApplyRoom(World& w, const TRoom& room);
// The room file text of the room now in the world.
std::string RoomFileText(const World& w);

// The room list: names 1..count (at most 65535); ends at the first empty line.
// Names are UTF-8 in memory and Windows-1257 in the list file.
std::vector<std::string> ReadRoomList(const std::vector<uint8_t>& bytes);
// The list file's text of names[1..count], as roomFiles holds them.
std::string RoomListText(const std::string* names, int32_t count);

// Throws EInOutError when `name` cannot be the name of a room file: it must
// stay one file in the room folder and come back from the list unchanged.
void CheckRoomName(const std::string& name);
// Makes names the list in memory (roomFiles, roomCount).
void KeepRoomList(World& w, const std::vector<std::string>& names);
