// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's own folders as the desktop's base-directory rules give them:
// data in $XDG_DATA_HOME (~/.local/share when it is unset) and settings in
// $XDG_CONFIG_HOME (~/.config). A variable that holds a relative path is
// passed over, as those rules ask, and the home folder is used instead.
#include <functional>
#include <string>

// Reads one environment variable; nullptr when it is unset. Tests give their
// own environment; the program reads the process's.
using TGetEnv = std::function<const char*(const char*)>;
const char* ProcessEnv(const char* name);

// A folder found for the player, or why none could be found.
struct TUserFolder {
  std::string path;     // ends in '/'; empty when none was found
  std::string problem;  // why not, for the player to read
};

TUserFolder UserDataHome(const TGetEnv& env);
TUserFolder UserConfigHome(const TGetEnv& env);

// Makes the folder and every missing parent. Returns the empty string, or a
// sentence naming the folder and the system's reason.
std::string MakeFolderFor(const std::string& path);

// The empty string when files can be made in the folder, else why not.
std::string FolderWritable(const std::string& path);
