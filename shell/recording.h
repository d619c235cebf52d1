// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A recorded game as a text file: what a game needs to be played again tick
// for tick. The first line is "Pelnorat recording", the second the format and
// the release of the game that recorded it; then the settings, the lives and room the game started
// with, the room list with a hash of each room file's bytes, and the game
// itself in order: every seed drawn, every key handled in play, every answer
// to the quit question, and the input states of each play tick (runs of equal
// ticks with no key between them share one line). The last line is the state
// the game ended in, so that a replay can tell it reached the same end.
//
//   Pelnorat recording
//   version 1 0.3.0
//   settings startLives 10 respawnPerKill 1 corkAllowed 1 randomRooms 0 showBackground 1 musicOn 1 difficulty 1
//   start lives 10 room 0
//   rooms 2
//   room 9f0c2a1b33d4e5f6 Pirmi žingsniai.MG      (hash "-": no such file)
//   room 0123456789abcdef Tortų virtuvė.MG
//   seed 1040
//   tick 0 36                                     (states as hex bits, ticks)
//   key 80
//   answer no
//   tick 8 12
//   end room 1 lives 10 kills 0 hero 120,240 items 2/7 ... state 5e1d...
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "world/world.h"

// The format of a recording is more than the shape of its lines: it stands
// for the rules a recorded game was played by. Its number goes up when the
// file changes shape or when a change of the rules would play a recorded
// game differently. Any release of the game plays a recording of a format
// it marks as played, whichever release made it; a recording of any other
// format is refused with a message naming the file's format and the ones
// this game reads.
constexpr int32_t kRecordingFormat = 1;  // the format this game writes

struct TRecordingFormat {
  int32_t number;
  // This game plays a recording of the format as the release that made it
  // did. A format whose games the rules now play differently stays in the
  // table, not played, so that its refusal can say so.
  bool played;
};

// Every format there has been, oldest first; the last is kRecordingFormat.
//   1  the first format; every release so far plays it
inline constexpr TRecordingFormat kRecordingFormats[] = {{1, true}};

// Empty when a recording of `format`, made by `release`, is played by a game
// that has the table `formats`; otherwise why not: the file's format and
// release, and the formats the game reads. `thisRelease`, when not empty,
// names the game's own release in the message.
std::string RecordingFormatFault(uint64_t format, const std::string& release,
                                 std::span<const TRecordingFormat> formats, const std::string& thisRelease = "");

struct TRecordedRoom {
  std::string hash;  // "-" when the file was missing
  std::string name;
  bool operator==(const TRecordedRoom&) const = default;
};

struct TRecord {
  enum Kind : uint8_t { Seed, Tick, Key, Answer };
  Kind kind = Tick;
  uint64_t value = 0;  // the seed, the tick's states, the key's code, 1 for a Yes
  uint32_t count = 1;  // ticks with these states
  bool operator==(const TRecord&) const = default;
};

struct TRecording {
  int32_t format = kRecordingFormat;
  std::string version;  // the release of the game that recorded it
  TSettings settings;
  uint8_t lives = 0;
  uint16_t roomNumber = 0;  // before the first room starts
  std::vector<TRecordedRoom> rooms;
  std::vector<TRecord> records;
  std::string endState;  // empty while the game goes on
  // A recording loaded from a file holds no records: a replay reads them
  // from this file as it plays them, so that however long the game was only
  // a line of it is in memory.
  std::string file;

  // A record appended; a tick with the same states as the last record joins it.
  void Add(TRecord record);
};

std::string RecordingText(const TRecording& recording);

// What became of reading or checking a recording: an empty message when it
// can be played, otherwise why not, naming the file.
struct TRecordingCheck {
  TRecording recording;
  std::string message;
  uint64_t records = 0;
};

// The recording in `text`, read from the file `fileName` (named in messages).
TRecordingCheck ParseRecording(const std::string& text, const std::string& fileName);

// A recording read as a stream: the head (everything before the first
// record) at once, then one record at a time, up to the end line.
class TRecordingReader {
 public:
  // Reads the head of `in`, named `fileName` in messages; `thisRelease`, when
  // not empty, is named in the refusal of a format this game does not play.
  TRecordingReader(std::unique_ptr<std::istream> in, const std::string& fileName,
                   const std::string& thisRelease = "");
  // Empty while everything read so far can be played; otherwise why not.
  const std::string& Fault() const { return fault_; }
  // The head, and the end state once the end line was read; no records.
  const TRecording& Head() const { return head_; }
  // The head handed over, so that a long room list is not held twice.
  TRecording TakeHead() { return std::move(head_); }
  // The next record; false at the end line, at the end of the text, or at a
  // fault. After the end line nothing more may follow.
  bool Next(TRecord& record);
  uint64_t RecordsRead() const { return recordsRead_; }

 private:
  bool NextLine(std::string& line);
  void Fail(const std::string& what);

  std::unique_ptr<std::istream> in_;
  std::string file_;
  int64_t lineNumber_ = 0;
  std::string fault_;
  TRecording head_;
  bool over_ = false;
  uint64_t recordsRead_ = 0;
  std::string line_;
};

// A file's recording as a stream from its start, or nullptr when it cannot be opened.
std::unique_ptr<std::istream> OpenRecordingFile(const std::string& path);

// The hash of a room file as recorded: 16 hex digits of the bytes' FNV-1a
// hash, or "-" when there is no file.
using TRoomHasher = std::function<std::string(const std::string& roomName)>;
std::string RoomHash(const std::vector<uint8_t>& bytes);

// The whole check of a file given on the command line or chosen to watch:
// read, a recording of a format this game plays (made by this release or
// any other), and of rooms that are still the same. `version` is this game's
// release, named when a format is refused. Every line is read and checked,
// and none is kept: the recording holds the head and the end, `file` and no
// records; `records` tells how many there are.
TRecordingCheck LoadRecording(const std::string& path, const std::string& version,
                              const TRoomHasher& hashRoom);

// The state of a game as a recording's last line: the counters and places in
// words, and a hash of everything the rules keep of the room.
std::string EndState(const World& w);
