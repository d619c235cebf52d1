// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lock of a folder of the player's files, held while a small file of it
// is read again and written whole, so that two copies of the game that write
// it at the same time both keep what they add. The system lets it go when
// the descriptor closes, however the copy ends.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

class TFolderLock {
 public:
  explicit TFolderLock(const std::string& folder) {
    fd_ = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    // Another copy writes a few hundred bytes: 3 s is far more than it needs.
    for (int i = 0; i < 300; ++i) {
      if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        locked_ = true;
        return;
      }
      // A file system that knows no locks (a browser's storage) has no
      // second copy of the game writing beside this one.
      if (errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL) {
        locked_ = true;
        return;
      }
      if (errno != EWOULDBLOCK) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  TFolderLock(const TFolderLock&) = delete;
  TFolderLock& operator=(const TFolderLock&) = delete;
  ~TFolderLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool Locked() const { return locked_; }

 private:
  int fd_ = -1;
  bool locked_ = false;
};
