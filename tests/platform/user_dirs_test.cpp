// SPDX-License-Identifier: GPL-3.0-or-later
// The player's folders from the environment, and making them where a
// player's machine may refuse.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "platform/user_dirs.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

TGetEnv EnvOf(std::map<std::string, std::string> vars) {
  return [vars = std::move(vars)](const char* name) -> const char* {
    auto it = vars.find(name);
    return it == vars.end() ? nullptr : it->second.c_str();
  };
}

struct TCase {
  const char* what;
  std::map<std::string, std::string> env;
  const char* data;    // expected path, or nullptr for a problem
  const char* config;
};

TEST(UserDirs, FoldersFollowTheBaseDirectoryRules) {
  const TCase cases[] = {
      {"both set", {{"XDG_DATA_HOME", "/d"}, {"XDG_CONFIG_HOME", "/c/"}, {"HOME", "/h"}}, "/d/", "/c/"},
      {"unset: under HOME", {{"HOME", "/h"}}, "/h/.local/share/", "/h/.config/"},
      {"empty: under HOME", {{"XDG_DATA_HOME", ""}, {"XDG_CONFIG_HOME", ""}, {"HOME", "/h/"}},
       "/h/.local/share/", "/h/.config/"},
      {"relative: passed over", {{"XDG_DATA_HOME", "d"}, {"XDG_CONFIG_HOME", "./c"}, {"HOME", "/h"}},
       "/h/.local/share/", "/h/.config/"},
      {"XDG set without HOME", {{"XDG_DATA_HOME", "/d"}, {"XDG_CONFIG_HOME", "/c"}}, "/d/", "/c/"},
      {"no HOME at all", {}, nullptr, nullptr},
      {"empty HOME", {{"HOME", ""}}, nullptr, nullptr},
      {"relative HOME", {{"HOME", "h"}}, nullptr, nullptr},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    const TGetEnv env = EnvOf(c.env);
    const TUserFolder data = UserDataHome(env), config = UserConfigHome(env);
    EXPECT_EQ(data.path, c.data ? c.data : "");
    EXPECT_EQ(config.path, c.config ? c.config : "");
    EXPECT_EQ(data.problem.empty(), c.data != nullptr) << data.problem;
    EXPECT_EQ(config.problem.empty(), c.config != nullptr) << config.problem;
  }
}

class Folders : public ::testing::Test {
 protected:
  TTempFolder folder{"dirs"};
  const fs::path& base = folder.Path();
};

TEST_F(Folders, MakesEveryMissingParentAndAcceptsAFolderThatIsThere) {
  const std::string deep = (base / "a/b/c").string();
  EXPECT_EQ(MakeFolderFor(deep), "");
  EXPECT_TRUE(fs::is_directory(deep));
  EXPECT_EQ(MakeFolderFor(deep), "");
  EXPECT_EQ(FolderWritable(deep), "");
}

TEST_F(Folders, AFileInTheWayOrAReadOnlyPlaceIsNamedInTheProblem) {
  std::ofstream(base / "file") << "x";
  const std::string cases[] = {(base / "file").string(), (base / "file/pelnorat").string(),
                               // No one may make folders in /proc, not even root.
                               "/proc/self/pelnorat/Kambariai"};
  for (const std::string& path : cases) {
    const std::string problem = MakeFolderFor(path);
    EXPECT_NE(problem.find(path), std::string::npos) << problem;
    EXPECT_TRUE(fs::is_regular_file(base / "file"));
  }
#ifndef __EMSCRIPTEN__
  // Node's view of the disk, which the browser build's tests run on, lets
  // /proc look writable; there is no /proc in a browser.
  EXPECT_NE(FolderWritable("/proc/self"), "");
#endif
  EXPECT_NE(FolderWritable((base / "missing").string()), "");
}

}  // namespace
