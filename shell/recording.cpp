// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/recording.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/input.h"

namespace {

// ReadHead compares the whole first line, with any trailing CR dropped, to this text, and
// RecordingText writes it first.
const char* const kMagic = "Pelnorat recording";
// A recording is a few lines a tick at most; anything far larger is no
// recording and is not read.
constexpr std::streamoff kMaxRecordingBytes = std::streamoff(64) << 20;

// Pairs a word of the settings line with the TSettings member it sets, through a pointer to
// member, so one table serves both writing and reading.
struct TSettingName {
  const char* name;
  uint8_t TSettings::*field;
};

// ReadSettings wants exactly these pairs in this order, so the settings line has 1 + 2 × 7 = 15
// words; an added or moved entry makes every file written before it fail to read.
const TSettingName kSettingNames[] = {
    {"startLives", &TSettings::startLives},         {"respawnPerKill", &TSettings::respawnPerKill},
    {"corkAllowed", &TSettings::corkAllowed},       {"randomRooms", &TSettings::randomRooms},
    {"showBackground", &TSettings::showBackground}, {"musicOn", &TSettings::musicOn},
    {"difficulty", &TSettings::difficulty},
};

struct TRecordName {
  TRecord::Kind kind;
  const char* word;
};

// RecordingText looks this table up by record.kind, so the entries must stay in the order of the
// Kind enum; ReadRecord looks it up by word instead.
const TRecordName kRecordNames[] = {
    {TRecord::Seed, "seed"}, {TRecord::Tick, "tick"}, {TRecord::Key, "key"}, {TRecord::Answer, "answer"}};

// 64-bit FNV-1a: each byte is XORed into the hash, which is then multiplied by the FNV prime,
// starting from the offset basis. Room files and end states share it.
class THash {
 public:
  // A value goes in as 8 bytes, lowest first, so the hash does not depend on the machine's byte
  // order; 1 adds 01 and then seven 00 bytes.
  void Add(int64_t value) {
    for (int i = 0; i < 8; ++i) Byte(uint8_t(uint64_t(value) >> (8 * i)));
  }
  void Byte(uint8_t b) {
    hash_ ^= b;
    hash_ *= 0x100000001b3ull;
  }
  // Always 16 lowercase hex digits with leading zeros, the shape in which a room hash is written
  // and compared.
  std::string Hex() const {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash_));
    return text;
  }

 private:
  uint64_t hash_ = 0xcbf29ce484222325ull;
};

// True only when the whole text is a number in range: from_chars takes no sign, space or "0x" into
// an unsigned value, so "+5", " 5", "5x" and "" fail, and so does a number too large for 64 bits.
bool ToNumber(const std::string& text, uint64_t& value, int base = 10) {
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value, base);
  return error == std::errc() && at == end && !text.empty();
}

// Words are parted by what `>>` takes for white space in the classic locale.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The words of a line.
std::vector<std::string> Words(const std::string& line) {
  // Runs of white space are skipped, so leading, trailing or doubled spaces give no empty words: "
  // tick  0 36 " gives three words.
  std::vector<std::string> words;
  for (size_t at = 0; at < line.size();) {
    while (at < line.size() && IsSpace(line[at])) ++at;
    const size_t start = at;
    while (at < line.size() && !IsSpace(line[at])) ++at;
    if (at > start) words.emplace_back(line, start, at - start);
  }
  return words;
}

// The lines of a stream, counted: a fault names the line it is on.
class TReader {
 public:
  // The line count belongs to the caller, so a TReader made afresh for each call goes on counting
  // where the last one stopped.
  TReader(std::istream& in, const std::string& file, int64_t& number) : in_(in), file_(file), number_(number) {}

  bool Next(std::string& line) {
    ++number_;  // a line missing at the end is told by the number it would have had
    if (!std::getline(in_, line)) return false;
    // Only one CR is dropped, so files with Windows line ends read the same as others.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
  }
  std::string Fault(const std::string& what) const {
    return file_ + ": line " + std::to_string(number_) + ": " + what;
  }

