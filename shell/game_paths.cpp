// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/game_paths.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/durable_file.h"
#include "platform/errors.h"
#include "platform/messages.h"

namespace fs = std::filesystem;

namespace {

#ifndef PELNORAT_DATA_FROM_PROGRAM
#define PELNORAT_DATA_FROM_PROGRAM "../share/games/pelnorat"
#endif

constexpr const char* kRooms = "Kambariai";
constexpr const char* kRoomList = "info.MG";
constexpr const char* kGameName = "pelnorat/";
constexpr const char* kSettingsName = "settings.txt";
// A shipped room is a few kilobytes; the largest room the editor can make
// (99 x 99 blocks full of things) stays well under this.
constexpr size_t kMaxShippedFile = 4 << 20;

std::string Normal(const fs::path& path) {
  std::string s = path.lexically_normal().string();
  if (s.empty() || s.back() != '/') s += '/';
  return s;
}

// True when `inner` is `outer` or lies inside it, links followed as far as
// they lead.
bool Within(const fs::path& inner, const fs::path& outer) {
  std::error_code ec;
  const fs::path a = fs::weakly_canonical(inner, ec);
  if (ec) return false;
  const fs::path b = fs::weakly_canonical(outer, ec);
  if (ec) return false;
  std::string in = a.string(), out = b.string();
  while (in.size() > 1 && in.back() == '/') in.pop_back();
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  const std::string folder = out == "/" ? out : out + "/";
  return in == out || in.compare(0, folder.size(), folder) == 0;
}

// Why the player's folder may not be used: it lies in the game's installed
// data or holds it (a prefix or data home chosen so that they meet), where
// the next install would write over the player's rooms.
std::string InsideTheInstall(const std::string& player, const std::string& data) {
  if (Within(player, data) || Within(data, player))
    return Fill(Tr("žaidėjo aplankas „{1}“ sutampa su įdiegto žaidimo aplanku „{2}“, o jį kitas įdiegimas perrašytų"),
                {player, data});
  return "";
}

// The player's rooms folder under the data home: made if missing, filled on
// the first run, checked for writing. On any failure the shipped rooms are
// read where they lie and nothing is written.
void FindPlayerRooms(TGameLayout& layout, const TGetEnv& env) {
  const TUserFolder home = UserDataHome(env);
  std::string problem = home.problem;
  if (problem.empty()) {
    const std::string player = home.path + kGameName;
    const std::string rooms = player + kRooms;
    problem = InsideTheInstall(player, layout.dataFolder);
    if (problem.empty()) problem = MakeFolderFor(rooms);
    if (problem.empty()) problem = FolderWritable(rooms);
    if (problem.empty()) problem = SeedRooms(layout.dataFolder + kRooms, rooms);
    if (problem.empty()) {
      layout.playerFolder = player;
      return;
    }
  }
  layout.playerFolder = layout.dataFolder;
  layout.readOnlyReason = Fill(Tr("žaidėjo kambarių aplanko nėra ({1})"), {problem});
  layout.problems.push_back(Fill(Tr("Kambarių įrašyti nepavyks: {1}. Žaidžiama su kartu pateiktais kambariais; kad "
                                    "galėtumėte laikyti savo kambarius, nurodykite XDG_DATA_HOME arba HOME aplanką, "
                                    "į kurį galima rašyti."),
                                 {problem}));
}

void FindSettings(TGameLayout& layout, const TGetEnv& env) {
  const TUserFolder home = UserConfigHome(env);
  std::string problem = home.problem;
  if (problem.empty()) {
    const std::string folder = home.path + kGameName;
    problem = MakeFolderFor(folder);
    if (problem.empty()) {
      layout.settingsFile = folder + kSettingsName;
      return;
    }
  }
  layout.problems.push_back(Fill(Tr("Nustatymai nebus išsaugoti: {1}."), {problem}));
}

}  // namespace

const char* InstalledDataFromProgram() { return PELNORAT_DATA_FROM_PROGRAM; }

TGameLayout FindGameLayout(const std::string& programFolder, const std::string& dataFromProgram,
                           const TGetEnv& env) {
  TGameLayout layout;
  const fs::path installedData = fs::path(programFolder) / dataFromProgram;
  std::error_code ec;
  layout.installed = fs::is_directory(installedData, ec);
  if (layout.installed) {
    layout.dataFolder = Normal(installedData);
    FindPlayerRooms(layout, env);
  } else {
    layout.dataFolder = Normal(programFolder);
    layout.playerFolder = layout.dataFolder;
  }
  FindSettings(layout, env);
  return layout;
}

std::string SeedRooms(const std::string& shipped, const std::string& rooms) {
  const fs::path list = fs::path(rooms) / kRoomList;
  std::error_code ec;
  if (fs::exists(list, ec) || !fs::is_directory(shipped, ec)) return "";
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(shipped, ec))
    if (entry.is_regular_file(ec) && entry.path().filename() != kRoomList) files.push_back(entry.path());
  if (ec) return Fill(Tr("pateiktų kambarių aplanko „{1}“ perskaityti nepavyko: {2}"), {shipped, ec.message()});
  std::sort(files.begin(), files.end());
  // The list goes last: while it is missing the next start copies again.
  if (fs::exists(fs::path(shipped) / kRoomList, ec)) files.push_back(fs::path(shipped) / kRoomList);
  for (const fs::path& from : files) {
    const fs::path to = fs::path(rooms) / from.filename();
    if (fs::exists(fs::symlink_status(to, ec))) continue;
    std::string bytes, problem;
    if (!ReadSmallFile(from.string(), kMaxShippedFile, bytes, problem)) return problem;
    try {
      WriteFileDurably(to.string(), bytes);
    } catch (const EInOutError& error) {
      return error.what();
    }
  }
  return "";
}
