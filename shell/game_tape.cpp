// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/game_tape.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <sstream>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/display.h"
#include "platform/random.h"
#include "rooms/room_store.h"
#include "view/play_frame.h"
#include "world/room_start.h"

namespace fs = std::filesystem;

namespace {

const char* const kPrefix = "game-";
const char* const kExtension = ".rec";
constexpr int kSameSecond = 100;

// "game-20261215-214500-00.rec": names that sort in the order the games
// ended, the last two digits telling apart games ended in the same second
// (counted on from the highest there, which the oldest going may not free).
std::string NewRecordingName(const std::string& folder) {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  auto name = [&](int n) {
    char text[64];
    std::snprintf(text, sizeof text, "%s%s-%02d%s", kPrefix, stamp, n, kExtension);
    return std::string(text);
  };
  int next = 0;
  for (int n = 0; n < kSameSecond; ++n)
    if (PathTaken(folder + name(n))) next = n + 1;
  return name(std::min(next, kSameSecond - 1));
}

// A name NewRecordingName makes: "game-", 8 digits, "-", 6 digits, "-", 2
// digits, ".rec". Any other file in the folder is the player's own.
bool IsRecordingName(const std::string& name) {
  const std::string shape = std::string(kPrefix) + "dddddddd-dddddd-dd" + kExtension;
  if (name.size() != shape.size()) return false;
  for (size_t i = 0; i < shape.size(); ++i) {
    const bool digit = name[i] >= '0' && name[i] <= '9';
    if (shape[i] == 'd' ? !digit : name[i] != shape[i]) return false;
  }
  return true;
}

// Only the newest recordings the game named itself stay: newest by the time
// they were written, so that names dated ahead of the clock (made while it
// was set ahead, or copied from another machine) do not push out the game just
// recorded. Links and anything not named by the game are never touched.
void KeepNewest(const std::string& folder) {
  struct TKept {
    fs::file_time_type written;
    fs::path path;
    bool operator<(const TKept& other) const {
      return written != other.written ? written < other.written : path < other.path;
    }
  };
  std::vector<TKept> kept;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    std::error_code entryError;
    if (!IsRecordingName(entry.path().filename().string()) || !entry.is_regular_file(entryError) ||
        entry.is_symlink(entryError))
      continue;
    const fs::file_time_type written = entry.last_write_time(entryError);
    if (!entryError) kept.push_back({written, entry.path()});
  }
  std::sort(kept.begin(), kept.end());
  for (size_t i = 0; i + kRecordingsKept < kept.size(); ++i) fs::remove(kept[i].path, error);
}

// A recorded tick's bits are the input states; the rules read the first five.
static_assert(int(isUp) == kHeldUp && int(isDown) == kHeldDown && int(isLeft) == kHeldLeft && int(isRight) == kHeldRight &&
              int(isButton1) == kHeldFire);

uint64_t StatesOf(const TInputDevice& input) {
  uint64_t states = 0;
  for (int s = 0; s < isStateCount; ++s)
    if (input.Held(TInputState(s))) states |= uint64_t(1) << s;
  return states;
}

}  // namespace

TTickInput TickInputOf(const TInputDevice& input) { return TickInputOfBits(StatesOf(input)); }

std::string ListedRoomHash(const std::string& roomName) {
  try {
    return RoomHash(ReadRoomStoreFile(roomName, kMaxRoomFileBytes));
  } catch (const EGameError&) {
    return "-";
  }
}

void TGameTape::SetFolder(const std::string& folder, const std::string& version) {
  folder_ = folder;
  version_ = version;
}

void TGameTape::RoomStarts(const World& w) {
  if (recording_ || replaying_ || folder_.empty()) return;
  tape_ = TRecording{};
  tape_.version = version_;
  tape_.settings = w.settings;
  tape_.lives = w.lives;
  tape_.roomNumber = w.roomNumber;
  // A wide count: the list may hold 65535 rooms, the most a 16-bit count can.
  for (int32_t i = 1; i <= int32_t(w.roomCount); ++i)
    tape_.rooms.push_back({ListedRoomHash(w.roomFiles[size_t(i)]), w.roomFiles[size_t(i)]});
  recording_ = true;
  SetSeedHook([this](uint32_t clockSeed) { return Seed(clockSeed); });
}

