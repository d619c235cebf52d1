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

// Program folder + relative name, with '\' in the name turned into '/'.
std::string GamePath(const std::string& relative);

bool FileExists(const std::string& path);
// True when anything is there (a file, folder, FIFO, device or link), so that
// nothing in the way is taken for a missing file and written over.
bool PathTaken(const std::string& path);
// Creates the file empty; returns false when it cannot (nothing is reported).
bool CreateEmptyFile(const std::string& path);
bool MakeFolder(const std::string& path);

// Writes the file so that a failure never leaves it half-written: the bytes go
// to a temporary file in the same folder, which is then renamed over the old
// one. Throws EInOutError naming the file on failure; the old file is intact.
void WriteFileAtomic(const std::string& path, const std::string& bytes);
