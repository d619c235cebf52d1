// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the rooms live on disk: the room files and the room list in
// Kambariai, read with bounds and saved as one transaction. Only file work is
// done here; every outcome comes back as a value with a message in the
// game's words, and the editor's boxes show it.
//
// A save holds a lock on the rooms folder, reads the list again from disk (so
// that another copy of the game or a hand edit never loses an entry), writes
// the room and the new list to temporary files, syncs them, writes a short
// journal naming the room, and then renames the two files one right after the
// other. If a step fails the renames are undone and nothing on disk has
// changed. A save cut off after the journal is finished at the next start
// (RecoverRoomStore); one cut off before it is forgotten, its temporary files
// removed.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rooms/room_file.h"

// The most bytes a room file or the room list may hold: far above the largest
// room (99 x 99 blocks and 255 things of each kind, some 40 KB) and the
// largest list (65535 names of at most 255 bytes, some 17 MB).
constexpr uint64_t kMaxRoomFileBytes = uint64_t(1) << 20;
constexpr uint64_t kMaxRoomListBytes = uint64_t(32) << 20;
// The longest name of a file the system takes; a save also writes the room
// to the name followed by ".tmp", so a room file name is at most 251 bytes.
constexpr size_t kMaxFileNameBytes = 255;

// The steps of a save, in their order.
enum class TSaveStep : uint8_t { Lock, ReadList, WriteRoom, WriteList, Commit, RenameRoom, RenameList };

// A test's way to make one step fail: called before each step, a non-zero
// errno makes that step fail as the system would have. An empty function
// (the default) lets every step run.
using TSaveFault = std::function<int(TSaveStep)>;
void SetSaveFault(TSaveFault fault);

struct TSaveRequest {
  std::string fileName;                 // the room file, ".MG" included, UTF-8
  std::optional<std::string> roomText;  // the room file's bytes; none: only the list changes
  bool addToList = true;
  bool overwriteUnlisted = false;  // the player agreed to replace an unlisted file of that name
};

struct TSaveResult {
  enum Outcome : uint8_t {
    Saved,
    NameListed,    // the list already holds the name
    FileUnlisted,  // a file of that name exists outside the list: ask first
    Failed,        // a step failed; nothing on disk changed
  };
  Outcome outcome = Failed;
  std::string message;             // for every outcome but Saved
  std::vector<std::string> names;  // Saved: the list as it now stands on disk
};

TSaveResult SaveRoomFiles(const TSaveRequest& request);

// Finishes or forgets a save that was cut off, and removes the temporary
// files the game leaves behind. Done at start, when no other copy of the game
// is saving (a copy that is saving keeps its files).
void RecoverRoomStore();

// The bytes of a room file or of the list, read without ever blocking: only a
// regular file at most maxBytes long. Throws EInOutError with a message in
// the game's words that names the file (cut to kShownNameChars).
std::vector<uint8_t> ReadRoomStoreFile(const std::string& fileName, uint64_t maxBytes);

// Reads the room file of a name from the list: only a plain file in
// Kambariai, at most kMaxRoomFileBytes long, opened without blocking; the
// messages show the name cut to a length a box can hold. Throws as
// ReadRoomBytes and ReadRoomStoreFile.
void ReadListedRoom(const std::string& fileName, TRoom& room);
// Reads a room file at any path (a room given on the command line, or a
// shipped room); messages name the path.
void ReadRoomFile(const std::string& path, TRoom& room);

// The folder of the room files and the path of a room file or the list.
std::string RoomPath(const std::string& fileName);

// Empty when a name read from the list can be opened as a room file inside
// Kambariai; otherwise the message saying why not.
std::string ListedNameFault(const std::string& fileName);