 private:
  std::istream& in_;
  const std::string& file_;
  int64_t& number_;
};

// w[0] is "settings"; the words after it alternate name and value. A value above 255 is refused
// because each field is a uint8_t.
std::string ReadSettings(const std::vector<std::string>& w, TSettings& settings) {
  if (w.size() != 1 + 2 * std::size(kSettingNames)) return "the settings are not all there";
  for (size_t i = 0; i < std::size(kSettingNames); ++i) {
    uint64_t value = 0;
    if (w[1 + 2 * i] != kSettingNames[i].name || !ToNumber(w[2 + 2 * i], value) || value > 255)
      return "the settings cannot be read";
    settings.*kSettingNames[i].field = uint8_t(value);
  }
  return "";
}

// kind changes only when w[0] matches a word. The caller sets it to 0xff first, so an unknown word
// matches no case, leaves read false and gives "'word' cannot be read".
std::string ReadRecord(const std::vector<std::string>& w, TRecord& record) {
  for (const TRecordName& r : kRecordNames)
    if (w[0] == r.word) record.kind = r.kind;
  // count stays 1 for every record but a tick.
  uint64_t value = 0, count = 1;
  bool read = false;
  switch (record.kind) {
    case TRecord::Seed: read = w.size() == 2 && ToNumber(w[1], value) && value <= UINT32_MAX; break;
    case TRecord::Key: read = w.size() == 2 && ToNumber(w[1], value) && value <= UINT16_MAX; break;
    case TRecord::Answer:
      read = w.size() == 2 && (w[1] == "yes" || w[1] == "no");
      value = read && w[1] == "yes" ? 1 : 0;
      break;
    case TRecord::Tick:
      // States are hex bits that must fit below bit isStateCount; the count is 1 to UINT32_MAX, so
      // a tick line standing for no ticks is refused.
      read = w.size() == 3 && ToNumber(w[1], value, 16) && value < (uint64_t(1) << isStateCount) &&
             ToNumber(w[2], count) && count >= 1 && count <= UINT32_MAX;
      break;
  }
  if (!read) return "'" + w[0] + "' cannot be read";
  record.value = value;
  record.count = uint32_t(count);
  return "";
}

// "format 1", "formats 1 and 3", "formats 1, 2 and 4".
std::string FormatsPlayed(std::span<const TRecordingFormat> formats) {
  // Only formats marked played are named; played formats 1, 2 and 4 give "formats 1, 2 and 4".
  std::vector<std::string> numbers;
  for (const TRecordingFormat& f : formats)
    if (f.played) numbers.push_back(std::to_string(f.number));
  if (numbers.empty()) return "no format";
  std::string text = numbers.size() == 1 ? "format " : "formats ";
  for (size_t i = 0; i < numbers.size(); ++i)
    text += (i == 0 ? "" : i + 1 == numbers.size() ? " and " : ", ") + numbers[i];
  return text;
}

