// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/user_dirs.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "platform/messages.h"

namespace fs = std::filesystem;

namespace {

std::string WithSeparator(std::string path) {
  // Callers append names directly, so the path must end in '/'.
  if (path.back() != '/') path += '/';
  return path;
}

// $variable when it names an absolute folder, else $HOME followed by the
// fallback; a HOME that is unset, empty or relative gives no folder at all.
TUserFolder BaseFolder(const TGetEnv& env, const char* variable, const char* underHome) {
  const char* value = env(variable);
  // Only a value starting with '/' is taken, so a relative value falls through to HOME.
  if (value && value[0] == '/') return {WithSeparator(value), ""};
  const char* home = env("HOME");
  if (!home || home[0] == '\0')
    return {"", std::string("nenustatytas nei ") + variable + ", nei HOME"};
  if (home[0] != '/') return {"", Fill(Tr("HOME „{1}“ nėra absoliutus kelias"), {home})};
  // HOME "/home/a" and fallback ".local/share/" give "/home/a/.local/share/".
  return {WithSeparator(home) + underHome, ""};
}

}  // namespace

const char* ProcessEnv(const char* name) { return std::getenv(name); }

TUserFolder UserDataHome(const TGetEnv& env) { return BaseFolder(env, "XDG_DATA_HOME", ".local/share/"); }

TUserFolder UserConfigHome(const TGetEnv& env) { return BaseFolder(env, "XDG_CONFIG_HOME", ".config/"); }

std::string MakeFolderFor(const std::string& path) {
  std::error_code ec;
  // A folder that already exists needs nothing more.
  if (fs::is_directory(path, ec)) return "";
  fs::create_directories(path, ec);
  // The second check matters: when creation reports no error yet the path is still not a folder (a
  // plain file stands there), ENOTDIR's text becomes the reason.
  if (!ec && fs::is_directory(path, ec)) return "";
  const std::string reason = ec ? ec.message() : std::string(std::strerror(ENOTDIR));
  return Fill(Tr("aplanko „{1}“ sukurti nepavyko: {2}"), {path, reason});
}

std::string FolderWritable(const std::string& path) {
  // Write permission alone is not enough to make files in a folder; search (X) permission is
  // needed too.
  if (::access(path.c_str(), W_OK | X_OK) == 0) return "";
  return Fill(Tr("į aplanką „{1}“ rašyti negalima: {2}"), {path, std::strerror(errno)});
}
