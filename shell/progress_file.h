// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How far the player got in each room list, kept between runs in the
// player's folder ("progress.txt", Windows-1257 like the room list, fields
// parted by tabs):
//
//   Pelnorat progress 1
//   furthest	30	Laiptai į niekur.MG	Pirmi žingsniai.MG
//
// that is the room number reached, that room's file name, and the list it
// belongs to (known by the file name of its first room). The file is written
// whole or not at all, under the lock of its folder, after reading it again.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "world/room_names.h"

struct TFurthestRoom {
  uint16_t number = 0;
  std::string name;  // the room's file name when it was reached
  bool operator==(const TFurthestRoom&) const = default;
};

using TProgress = std::map<std::string, TFurthestRoom>;  // by the list's key

// The key of a room list: the file name of its first room; empty for an
// empty list.
std::string RoomListKey(const TRoomNames& roomFiles, uint16_t roomCount);

std::string ProgressText(const TProgress& progress);
// The empty string, or what is wrong (then `progress` is left empty).
std::string ParseProgress(const std::string& bytes, TProgress& progress);

// Where a game may go on in the list as it is now: the room kept, found by
// its name when the list has moved it, otherwise by its number, but never
// past the list's last room; 0 when nothing is kept for the list, or the
// list is empty.
uint16_t ContinueRoom(const TProgress& progress, const TRoomNames& roomFiles, uint16_t roomCount);

struct TProgressLoad {
  TProgress progress;
  std::string problem;  // a broken file, for the player; it is then read as empty
};
TProgressLoad LoadProgress(const std::string& path);

// Keeps `room` for the list when it lies further than what the file holds.
// Returns the empty string, or why the file could not be written.
std::string KeepFurthestRoom(const std::string& path, const std::string& listKey, const TFurthestRoom& room);
