// SPDX-License-Identifier: GPL-3.0-or-later
// The recording file: written and read back as it was, and every file that
// cannot be played refused with a message that names it.
#include "shell/recording.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The stored recordings that both the byte-for-byte test and the stream test walk; only files
// ending in .rec are taken.
const fs::path kStored = fs::path(PELNORAT_SOURCE_DIR) / "tests/recordings";

// Read in binary mode, so the text compared with RecordingText keeps its line endings exactly as
// stored.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

const char* const kHead =
    "Pelnorat recording\n"
    "version 1 2.0\n"
    "settings startLives 10 respawnPerKill 1 corkAllowed 1 randomRooms 0 showBackground 1 musicOn 0 difficulty 1\n"
    "start lives 10 room 0\n"
    "rooms 2\n"
    "room 00000000000000aa Pirmi žingsniai.MG\n"
    "room - Tortų virtuvė.MG\n";

// The rooms as the game folder holds them now: the first as recorded, the
// second still missing.
std::string RoomsNow(const std::string& name) {
  // Only the first room is known now; its hash equals the one in kHead, so an unchanged head
  // passes the room check.
  static const std::map<std::string, std::string> hashes = {{"Pirmi žingsniai.MG", "00000000000000aa"}};
  const auto it = hashes.find(name);
  // Any other name gives "-". This matches kHead's second room, and makes a recorded real hash for
  // that room read as a changed room.
  return it == hashes.end() ? "-" : it->second;
}

class RecordingFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps test runs that share the temporary folder from writing to
    // the same file.
    file_ = fs::temp_directory_path() / ("pelnorat-recording-" + std::to_string(::getpid()) + ".rec");
  }
  // fs::remove without an error code returns false rather than throwing when the file was never
  // written, as in RefusesAFileThatIsNotThere.
  void TearDown() override { fs::remove(file_); }

  // The file is written anew on each call, and the game's release is given as "2.0", the release
  // the format messages below name as this game's.
  TRecordingCheck Load(const std::string& text, const TRoomHasher& hasher = RoomsNow) {
    std::ofstream(file_, std::ios::binary) << text;
    return LoadRecording(file_.string(), "2.0", hasher);
  }

  fs::path file_;
};

TEST_F(RecordingFile, ReadsWhatWasWritten) {
  TRecording r;
  r.version = "2.0";
  r.settings = {3, 2, 0, 1, 0, 1, 1};
  r.lives = 3;
  r.roomNumber = 4;
  r.rooms = {{"0123456789abcdef", "Didžioji kasykla.MG"}, {"-", "a room with spaces.MG"}};
  // Seven records go in and six stay. The first two ticks are equal with nothing between them, so
  // they merge into one with count 2. The third tick follows a key and stays on its own, and the
  // two answers differ.
  for (const TRecord& record : {TRecord{TRecord::Seed, 4294967295u}, TRecord{TRecord::Tick, 0x800000018ull},
                                TRecord{TRecord::Tick, 0x800000018ull}, TRecord{TRecord::Key, 192},
                                TRecord{TRecord::Tick, 0x800000018ull}, TRecord{TRecord::Answer, 1},
                                TRecord{TRecord::Answer, 0}})
    r.Add(record);
  r.endState = "room 4 lives 3 state 0";
  ASSERT_EQ(r.records.size(), 6u) << "equal ticks with no key between them share a line";
  EXPECT_EQ(r.records[1].count, 2u);

  // A full round trip: the text parsed back must give the same parts and, written again, the same
  // bytes.
  const std::string text = RecordingText(r);
  const TRecordingCheck read = ParseRecording(text, "x.rec");
  ASSERT_EQ(read.message, "");
  EXPECT_EQ(read.recording.settings, r.settings);
  EXPECT_EQ(read.recording.lives, 3);
  EXPECT_EQ(read.recording.roomNumber, 4);
  ASSERT_EQ(read.recording.rooms.size(), 2u);
  EXPECT_EQ(read.recording.rooms[1].name, "a room with spaces.MG");
  EXPECT_EQ(read.recording.records, r.records);
  EXPECT_EQ(read.recording.endState, r.endState);
  EXPECT_EQ(RecordingText(read.recording), text);
}

TEST_F(RecordingFile, TheStoredGamesReadBackByteForByte) {
  // The iteration order is unspecified, but each file is checked on its own, so the order does not
  // matter.
  for (const auto& entry : fs::directory_iterator(kStored)) {
    if (entry.path().extension() != ".rec") continue;
    const std::string text = ReadText(entry.path());
    const TRecordingCheck read = ParseRecording(text, entry.path().string());
    EXPECT_EQ(read.message, "") << entry.path();
    EXPECT_EQ(RecordingText(read.recording), text) << entry.path();
  }
}

