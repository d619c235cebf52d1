// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh, empty temporary folder for one test, gone again when the test ends.
#include <filesystem>
#include <string>
#include <unistd.h>

class TTempFolder {
 public:
  explicit TTempFolder(const std::string& what)
      : path_(std::filesystem::temp_directory_path() / ("pelnorat-" + what + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TTempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  operator const std::filesystem::path&() const { return path_; }

 private:
  std::filesystem::path path_;
};
