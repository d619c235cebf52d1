// SPDX-License-Identifier: GPL-3.0-or-later
// Every folder under tests/runs/ is one scripted run: its rooms played with
// its script must print exactly its expected summaries.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "shell/main_form.h"
#include "support/scripted_run.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> RunFolders() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(fs::path(PELNORAT_SOURCE_DIR) / "tests/runs"))
    if (entry.is_directory() && fs::exists(entry.path() / "script")) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class ScriptedRun : public ::testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(ScriptedRun, PrintsTheExpectedSummaries) {
  const fs::path folder = fs::path(PELNORAT_SOURCE_DIR) / "tests/runs" / GetParam();
  ASSERT_TRUE(fs::exists(folder / "expected")) << "no expected summaries in " << folder;
  const std::string expected = ReadText(folder / "expected");
  ASSERT_FALSE(expected.empty());
  const std::string actual = RunFolder(folder.string());
  EXPECT_EQ(actual, expected);
  if (actual != expected) {
    // The summaries as printed, byte for byte, to compare or review.
    const fs::path kept = fs::current_path() / "runs-actual" / GetParam();
    fs::create_directories(kept.parent_path());
    std::ofstream(kept, std::ios::binary) << actual;
    ADD_FAILURE() << "the run's summaries are in " << kept;
  }
}

// The title and play screens draw again only what changed since their last
// frame. Played again with another flip after every tick, which makes each
// of them draw its whole frame, a run must show the same frame at every tick.
TEST_P(ScriptedRun, FramesDrawnWhereTheyChangedEqualWholeFrames) {
  const std::string folder = (fs::path(PELNORAT_SOURCE_DIR) / "tests/runs" / GetParam()).string();
  auto hash = [](const TSurface& frame) {
    uint64_t h = 1469598103934665603ull;
    for (int32_t y = 0; y < frame.Height(); ++y)
      for (int32_t x = 0; x < frame.Width(); ++x) h = (h ^ frame.Pixel(x, y)) * 1099511628211ull;
    return h;
  };
  std::vector<uint64_t> changedOnly, whole;
  RunFolder(folder, [&](int) { changedOnly.push_back(hash(Main.display.LastFrame())); });
  RunFolder(folder, [&](int) {
    whole.push_back(hash(Main.display.LastFrame()));
    Main.display.Flip();
  });
  ASSERT_EQ(changedOnly.size(), whole.size());
  for (size_t t = 0; t < whole.size(); ++t) ASSERT_EQ(changedOnly[t], whole[t]) << "tick " << t + 1;
}

INSTANTIATE_TEST_SUITE_P(Runs, ScriptedRun, ::testing::ValuesIn(RunFolders()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });
