// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/durable_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "platform/errors.h"
#include "platform/messages.h"

namespace {

// Every write failure ends here, with the path and the system's text for `error`; the function
// never returns, so callers need no code after it.
[[noreturn]] void Fail(const std::string& path, int error) {
  throw EInOutError("Cannot write \"" + path + "\": " + std::strerror(error));
}

// The rename reaches the disk only with the folder that holds the name.
void SyncFolderOf(const std::string& path) {
  // A bare file name has an empty parent, which is why the current folder "." is opened instead. A
  // folder that cannot be opened is skipped without a report, because the file itself is already
  // written and renamed by then.
  const std::string folder = std::filesystem::path(path).parent_path().string();
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

// Stops only when every byte is written. A write interrupted by a signal (EINTR) is tried again
// from the same offset, and a write of zero bytes counts as a failure so the loop cannot spin
// forever.
bool WriteAllBytes(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

// A path that cannot be examined, or that is not a symbolic link, comes back as given, with `link`
// false and no `problem`.
TLinkTarget LinkTargetOf(const std::string& path) {
  TLinkTarget target;
  target.path = path;
  struct stat st{};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return target;
  target.link = true;
  // realpath follows the whole chain of links, so `path` becomes the last file in the chain, not
  // the first link's text.
  if (char* real = ::realpath(path.c_str(), nullptr)) {
    target.path = real;
    std::free(real);
    return target;
  }
  // errno is saved before read_symlink, which may change it. ENOENT means the chain ends at a name
  // with no file behind it; any other error is reported with its system text. `to` is only for the
  // message and is empty if the link cannot be read.
  const int error = errno;
  std::error_code ec;
  const std::string to = std::filesystem::read_symlink(path, ec).string();
  target.problem = error == ENOENT ? Fill(Tr("„{1}“ yra nuoroda į „{2}“, o tokio failo nėra"), {path, to})
                                   : Fill(Tr("„{1}“ yra nuoroda į „{2}“, kurios tikslo rasti nepavyko: {3}"),
                                          {path, to, std::strerror(error)});
  return target;
}

// The order is: write the temporary file, fsync it, close it, rename it over the target, then sync
// the folder. If the rename ran before the fsync, a crash could leave the new name pointing at
// bytes that never reached the disk.
void WriteFileDurably(const std::string& linkOrPath, const std::string& bytes) {
  const TLinkTarget target = LinkTargetOf(linkOrPath);
  if (!target.problem.empty())
    throw EInOutError(Fill(Tr("Failo „{1}“ įrašyti negalima: {2}"), {linkOrPath, target.problem}));
  const std::string& path = target.path;
  // The process number keeps two copies of the game from sharing one
  // temporary file.
  const std::string temporary = path + "." + std::to_string(::getpid()) + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) Fail(path, errno);
  const bool written = WriteAllBytes(fd, bytes) && ::fsync(fd) == 0;
  // Taken at once, because close may change errno. If the write or fsync failed, their error is
  // reported; if only close failed, close's error is.
  const int writeError = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    const int error = written ? errno : writeError;
    std::remove(temporary.c_str());
    Fail(path, error);
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    std::remove(temporary.c_str());
    Fail(path, error);
  }
  SyncFolderOf(path);
}

// `bytes` is cleared only once the file has opened, so on a later refusal it may hold part of the
// file. The loop stops appending once the size has passed `limit`, so at most one chunk beyond the
// limit is ever held.
bool ReadSmallFile(const std::string& path, size_t limit, std::string& bytes, std::string& problem) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    problem = Fill(Tr("„{1}“ nėra failas"), {path});
    return false;
  }
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    problem = Fill(Tr("„{1}“ perskaityti nepavyko: {2}"), {path, std::strerror(errno)});
    return false;
  }
  bytes.clear();
  char buffer[4096];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0 && bytes.size() <= limit) bytes.append(buffer, n);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) {
    problem = Fill(Tr("„{1}“ perskaityti nepavyko"), {path});
    return false;
  }
  if (bytes.size() > limit) {
    problem = Fill(Tr("„{1}“ didesnis nei {2} baitų"), {path, std::to_string(limit)});
    return false;
  }
  return true;
}

// Example: "save.dat.4242.tmp" loses ".tmp", the digits 4242 are walked back over, the dot before
// them is found, and the result is "save.dat". "a.tmp" has no digits and ".12.tmp" has nothing
// before the dot, so both give "".
std::string TemporaryBase(const std::string& name) {
  const std::string end = ".tmp";
  if (name.size() <= end.size() || name.compare(name.size() - end.size(), end.size(), end) != 0) return "";
  size_t digits = name.size() - end.size();
  const size_t last = digits;
  while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9') --digits;
  if (digits == last || digits < 2 || name[digits - 1] != '.') return "";
  return name.substr(0, digits - 1);
}

int RemoveLeftTemporaries(const std::string& folder, const std::function<bool(const std::string&)>& ours) {
  constexpr std::time_t kMinute = 60;
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return 0;
  // The duplicate goes to fdopendir and is closed by closedir, while `dir` stays open for fstatat,
  // unlinkat and the final fsync.
  const int listing = ::dup(dir);
  DIR* entries = listing >= 0 ? ::fdopendir(listing) : nullptr;
  if (!entries) {
    if (listing >= 0) ::close(listing);
    ::close(dir);
    return 0;
  }
  int removed = 0;
  const std::time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(entries)) {
    const std::string name = entry->d_name;
    const std::string base = TemporaryBase(name);
    struct stat st{};
    // The name is skipped when it is not such a temporary, belongs to another file, cannot be
    // examined, is a link (which is not followed) or anything else that is not a plain file, or
    // was changed less than a minute ago.
    if (base.empty() || !ours(base) || ::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(st.st_mode) || now - st.st_mtime < kMinute)
      continue;
    if (::unlinkat(dir, name.c_str(), 0) == 0) ++removed;
  }
  ::closedir(entries);
  // The folder is synced only when a name was actually removed, so that the removals reach the
  // disk.
  if (removed > 0) ::fsync(dir);
  ::close(dir);
  return removed;
}
