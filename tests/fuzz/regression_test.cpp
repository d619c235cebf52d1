// SPDX-License-Identifier: GPL-3.0-or-later
// Every input that once broke a reader, and the seeds of the fuzz corpus,
// fed again to the same entries the fuzz targets use.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/entries.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> Load(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(FuzzRegressions, EveryKeptInputIsHandled) {
  int fed = 0;
  for (const char* folder : {"fuzz/regressions", "fuzz/corpus"}) {
    const fs::path root = fs::path(PELNORAT_SOURCE_DIR) / folder;
    if (!fs::exists(root)) continue;
    for (const auto& target : fs::directory_iterator(root)) {
      if (!target.is_directory()) continue;
      const fuzz::TEntry entry = fuzz::EntryByName(target.path().filename().string());
      ASSERT_NE(entry, nullptr) << "no fuzz entry for " << target.path();
      for (const auto& input : fs::directory_iterator(target.path())) {
        const std::vector<uint8_t> bytes = Load(input.path());
        SCOPED_TRACE(input.path().string());
        entry(bytes.data(), bytes.size());
        ++fed;
      }
    }
  }
  EXPECT_GT(fed, 0) << "the seed corpus is missing";
}
