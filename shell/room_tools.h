// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The room tools of the command line: the check of a room (--check ROOM) and
// the search for a winning run (--solve ROOM). ROOM is a room of the list,
// named with or without ".MG", or the path of any room file.
#include <cstdio>
#include <string>

#include "world/world.h"

// A room named on the command line, read into `w` (a world fresh but for its
// settings). `listedName` is the list's name of the room, empty when it was
// read from a path; `error` says why a file could not be read (false).
bool LoadRoomNamed(const std::string& room, World& w, std::string& listedName, std::string& error);

// Exit statuses of the tools: the room can be won (a run was found), it
// cannot (none was found), the file is bad.
constexpr int kRoomWinnable = 0, kRoomNotWinnable = 1, kRoomBadFile = 2;

// --check ROOM: one line on `out` (or the reason the file is bad on `err`).
int RunRoomCheck(const std::string& room, std::FILE* out, std::FILE* err);

// The number of background pictures a game draws its background from (the
// room start draws one random number for it when there are any).
int32_t BackgroundCount();

// The seeds the solver's runs are played with (the first, and the next ones
// after a search that found every run ending in a death); the one used is
// written into the recording as the room start's seed.
constexpr uint32_t kSolveSeed = 1;
constexpr uint32_t kSolveSeeds = 8;

// --solve ROOM [--out FILE]: searches for a winning run, says the ticks of
// the run, the states searched and the time taken, and writes the run as a
// recording (by default solved.rec) that a replay plays to the completed
// room.
int RunRoomSolve(const std::string& room, const std::string& outFile, std::FILE* out, std::FILE* err);
