// Every folder under tests/runs/ is one scripted run: its rooms played with
// its script must print exactly its expected summaries.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

INSTANTIATE_TEST_SUITE_P(Runs, ScriptedRun, ::testing::ValuesIn(RunFolders()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });
