// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/errors.h"
#include "platform/messages.h"

namespace {
// Function-local statics are set up on first use, so they are ready before any other code asks for
// them. The default "./" makes relative paths work before SetProgramFolder is called.
std::string& Folder() {
  static std::string folder = "./";
  return folder;
}

struct TPlayerFolder {
  std::string folder;  // empty: the program folder
  std::string readOnlyReason;
};

TPlayerFolder& Player() {
  static TPlayerFolder player;
  return player;
}

std::string WithSeparator(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

// The name matches when it is exactly "Kambariai", or "Kambariai" followed by either separator.
// "KambariaiX" does not match.
bool IsPlayerName(const std::string& relative) {
  const std::string rooms = "Kambariai";
  return relative.compare(0, rooms.size(), rooms) == 0 &&
         (relative.size() == rooms.size() || relative[rooms.size()] == '/' || relative[rooms.size()] == '\\');
}

// The reason a path may not be written, or nullptr when it may.
const std::string* ReadOnly(const std::string& path) {
  const TPlayerFolder& p = Player();
  // A path is refused only when a reason is set and the path starts with the player's folder.
  // Paths elsewhere, such as the program folder, may still be written.
  if (p.readOnlyReason.empty() || path.compare(0, p.folder.size(), p.folder) != 0) return nullptr;
  return &p.readOnlyReason;
}
}  // namespace

const std::string& ProgramFolder() { return Folder(); }

void SetProgramFolder(const std::string& folder) { Folder() = WithSeparator(folder); }

void SetPlayerFolder(const std::string& folder, const std::string& readOnlyReason) {
  Player() = {folder.empty() ? folder : WithSeparator(folder), readOnlyReason};
}

std::string WriteRefusal(const std::string& path) {
  const std::string* reason = ReadOnly(path);
  return reason ? *reason : "";
}

// Names under Kambariai go to the player's folder only when one is set; otherwise every name goes
// to the program folder. Backslashes are turned into slashes across the whole joined path, the
// folder part included.
std::string GamePath(const std::string& relative) {
  const std::string& player = Player().folder;
  std::string path = (IsPlayerName(relative) && !player.empty() ? player : ProgramFolder()) + relative;
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// symlink_status does not follow links, so a link whose target is missing still counts as taken;
// FileExists, by contrast, follows links.
bool PathTaken(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

bool CreateEmptyFile(const std::string& path) {
  if (ReadOnly(path)) return false;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  return std::fclose(f) == 0;
}

bool MakeFolder(const std::string& path) {
  if (ReadOnly(path)) return false;
  std::error_code ec;
  // create_directories also makes any missing parent folders. A folder that already exists is not
  // an error, so the result is true.
  std::filesystem::create_directories(path, ec);
  return !ec;
}

// The temporary file is the target's name with ".tmp" added, placed in the same folder, so the
// rename replaces the file in one step.
void WriteFileAtomic(const std::string& path, const std::string& bytes) {
  if (const std::string* reason = ReadOnly(path)) throw EInOutError("Cannot write \"" + path + "\": " + *reason);
  const std::string temporary = path + ".tmp";
  std::FILE* f = std::fopen(temporary.c_str(), "wb");
  if (!f) throw EInOutError(Fill(Tr("Failo „{1}“ įrašyti nepavyko: {2}"), {path, std::strerror(errno)}));
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  const bool flushed = std::fflush(f) == 0;
  const bool closed = std::fclose(f) == 0;
  if (!written || !flushed || !closed) {
    // Whichever of fwrite, fflush or fclose failed last left its errno here. The temporary file is
    // removed before the throw.
    const int error = errno;
    std::remove(temporary.c_str());
    throw EInOutError(Fill(Tr("Failo „{1}“ įrašyti nepavyko: {2}"), {path, std::strerror(error)}));
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    std::remove(temporary.c_str());
    throw EInOutError(Fill(Tr("Failo „{1}“ įrašyti nepavyko: {2}"), {path, std::strerror(error)}));
  }
}
