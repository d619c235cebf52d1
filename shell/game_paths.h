// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the game finds its data and keeps the player's files.
//
// A build tree holds everything beside the program: Image/, Music/ and the
// rooms folder Kambariai/, which the player's rooms join. An installed game is
// told apart by its data folder, <prefix>/share/games/pelnorat, lying at a
// fixed place relative to the program's own folder (<prefix>/bin): it reads
// its pictures and music from there and never writes under the prefix. The
// player's rooms and their list live in $XDG_DATA_HOME/pelnorat/Kambariai,
// first filled from the shipped rooms, and the settings in
// $XDG_CONFIG_HOME/pelnorat/ in either case. The two never meet, whatever the
// prefix: with the prefix ~/.local the data lies in
// ~/.local/share/games/pelnorat and the player's rooms in
// ~/.local/share/pelnorat, where an earlier version that kept its data there
// also left them, so a player's folder of that version goes on as it is. A
// data home chosen inside the installed data (or around it) is not used: the
// shipped rooms are then played where they lie, read only.
#include <string>
#include <vector>

#include "platform/user_dirs.h"

struct TGameLayout {
  bool installed = false;
  std::string dataFolder;      // holds Image/, Music/ and the shipped Kambariai/
  std::string playerFolder;    // holds the player's Kambariai/
  std::string readOnlyReason;  // why the player's folder may not be written; empty when it may
  std::string settingsFile;    // empty when no folder for the settings could be had
  // What the player must be told once at start: a folder that could not be
  // made or written, and what the game does instead.
  std::vector<std::string> problems;
};

// The data folder of an installed game as seen from the program's folder,
// set by the build from the install folders.
const char* InstalledDataFromProgram();

// Finds the layout for a program in `programFolder` (ending in '/'), with
// `dataFromProgram` the relative way from it to an installed data folder.
// Makes the player's folders it needs and fills an empty rooms folder from
// the shipped one.
TGameLayout FindGameLayout(const std::string& programFolder, const std::string& dataFromProgram,
                           const TGetEnv& env);

// Copies the shipped rooms and their list into the player's rooms folder when
// it has no list yet (the first run, or a run cut short while copying), never
// over a file that is there: rooms first and the list last, each whole or not
// at all. Returns the empty string, or what went wrong.
std::string SeedRooms(const std::string& shipped, const std::string& rooms);
