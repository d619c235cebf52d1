// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/entries.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/errors.h"
#include "platform/media_player.h"
#include "platform/picture_list.h"
#include "platform/sound_list.h"
#include "platform/text_file.h"
#include "rooms/room_file.h"

namespace fuzz {
namespace {

std::vector<uint8_t> Bytes(const uint8_t* data, size_t size) {
  return std::vector<uint8_t>(data, data + size);
}

// A promise of the reader that the game relies on; breaking it is a fault.
void Require(bool promise, const char* what) {
  if (promise) return;
  std::fprintf(stderr, "broken promise: %s\n", what);
  std::abort();
}

}  // namespace

// A refused file returns early, so only a room the reader accepted must keep the promises below.
void RoomFile(const uint8_t* data, size_t size) {
  // The room persists across calls, so each read writes into the room the previous input left
  // behind.
  static TRoom room;
  try {
    ReadRoomBytes(Bytes(data, size), "fuzz.MG", room);
  } catch (const EGameError&) {
    return;
  }
  Require(room.width >= kMinRoomWidth && room.width <= kMaxRoomWidth, "room width in range");
  Require(room.height >= kMinRoomHeight && room.height <= kMaxRoomHeight, "room height in range");
  // Creatures are addressed by uint8_t slot numbers, so no list may hold more than 255.
  for (const auto& list : room.creatures) Require(list.size() <= 255, "creature count fits its list");
  Require(room.items.size() <= 255, "item count fits the items");
}

void RoomList(const uint8_t* data, size_t size) {
  // No error is caught here, so any exception ReadRoomList raises leaves this entry.
  const std::vector<std::string> names = ReadRoomList(Bytes(data, size));
  Require(names.size() <= 65535, "room list within its capacity");
  for (const std::string& name : names) Require(!name.empty(), "no empty name in the list");
}

void PictureList(const uint8_t* data, size_t size) {
  TPictureList list;
  try {
    list.LoadFromBytes(Bytes(data, size), "fuzz.dxg");
  } catch (const EGameError&) {
    return;
  }
  for (int32_t i = 0; i < list.Count(); ++i)
    Require(size_t(list.Width(i)) * size_t(list.Height(i)) * 2 <= size, "pictures no larger than the file");
}

void SoundList(const uint8_t* data, size_t size) {
  TSoundList list;
  try {
    list.LoadFromBytes(Bytes(data, size), "fuzz.dxw");
  } catch (const EGameError&) {
    return;
  }
  for (int32_t i = 0; i < list.Count(); ++i)
    Require(list[i].samples.size() * 2 <= size, "sounds no larger than the file");
}

// The first bytes choose a sequence of reads; the rest is the file.
void TextFile(const uint8_t* data, size_t size) {
  // The first 8 bytes are the script of reads; a shorter input has no file to read.
  if (size < 8) return;
  TTextReader reader(Bytes(data + 8, size - 8), "fuzz.txt");
  try {
    for (int i = 0; i < 64 && !reader.Eof(); ++i) {
      // Read i takes byte i % 8 shifted right by 2 * ((i / 8) % 4): for i = 9 that is byte 1
      // shifted by 2. The low two bits choose the read, and the bits above give its count modulo
      // 5.
      const uint8_t op = data[i % 8] >> ((i / 8) % 4 * 2);
      switch (op & 3) {
        case 0: reader.Read(size_t(op >> 2) % 5); break;
        case 1: reader.ReadLine(); break;
        case 2: reader.SkipLine(); break;
        case 3: reader.ReadInt(size_t(op >> 2) % 5); break;
      }
      (void)reader.Eoln();
    }
  } catch (const EGameError&) {
  }
}

void Midi(const uint8_t* data, size_t size) {
  try {
    Require(MidiLengthMs(Bytes(data, size), "fuzz.mid") >= 0, "a track's length is not negative");
  } catch (const EGameError&) {
  }
}

TEntry EntryByName(const std::string& name) {
  if (name == "room_file") return RoomFile;
  if (name == "room_list") return RoomList;
  if (name == "picture_list") return PictureList;
  if (name == "sound_list") return SoundList;
  if (name == "text_file") return TextFile;
  if (name == "midi") return Midi;
  // An unknown name gives null.
  return nullptr;
}

}  // namespace fuzz
