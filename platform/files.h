// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files beside the program. Every path the game uses is the program's folder
// followed by a relative name; separators are the platform's.
#include <cstdint>
#include <string>
#include <vector>

// The folder of the running program, ending in a separator. Tests and the
// headless runs set it to a folder of their own.
const std::string& ProgramFolder();
void SetProgramFolder(const std::string& folder);

// The folder that holds the player's rooms folder Kambariai, ending in a
// separator. Until it is set it is the program folder, as in a build tree,
// where the rooms lie beside the program. An installed game keeps them in the
// player's home instead; when no such folder can be had the shipped rooms are
// read where they lie and `readOnlyReason` says why nothing may be written
// there: the game's files under its prefix are never changed.
// An empty folder goes back to the program folder.
void SetPlayerFolder(const std::string& folder, const std::string& readOnlyReason = "");

// Why nothing may be written at `path`, in a player's folder that may not be
// written; the empty string when it may.
std::string WriteRefusal(const std::string& path);

// Folder + relative name, with '\' in the name turned into '/'. Names under
// Kambariai are the player's and lie in the player's folder; all others (Image,
// Music) lie in the program folder.
std::string GamePath(const std::string& relative);

bool FileExists(const std::string& path);
// True when anything is there (a file, folder, FIFO, device or link), so that
// nothing in the way is taken for a missing file and written over.
bool PathTaken(const std::string& path);
// Creates the file empty; returns false when it cannot (nothing is reported).
// These three refuse a path in a player's folder that may not be written.
bool CreateEmptyFile(const std::string& path);
bool MakeFolder(const std::string& path);

// Writes the file so that a failure never leaves it half-written: the bytes go
// to a temporary file in the same folder, which is then renamed over the old
// one. Throws EInOutError naming the file on failure; the old file is intact.
void WriteFileAtomic(const std::string& path, const std::string& bytes);