// The head: magic, version, settings, start, rooms.
std::string ReadHead(TReader& in, const std::string& file, const std::string& thisRelease, TRecording& r) {
  std::string line;
  // An empty file fails here too and gets the same message.
  if (!in.Next(line) || line != kMagic) return file + ": not a Pelnorat recording";
  std::vector<std::string> w;
  uint64_t format = 0;
  // The version line must have exactly three words; the release word is kept as it stands and is
  // only named in messages.
  if (!in.Next(line) || (w = Words(line)).size() != 3 || w[0] != "version" || !ToNumber(w[1], format))
    return in.Fault("no version");
  // The format is judged before the settings, so a file of a format this game does not play is
  // refused for that reason, not for a later line its format shapes differently.
  if (std::string fault = RecordingFormatFault(format, w[2], kRecordingFormats, thisRelease); !fault.empty())
    return file + ": " + fault;
  r.format = int32_t(format);
  r.version = w[2];
  if (!in.Next(line) || (w = Words(line)).empty() || w[0] != "settings") return in.Fault("no settings");
  if (std::string fault = ReadSettings(w, r.settings); !fault.empty()) return in.Fault(fault);
  uint64_t lives = 0, room = 0, rooms = 0;
  if (!in.Next(line) || (w = Words(line)).size() != 5 || w[0] != "start" || w[1] != "lives" ||
      !ToNumber(w[2], lives) || lives > 255 || w[3] != "room" || !ToNumber(w[4], room) || room > kMaxRoomFiles)
    return in.Fault("no start");
  r.lives = uint8_t(lives);
  r.roomNumber = uint16_t(room);
  if (!in.Next(line) || (w = Words(line)).size() != 2 || w[0] != "rooms" || !ToNumber(w[1], rooms) ||
      rooms > kMaxRoomFiles)
    return in.Fault("no room list");
  // Each room line is "room <hash> <name>": the hash runs to the next space and the name is the
  // rest of the line, spaces and all.
  for (uint64_t i = 0; i < rooms; ++i) {
    const std::string prefix = "room ";
    // At least two characters must follow "room ", so a line that is just "room " or "room x" ends
    // the list.
    if (!in.Next(line) || line.rfind(prefix, 0) != 0 || line.size() < prefix.size() + 2)
      return in.Fault("the room list is cut short");
    const size_t space = line.find(' ', prefix.size());
    // A hash with nothing after its space, or a line with no second space, has no name.
    if (space == std::string::npos || space + 1 >= line.size()) return in.Fault("a room without a name");
    r.rooms.push_back({line.substr(prefix.size(), space - prefix.size()), line.substr(space + 1)});
  }
  return "";
}

}  // namespace

// One pass finds the table's entry for the format and the highest number in the table.
std::string RecordingFormatFault(uint64_t format, const std::string& release,
                                 std::span<const TRecordingFormat> formats, const std::string& thisRelease) {
  const TRecordingFormat* known = nullptr;
  int32_t newest = 0;
  for (const TRecordingFormat& f : formats) {
    if (uint64_t(f.number) == format) known = &f;
    newest = std::max(newest, f.number);
  }
  // Empty only when the table holds the format and marks it played.
  if (known && known->played) return "";
  std::string why;
  // With the table {{1, true}}, format 7 is "newer than this game", format 0 "which no release of
  // the game wrote"; both messages end "reads format 1".
  if (known) why = "whose games this game no longer plays the same";
  else if (format > uint64_t(newest)) why = "newer than this game";
  else why = "which no release of the game wrote";
  const std::string reader = thisRelease.empty() ? "this game" : "this game, release " + thisRelease + ",";
  return "a recording of format " + std::to_string(format) + " (release " + release + "), " + why + ": " + reader +
         " reads " + FormatsPlayed(formats);
}

// A tick joins only a tick right before it with the same states, so a key or seed between two
// ticks stays where it was pressed. At UINT32_MAX the tick starts a line of its own.
void TRecording::Add(TRecord record) {
  if (record.kind == TRecord::Tick && !records.empty()) {
    TRecord& last = records.back();
    if (last.kind == TRecord::Tick && last.value == record.value && last.count < UINT32_MAX) {
      ++last.count;
      return;
    }
  }
  records.push_back(record);
}