uint32_t TGameTape::Seed(uint32_t clockSeed) {
  if (recording_) tape_.Add({TRecord::Seed, clockSeed});
  if (!replaying_) return clockSeed;
  const std::optional<TRecord> seed = NextRecord(TRecord::Seed);
  return seed ? uint32_t(seed->value) : clockSeed;
}

void TGameTape::ReadInput(TInputDevice& input) {
  input.Update();
  if (recording_) tape_.Add({TRecord::Tick, StatesOf(input)});
  if (!replaying_) return;
  ++ticksRead_;
  const std::optional<TRecord> tick = NextRecord(TRecord::Tick);
  const uint64_t states = tick ? tick->value : 0;
  for (int s = 0; s < isStateCount; ++s) input.Set(TInputState(s), (states >> s) & 1);
}

void TGameTape::KeyInPlay(uint16_t key) {
  if (recording_) tape_.Add({TRecord::Key, key});
}

TDialogAnswer::Button TGameTape::QuitAnswer(const std::function<TDialogAnswer::Button()>& ask) {
  if (replaying_) {
    const std::optional<TRecord> answer = NextRecord(TRecord::Answer);
    return answer && answer->value == 1 ? TDialogAnswer::Yes : TDialogAnswer::No;
  }
  const TDialogAnswer::Button button = ask();
  if (recording_) tape_.Add({TRecord::Answer, button == TDialogAnswer::Yes ? 1u : 0u});
  return button;
}

void TGameTape::GameEnds(TTapeDeck& deck) {
  deck.TakeLastKeys();
  if (replaying_) {
    EndReplay(deck, EndKind(deck.DeckWorld()));
    return;
  }
  if (!recording_) return;
  recording_ = false;
  SetSeedHook({});
  tape_.endState = EndState(deck.DeckWorld());
  Write();
}

bool TGameTape::BeforeTick(TTapeDeck& deck) {
  if (holding_) {
    // The frame the replay ended on, whole, and the line over it.
    TDisplay& display = deck.DeckDisplay();
    display.Surface = heldFrame_;
    DrawReplayEnd(display);
    display.Flip();
    return false;
  }
  if (!replaying_) return true;
  while (replaying_ && Ahead() && Ahead()->kind == TRecord::Key) {
    deck.PlayKey(uint16_t(NextRecord(TRecord::Key)->value));
  }
  if (!replaying_) return deck.InPlay();
  // A game that went astray, or one cut off while it was played (the
  // program closed), ends here.
  if (outcome_.message.empty() && Ahead()) return true;
  deck.TakeLastKeys();
  EndReplay(deck, EndKind(deck.DeckWorld()));
  holding_ = true;
  heldFrame_ = deck.DeckDisplay().LastFrame();
  return BeforeTick(deck);
}

void TGameTape::RoomCompleted() {
  if (replaying_) completedAt_ = ticksRead_;
}

void TGameTape::Finish(TTapeDeck& deck) {
  holding_ = false;
  heldFrame_ = TSurface();
  if (replaying_) EndReplay(deck, TReplayOutcome::Stopped);
  GameEnds(deck);
}

void TGameTape::StartReplay(TTapeDeck& deck, const TRecording& recording, const std::string& name) {
  World& w = deck.DeckWorld();
  playerSettings_ = w.settings;
  playerRooms_.clear();
  const TRoomNames& names = w.roomFiles;
  for (int32_t i = 1; i <= w.roomCount; ++i) playerRooms_.push_back(names[size_t(i)]);
  holding_ = false;
  // The replay keeps what it compares its end with; the rooms go to the list.
  tape_ = TRecording{};
  tape_.version = recording.version;
  tape_.settings = recording.settings;
  tape_.lives = recording.lives;
  tape_.roomNumber = recording.roomNumber;
  tape_.endState = recording.endState;
  tape_.file = recording.file;
  replayName_ = name;
  played_ = 0;
  ticksPlayed_ = 0;
  ahead_.reset();
  ticksRead_ = completedAt_ = 0;
  outcome_ = {};
  // The records come from the file the recording was checked from, or from
  // its text when it was made in memory; the head read there again must be
  // the one that was checked.
  std::unique_ptr<std::istream> records = recording.file.empty()
                                              ? std::make_unique<std::istringstream>(RecordingText(recording))
                                              : OpenRecordingFile(recording.file);
  reader_ = std::make_unique<TRecordingReader>(std::move(records), recording.file.empty() ? name : recording.file);
  if (!reader_->Fault().empty()) {
    outcome_.message = reader_->Fault();
  } else {
    const TRecording head = reader_->TakeHead();
    if (head.version != recording.version || head.settings != recording.settings || head.lives != recording.lives ||
        head.roomNumber != recording.roomNumber || head.rooms != recording.rooms)
      outcome_.message = name + ": the file changed after it was checked";
  }
  recording_ = false;
  replaying_ = true;
  SetSeedHook([this](uint32_t clockSeed) { return Seed(clockSeed); });

  w.settings = recording.settings;
  for (size_t i = 0; i < recording.rooms.size(); ++i) w.roomFiles[i + 1] = recording.rooms[i].name;
  w.roomCount = uint16_t(recording.rooms.size());
  deck.StartGame(recording.lives, recording.roomNumber);
}

