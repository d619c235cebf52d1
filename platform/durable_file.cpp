#include "platform/durable_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

#include "platform/errors.h"

namespace {

[[noreturn]] void Fail(const std::string& path, int error) {
  throw EInOutError("Cannot write \"" + path + "\": " + std::strerror(error));
}

// The rename reaches the disk only with the folder that holds the name.
void SyncFolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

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

void WriteFileDurably(const std::string& path, const std::string& bytes) {
  // The process number keeps two copies of the game from sharing one
  // temporary file.
  const std::string temporary = path + "." + std::to_string(::getpid()) + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) Fail(path, errno);
  const bool written = WriteAllBytes(fd, bytes) && ::fsync(fd) == 0;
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

bool ReadSmallFile(const std::string& path, size_t limit, std::string& bytes, std::string& problem) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    problem = "„" + path + "“ nėra failas";
    return false;
  }
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    problem = "„" + path + "“ perskaityti nepavyko: " + std::strerror(errno);
    return false;
  }
  bytes.clear();
  char buffer[4096];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0 && bytes.size() <= limit) bytes.append(buffer, n);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) {
    problem = "„" + path + "“ perskaityti nepavyko";
    return false;
  }
  if (bytes.size() > limit) {
    problem = "„" + path + "“ didesnis nei " + std::to_string(limit) + " baitų";
    return false;
  }
  return true;
}