// The shape ReadHead and ReadRecord read back; the tick's states go out in hex and the stream
// returns to decimal for its count and every later line.
std::string RecordingText(const TRecording& r) {
  std::ostringstream out;
  out << kMagic << "\nversion " << r.format << " " << r.version << "\nsettings";
  for (const TSettingName& s : kSettingNames) out << " " << s.name << " " << int(r.settings.*s.field);
  out << "\nstart lives " << int(r.lives) << " room " << r.roomNumber << "\nrooms " << r.rooms.size() << "\n";
  for (const TRecordedRoom& room : r.rooms) out << "room " << room.hash << " " << room.name << "\n";
  for (const TRecord& record : r.records) {
    out << kRecordNames[record.kind].word << " ";
    switch (record.kind) {
      case TRecord::Tick: out << std::hex << record.value << std::dec << " " << record.count; break;
      case TRecord::Answer: out << (record.value ? "yes" : "no"); break;
      default: out << record.value; break;
    }
    out << "\n";
  }
  // While the game goes on no end line is written; a reader then stops at the end of the text with
  // endState left empty.
  if (!r.endState.empty()) out << "end " << r.endState << "\n";
  return out.str();
}

// A null stream is a fault at once and the head stays as defaulted; Next then returns false before
// reading.
TRecordingReader::TRecordingReader(std::unique_ptr<std::istream> in, const std::string& fileName,
                                   const std::string& thisRelease)
    : in_(std::move(in)), file_(fileName) {
  if (!in_) {
    fault_ = file_ + ": cannot be read";
    return;
  }
  TReader reader(*in_, file_, lineNumber_);
  fault_ = ReadHead(reader, file_, thisRelease, head_);
}

// A fresh TReader for each line; the count lives on in lineNumber_.
bool TRecordingReader::NextLine(std::string& line) { return TReader(*in_, file_, lineNumber_).Next(line); }

// The fault names the line just read, and over_ stops every later Next.
void TRecordingReader::Fail(const std::string& what) {
  fault_ = TReader(*in_, file_, lineNumber_).Fault(what);
  over_ = true;
}

// A fault from the head also stops the reader before any record.
bool TRecordingReader::Next(TRecord& record) {
  if (over_ || !fault_.empty()) return false;
  if (!NextLine(line_)) {
    over_ = true;
    return false;
  }
  // The rest of the end line is kept as it stands, not split into words; any further line, even an
  // empty one, is a fault.
  if (line_.rfind("end ", 0) == 0) {
    head_.endState = line_.substr(4);
    over_ = true;
    if (NextLine(line_)) Fail("more after the end");
    return false;
  }
  const std::vector<std::string> w = Words(line_);
  // A line with nothing but spaces counts as empty too.
  if (w.empty()) {
    Fail("an empty line");
    return false;
  }
  TRecord read;
  read.kind = TRecord::Kind(0xff);
  if (std::string fault = ReadRecord(w, read); !fault.empty()) {
    Fail(fault);
    return false;
  }
  // The caller's record is changed only when the line was read.
  record = read;
  ++recordsRead_;
  return true;
}

std::unique_ptr<std::istream> OpenRecordingFile(const std::string& path) {
  // Binary, so every byte of the file reaches TReader, which drops a line's CR itself.
  auto file = std::make_unique<std::ifstream>(path, std::ios::binary);
  if (!*file) return nullptr;
  return file;
}

// Keeps every record in memory and checks no room hashes; on a fault the records read before it
// are still handed back.
TRecordingCheck ParseRecording(const std::string& text, const std::string& fileName) {
  TRecordingReader reader(std::make_unique<std::istringstream>(text), fileName);
  TRecordingCheck check;
  std::vector<TRecord> records;
  for (TRecord record; reader.Next(record);) records.push_back(record);
  check.recording = reader.TakeHead();
  check.recording.records = std::move(records);
  check.records = reader.RecordsRead();
  check.message = reader.Fault();
  return check;
}

std::string RoomHash(const std::vector<uint8_t>& bytes) {
  THash hash;
  for (uint8_t b : bytes) hash.Byte(b);
  return hash.Hex();
}