// A recording is read as a stream: the check of a file keeps none of its
// records, and the reader hands out, one at a time, exactly the records the
// whole text holds, then the end.
TEST_F(RecordingFile, IsReadAsAStreamOfRecords) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(kStored))
    if (entry.path().extension() == ".rec") files.push_back(entry.path());
  // Without this check an empty folder would let the loop below pass with nothing tested.
  ASSERT_FALSE(files.empty());
  for (const fs::path& path : files) {
    SCOPED_TRACE(path.filename().string());
    const std::string text = ReadText(path);
    const TRecordingCheck whole = ParseRecording(text, path.string());
    ASSERT_EQ(whole.message, "");
    // The hasher answers with the recording's own room hashes, so no room change can fail the
    // check. This test looks only at how the records are read.
    const TRecordingCheck check = LoadRecording(path.string(), "tests", [&](const std::string& name) {
      for (const TRecordedRoom& room : whole.recording.rooms)
        if (room.name == name) return room.hash;
      return std::string("-");
    });
    EXPECT_EQ(check.message, "");
    // The check only counts the records; the replay reads them from the file later.
    EXPECT_TRUE(check.recording.records.empty());
    EXPECT_EQ(check.records, whole.recording.records.size());
    EXPECT_EQ(check.recording.endState, whole.recording.endState);

    TRecordingReader reader(OpenRecordingFile(path.string()), path.string());
    ASSERT_EQ(reader.Fault(), "");
    EXPECT_EQ(reader.Head().rooms.size(), whole.recording.rooms.size());
    std::vector<TRecord> read;
    // Next returns false both at the end and on a fault, so Fault is checked after the loop to
    // tell the two apart.
    for (TRecord record; reader.Next(record);) read.push_back(record);
    EXPECT_EQ(reader.Fault(), "");
    EXPECT_EQ(read, whole.recording.records);
    EXPECT_EQ(reader.Head().endState, whole.recording.endState);
  }
}

TEST_F(RecordingFile, APlayableOneIsTaken) {
  // Seed, tick, key and answer count as four records; the closing end line is not counted.
  const TRecordingCheck check = Load(std::string(kHead) + "seed 5\ntick 8 3\nkey 27\nanswer yes\nend room 1\n");
  EXPECT_EQ(check.message, "");
  EXPECT_EQ(check.records, 4u);
  EXPECT_TRUE(check.recording.records.empty()) << "a replay reads the records from the file as it plays them";
  EXPECT_EQ(check.recording.file, file_.string());
}