void TGameTape::StopReplay(TTapeDeck& deck) {
  if (holding_) {
    holding_ = false;
    heldFrame_ = TSurface();
    if (deck.InPlay()) deck.LeaveGame();
    return;
  }
  if (!replaying_) return;
  EndReplay(deck, TReplayOutcome::Stopped);
  deck.LeaveGame();
}

const TRecord* TGameTape::Ahead() {
  if (!ahead_ && reader_ && outcome_.message.empty()) {
    TRecord record;
    if (reader_->Next(record))
      ahead_ = record;
    else if (!reader_->Fault().empty())
      outcome_.message = reader_->Fault();
  }
  return ahead_ ? &*ahead_ : nullptr;
}

std::optional<TRecord> TGameTape::NextRecord(TRecord::Kind kind) {
  static const char* const kWanted[] = {"a seed", "a tick", "a key", "an answer"};
  const TRecord* ahead = Ahead();
  if (!ahead || ahead->kind != kind) {
    Astray(kWanted[kind]);
    return std::nullopt;
  }
  const TRecord record = *ahead;
  if (kind != TRecord::Tick || ++ticksPlayed_ >= record.count) {
    ahead_.reset();
    ++played_;
    ticksPlayed_ = 0;
  }
  return record;
}

void TGameTape::Astray(const char* wanted) {
  if (!outcome_.message.empty()) return;
  outcome_.message = replayName_ + ": the game wanted " + wanted + " where the recording has " +
                     (Ahead() ? "something else" : "nothing more") + " (record " + std::to_string(played_ + 1) + ")";
}

void TGameTape::Write() {
  if (!MakeFolder(folder_)) {
    std::fprintf(stderr, "pelnorat: the game could not be recorded: no folder %s\n", folder_.c_str());
    return;
  }
  try {
    const std::string path = folder_ + NewRecordingName(folder_);
    WriteFileAtomic(path, RecordingText(tape_));
    lastWritten_ = path;
  } catch (const EGameError& error) {
    std::fprintf(stderr, "pelnorat: the game could not be recorded: %s\n", error.what());
    return;
  }
  KeepNewest(folder_);
}

TReplayOutcome::Kind TGameTape::EndKind(const World& w) const {
  if (!outcome_.message.empty()) return TReplayOutcome::WentAstray;
  return EndState(w) == tape_.endState ? TReplayOutcome::SameEnd : TReplayOutcome::OtherEnd;
}

void TGameTape::EndReplay(TTapeDeck& deck, TReplayOutcome::Kind kind) {
  replaying_ = false;
  SetSeedHook({});
  reader_.reset();
  ahead_.reset();
  World& w = deck.DeckWorld();
  w.settings = playerSettings_;
  for (size_t i = 0; i < playerRooms_.size(); ++i) w.roomFiles[i + 1] = playerRooms_[i];
  w.roomCount = uint16_t(playerRooms_.size());
  playerRooms_.clear();
  outcome_.kind = kind;
  outcome_.roomCompleted = ticksRead_ > 0 && completedAt_ == ticksRead_;
  switch (kind) {
    case TReplayOutcome::SameEnd: outcome_.message = replayName_ + ": replayed to the recorded end"; break;
    case TReplayOutcome::OtherEnd:
      outcome_.message = replayName_ + ": the replay ended in another state than the recorded game";
      break;
    case TReplayOutcome::Stopped: outcome_.message = replayName_ + ": the replay was stopped"; break;
    default: break;
  }
  if (onReplayEnd) onReplayEnd(outcome_);
}