TRecordingCheck LoadRecording(const std::string& path, const std::string& version, const TRoomHasher& hashRoom) {
  TRecordingCheck check;
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    check.message = path + ": no such recording file";
    return check;
  }
  // A size that cannot be found sets error and is refused too.
  if (std::filesystem::file_size(path, error) > uint64_t(kMaxRecordingBytes) || error) {
    check.message = path + ": not a Pelnorat recording";
    return check;
  }
  // Every line is read and checked here, before the replay reads them again
  // one by one as it plays them; none is kept.
  TRecordingReader reader(OpenRecordingFile(path), path, version);
  for (TRecord record; reader.Next(record);) {
  }
  check.recording = reader.TakeHead();
  check.recording.file = path;
  check.records = reader.RecordsRead();
  check.message = reader.Fault();
  if (!check.message.empty()) return check;
  // Rooms are checked in list order and the first changed one is named; a room recorded as "-"
  // passes only when hashRoom gives "-" for it now.
  for (const TRecordedRoom& room : check.recording.rooms) {
    if (hashRoom(room.name) == room.hash) continue;
    check.message = path + ": the room \"" + room.name + "\" has changed since the game was recorded";
    return check;
  }
  return check;
}

// Two games end in the same string only when their counters and places agree and the hash of grid,
// items, creatures, charges, nets, hero, cork, weapon, pause, nets earned and camera agrees.
std::string EndState(const World& w) {
  int32_t left = 0;
  for (int32_t i = 1; i <= w.itemCount; ++i) left += w.items[i].taken == 0 ? 1 : 0;
  THash hash;
  // The room plus a border of one cell on each side, never past kGridSize, column by column, so
  // the order of hashing is fixed.
  for (int32_t column = 0; column <= w.roomWidth + 1 && column < kGridSize; ++column)
    for (int32_t row = 0; row <= w.roomHeight + 1 && row < kGridSize; ++row) {
      const TCell& c = w.cells[column][row];
      // Each field is widened to int64_t and hashed as 8 bytes, whatever its own type.
      for (int64_t v : {int64_t(c.tile), int64_t(c.solid), int64_t(c.occupied), int64_t(c.weaponHere)}) hash.Add(v);
    }
  for (int32_t i = 1; i <= w.itemCount; ++i) hash.Add(w.items[i].taken);
  for (const TCreatureList& list : w.creatures)
    for (int32_t i = 1; i <= list.count; ++i) {
      const TCreature& c = list.slots[i];
      for (int64_t v : {int64_t(c.x), int64_t(c.y), int64_t(c.step), int64_t(c.direction), int64_t(c.falling),
                        int64_t(c.netted)})
        hash.Add(v);
    }
  for (const TChargeList* list : {&w.bombs, &w.dynamites, &w.superWeapons})
    for (int32_t i = 1; i <= list->count; ++i)
      for (int64_t v : {int64_t(list->entries[i].x), int64_t(list->entries[i].y), int64_t(list->entries[i].age)})
        hash.Add(v);
  // The count is bounded by kCapacity, so the loop never reads past the net arrays.
  for (int32_t i = 1; i <= w.nets.count && i <= TNetList::kCapacity; ++i)
    for (int64_t v : {int64_t(w.nets.x[i]), int64_t(w.nets.y[i]), int64_t(w.nets.holding[i])}) hash.Add(v);
  for (int64_t v : {int64_t(w.hero.step), int64_t(w.hero.direction), int64_t(w.hero.falling),
                    int64_t(w.cork.active), int64_t(w.cork.x), int64_t(w.cork.y), int64_t(w.weapon),
                    int64_t(w.paused), int64_t(w.netsEarned), int64_t(w.cameraX), int64_t(w.cameraY)})
    hash.Add(v);

  std::ostringstream out;
  out << "room " << w.roomNumber << " lives " << int(w.lives) << " kills " << w.kills << " hero " << w.hero.x << ","
      << w.hero.y << " items " << left << "/" << int(w.itemCount) << " creatures ";
  // The counts are parted by commas, with none before a list whose kind is 0.
  for (const TCreatureList& list : w.creatures) out << (list.kind == TCreatureKind(0) ? "" : ",") << int(list.count);
  out << " state " << hash.Hex();
  return out.str();
}