// Every way a file can fail to be a recording this game plays.
TEST_F(RecordingFile, RefusesWhatCannotBePlayed) {
  const std::string head = kHead;
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = head;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  struct TCase {
    const char* what;
    std::string text;
    const char* says;
  };
  const TCase cases[] = {
      {"an empty file", "", "not a Pelnorat recording"},
      {"a room file", "[kambario dydis]\n2010\n", "not a Pelnorat recording"},
      {"another format", replaced("version 1 ", "version 2 "), "a recording of format 2"},
      {"a changed room", replaced("00000000000000aa", "00000000000000ab"),
       "the room \"Pirmi žingsniai.MG\" has changed"},
      {"a room that is gone", replaced("room - ", "room 00000000000000cc "), "the room \"Tortų virtuvė.MG\" has changed"},
      {"a room list cut short", replaced("rooms 2", "rooms 3"), "line 8: the room list is cut short"},
      {"settings missing", replaced(" difficulty 1", ""), "line 3: the settings are not all there"},
      {"no start", replaced("start lives 10", "start lives 300"), "line 4: no start"},
      {"a tick that cannot be read", head + "tick 8\n", "line 8: 'tick' cannot be read"},
      {"states beyond the inputs", head + "tick 1000000000 1\n", "line 8: 'tick' cannot be read"},
      {"an unknown record", head + "jump 3\n", "line 8: 'jump' cannot be read"},
      {"an answer neither yes nor no", head + "answer maybe\n", "line 8: 'answer' cannot be read"},
      {"more after the end", head + "end room 1\ntick 0 1\n", "line 9: more after the end"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    const TRecordingCheck check = Load(c.text);
    // Every refusal begins with the file's path and ": ", so the message names the file.
    EXPECT_EQ(check.message.rfind(file_.string() + ": ", 0), 0u) << check.message;
    EXPECT_NE(check.message.find(c.says), std::string::npos) << check.message;
  }
}

// A recording is played by the format it names, whichever release of the
// game made it; a format this game does not play is refused, and the message
// names the file's format and release and the format this game reads.
TEST_F(RecordingFile, IsPlayedByItsFormat) {
  // Each case replaces only the version line and adds one seed and an end, so a played file counts
  // exactly one record.
  auto withVersionLine = [](const std::string& line) {
    std::string text = kHead;
    const size_t start = text.find("version 1 2.0\n");
    text.replace(start, std::string("version 1 2.0\n").size(), line);
    return text + "seed 5\nend room 1\n";
  };
  struct TCase {
    const char* what;
    std::string versionLine;
    std::string says;  // empty: played
  };
  const TCase cases[] = {
      {"this format by this release", "version 1 2.0\n", ""},
      {"this format by an earlier release", "version 1 1.9\n", ""},
      {"this format by a later release", "version 1 2.1\n", ""},
      {"a newer format", "version 2 2.1\n",
       ": a recording of format 2 (release 2.1), newer than this game: this game, release 2.0, reads format 1"},
      {"a format no release wrote", "version 0 0.1\n",
       ": a recording of format 0 (release 0.1), which no release of the game wrote: this game, release 2.0, "
       "reads format 1"},
      {"no version line", "", ": line 2: no version"},
      {"a version line without a format", "version 2.0\n", ": line 2: no version"},
      {"a format that is no number", "version one 2.0\n", ": line 2: no version"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    const TRecordingCheck check = Load(withVersionLine(c.versionLine));
    // The expected message is the path followed directly by the case's text, which begins with ":
    // ".
    EXPECT_EQ(check.message, c.says.empty() ? "" : file_.string() + c.says);
    if (c.says.empty()) {
      EXPECT_EQ(check.records, 1u);
    }
  }
}

// The formats a release plays, by the table it carries: here a game whose
// format is 3, which still plays format 2 the same but no longer format 1.
TEST(RecordingFormats, AreTakenOrRefusedByTheTable) {
  // Each entry pairs a format number with whether this release still plays it the same. Format 1
  // is listed but not played, 4 lies above the table, and 0 lies below it, so each gets its own
  // wording. The formats named as read are only those marked true.
  const TRecordingFormat later[] = {{1, false}, {2, true}, {3, true}};
  struct TCase {
    uint64_t format;
    std::string says;  // empty: played
  };
  const TCase cases[] = {
      {3, ""},
      {2, ""},
      {1, "a recording of format 1 (release r), whose games this game no longer plays the same: this game reads "
          "formats 2 and 3"},
      {4, "a recording of format 4 (release r), newer than this game: this game reads formats 2 and 3"},
      {0, "a recording of format 0 (release r), which no release of the game wrote: this game reads formats 2 and 3"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(RecordingFormatFault(c.format, "r", later), c.says);
  }
  // With format 2 marked not played inside the table, the list of read formats skips it: "1, 3 and
  // 4".
  const TRecordingFormat gaps[] = {{1, true}, {2, false}, {3, true}, {4, true}};
  EXPECT_NE(RecordingFormatFault(2, "r", gaps).find("this game reads formats 1, 3 and 4"), std::string::npos);
  // A fourth argument gives this game's release, which then appears in the message after the
  // recording's own format and release.
  EXPECT_EQ(RecordingFormatFault(2, "r", gaps, "9.9").rfind("a recording of format 2 (release r), ", 0), 0u);
  EXPECT_NE(RecordingFormatFault(2, "r", gaps, "9.9").find("this game, release 9.9, reads"), std::string::npos);
}

// The game's own table: it writes the newest format, and plays it.
TEST(RecordingFormats, TheGameWritesTheNewestFormatAndPlaysIt) {
  // std::end(...)[-1] is the table's last entry, which must be the format the game writes.
  EXPECT_EQ(std::end(kRecordingFormats)[-1].number, kRecordingFormat);
  EXPECT_EQ(RecordingFormatFault(kRecordingFormat, "any", kRecordingFormats), "");
  TRecording r;
  // Even an empty TRecording is written with the magic line and the current format, so every
  // written file can be identified.
  EXPECT_EQ(RecordingText(r).rfind("Pelnorat recording\nversion " + std::to_string(kRecordingFormat) + " ", 0), 0u);
}

TEST_F(RecordingFile, RefusesAFileThatIsNotThere) {
  const TRecordingCheck check = LoadRecording(file_.string(), "2.0", RoomsNow);
  // A missing file gets its own message. A folder given as the path is refused as well, with
  // whatever message the loader gives it.
  EXPECT_EQ(check.message, file_.string() + ": no such recording file");
  const TRecordingCheck folder = LoadRecording(fs::temp_directory_path().string(), "2.0", RoomsNow);
  EXPECT_NE(folder.message, "");
}

// The hash is always 16 characters long, differs for different bytes and depends on their order.
// The fixed value for empty input pins the function, so the hashes in stored recordings keep
// matching.
TEST(RoomHash, TellsBytesApart) {
  EXPECT_EQ(RoomHash({}), "cbf29ce484222325");
  EXPECT_NE(RoomHash({'a'}), RoomHash({'b'}));
  EXPECT_NE(RoomHash({'a', 'b'}), RoomHash({'b', 'a'}));
  EXPECT_EQ(RoomHash({'a'}).size(), 16u);
}

}  // namespace
