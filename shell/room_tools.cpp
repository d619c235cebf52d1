// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/room_tools.h"

#include <filesystem>
#include <memory>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/picture_list.h"
#include "platform/random.h"
#include "platform/text_file.h"
#include "play/solver.h"
#include "rooms/room_file.h"
#include "rooms/room_store.h"
#include "shell/command_line.h"
#include "shell/game_paths.h"
#include "shell/game_tape.h"
#include "shell/recording.h"
#include "world/room_check.h"
#include "world/room_start.h"

namespace {

constexpr const char* kRoomExtension = ".MG";
constexpr uint16_t kEnterKey = 13;  // steps the selected weapon on in play
const char* const kDefaultRun = "solved.rec";

// The room as the first room of a new game finds it at its first tick: the
// start settings and lives, the room start's seed and its draw for the
// background, the room laid.
void StartAsAGame(World& w, uint32_t seed) {
  w.settings = kStartSettings;
  w.lives = kStartSettings.startLives;
  w.random.Seed(seed);
  StartRoom(w);
  const int32_t backgrounds = BackgroundCount();
  if (backgrounds >= 1) w.random.Below(backgrounds);
  w.roomNumber = 1;
}

// The recording of the run: a new game of the one room, its seed, the
// ticks with their weapon keys, the seed of the room start that finds the
// list done, and the state the game ends in on the title.
TRecording RunRecording(const std::string& name, const std::string& hash, uint32_t seed,
                        const std::vector<TSolveTick>& run, World& played) {
  TRecording r;
  r.version = GameVersion();
  r.settings = kStartSettings;
  r.lives = kStartSettings.startLives;
  r.roomNumber = 0;
  r.rooms.push_back({hash, name});
  r.Add({TRecord::Seed, seed});
  for (const TSolveTick& tick : run) {
    for (int32_t k = 0; k < tick.nextWeapon; ++k) r.Add({TRecord::Key, kEnterKey});
    r.Add({TRecord::Tick, tick.states});
  }
  r.Add({TRecord::Seed, seed + 1});
  StartRoom(played);
  played.roomNumber = 0;
  r.endState = EndState(played);
  return r;
}

// The name the list gives the room, or empty when the list holds none such.
std::string ListedName(const std::string& room) {
  std::vector<std::string> names;
  try {
    names = ReadRoomList(ReadRoomStoreFile("info.MG", kMaxRoomListBytes));
  } catch (const EGameError&) {
    return "";
  }
  for (const std::string& name : names)
    if (!name.empty() && (name == room || name == room + kRoomExtension)) return name;
  return "";
}

}  // namespace

bool LoadRoomNamed(const std::string& room, World& w, std::string& listedName, std::string& error) {
  listedName = ListedName(room);
  TRoom read;
  try {
    if (!listedName.empty()) ReadListedRoom(listedName, read);
    else if (PathTaken(room)) ReadRoomFile(room, read);
    else {
      error = "no room named \"" + room + "\" in the room list and no such file";
      return false;
    }
  } catch (const EGameError& e) {
    error = e.what();
    return false;
  }
  ApplyRoom(w, read);
  return true;
}

int RunRoomCheck(const std::string& room, std::FILE* out, std::FILE* err) {
  auto w = std::make_unique<World>();
  std::string listed, error;
  if (!LoadRoomNamed(room, *w, listed, error)) {
    std::fprintf(err, "pelnorat: %s\n", error.c_str());
    return kRoomBadFile;
  }
  const TRoomCheck check = CheckRoom(*w);
  std::fprintf(out, "%s: %s\n", room.c_str(), RoomCheckLine(check).c_str());
  return check.Passed() ? kRoomWinnable : kRoomNotWinnable;
}

int32_t BackgroundCount() {
  const std::string path = GamePath("Image\\fonai.dxg");
  if (!FileExists(path)) return 0;
  TPictureList list;
  try {
    list.LoadFromFile(path);
  } catch (const EGameError&) {
    return 0;
  }
  return list.Count();
}

int RunRoomSolve(const std::string& room, const std::string& outFile, std::FILE* out, std::FILE* err) {
  auto w = std::make_unique<World>();
  std::string listed, error;
  if (!LoadRoomNamed(room, *w, listed, error)) {
    std::fprintf(err, "pelnorat: %s\n", error.c_str());
    return kRoomBadFile;
  }
  // A search that every run of a seed ends in a death is tried again with
  // the next seed (the creatures that come back land elsewhere), while the
  // time allows.
  const auto room0 = std::make_unique<World>(*w);
  TSolveResult result;
  uint32_t seed = kSolveSeed;
  int64_t states = 0;
  double seconds = 0, wallSeconds = 0;
  const TSolveLimits limits;
  for (uint32_t k = 0; k < kSolveSeeds; ++k) {
    seed = kSolveSeed + k;
    *w = *room0;
    StartAsAGame(*w, seed);
    result = SolveRoom(*w, TSolveLimits{.maxStates = limits.maxStates - states,
                                        .maxSeconds = limits.maxSeconds - seconds});
    states += result.states;
    seconds += result.seconds;
    wallSeconds += result.wallSeconds;
    if (result.kind != TSolveResult::GaveUp || states >= limits.maxStates || seconds >= limits.maxSeconds) break;
  }
  std::fprintf(out, "%s: states searched %lld, time taken %.2f s (processor time %.2f s), seed %u\n", room.c_str(),
               (long long)states, wallSeconds, seconds, seed);
  if (result.kind == TSolveResult::CheckFailed) {
    std::fprintf(out, "%s: no run: the room check fails: %s\n", room.c_str(), RoomCheckLine(result.check).c_str());
    return kRoomNotWinnable;
  }
  if (result.kind == TSolveResult::GaveUp) {
    std::fprintf(out, "%s: no run found: the search gave up: %s\n", room.c_str(), result.reason.c_str());
    return kRoomNotWinnable;
  }
  // The run played once more on the room as a game starts it, for the state
  // the recording ends in.
  *w = *room0;
  StartAsAGame(*w, seed);
  PlaysToCompletion(*w, result.run);
  const std::string name = listed.empty() ? std::filesystem::path(room).filename().string() : listed;
  const std::string file = outFile.empty() ? kDefaultRun : outFile;
  std::fprintf(out, "%s: a run found: ticks of the run %zu (%.1f s of play)\n", room.c_str(), result.run.size(),
               double(result.run.size()) * 0.04);
  try {
    // A room given by its path is recorded with the hash of that file, so the
    // run replays wherever the same file is listed under its name.
    const std::string hash = listed.empty() ? RoomHash(ReadFileBytes(room)) : ListedRoomHash(name);
    WriteFileAtomic(file, RecordingText(RunRecording(name, hash, seed, result.run, *w)));
  } catch (const EGameError& e) {
    std::fprintf(err, "pelnorat: the run could not be written: %s\n", e.what());
    return kRoomNotWinnable;
  }
  std::fprintf(out, "%s: the run is written to %s%s\n", room.c_str(), file.c_str(),
               listed.empty() ? " (it replays once the room is in the room list under its file name)" : "");
  return kRoomWinnable;
}
