// SPDX-License-Identifier: GPL-3.0-or-later
// Files written whole or not at all, and small files read with a bound.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/durable_file.h"
#include "platform/errors.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

class DurableFile : public ::testing::Test {
 protected:
  TTempFolder folder{"durable"};
  const fs::path& base = folder.Path();
  std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  size_t Entries() { return size_t(std::distance(fs::directory_iterator(base), fs::directory_iterator())); }
};

TEST_F(DurableFile, WritesANewFileAndReplacesAnOldOneLeavingNoTemporaryFile) {
  const fs::path file = base / "settings.txt";
  WriteFileDurably(file.string(), "first\n");
  EXPECT_EQ(Read(file), "first\n");
  WriteFileDurably(file.string(), std::string("second\0\n", 8));
  EXPECT_EQ(Read(file), std::string("second\0\n", 8));
  EXPECT_EQ(Entries(), 1u);
}

TEST_F(DurableFile, AFailedWriteThrowsNamingTheFileAndLeavesWhatWasThere) {
  // A folder where the file should go: the rename cannot replace it.
  const fs::path taken = base / "taken";
  fs::create_directories(taken / "inside");
  EXPECT_THROW(
      {
        try {
          WriteFileDurably(taken.string(), "x");
        } catch (const EInOutError& e) {
          EXPECT_NE(std::string(e.what()).find(taken.string()), std::string::npos);
          throw;
        }
      },
      EInOutError);
  EXPECT_TRUE(fs::is_directory(taken / "inside"));
  EXPECT_THROW(WriteFileDurably((base / "no/such/folder/f").string(), "x"), EInOutError);
  EXPECT_EQ(Entries(), 1u);
}

// A link is written through to the file it leads to, in that file's folder,
// and stays a link; a link that leads to no file is refused and left alone.
TEST_F(DurableFile, ALinkIsWrittenThroughOrRefusedAndAlwaysKept) {
  const struct {
    const char* what;
    std::vector<std::pair<std::string, std::string>> links;  // link name in "kept", where it points
    const char* target;                                       // the file written, under base; nullptr: refused
  } cases[] = {
      {"a link to a file in another folder", {{"settings.txt", "../elsewhere/real.txt"}}, "elsewhere/real.txt"},
      {"a link by its full path", {{"settings.txt", "@/elsewhere/real.txt"}}, "elsewhere/real.txt"},
      {"a link to a link", {{"settings.txt", "second"}, {"second", "../elsewhere/real.txt"}}, "elsewhere/real.txt"},
      {"a broken link", {{"settings.txt", "../unmounted/real.txt"}}, nullptr},
      {"a link to a missing file in a folder that is there", {{"settings.txt", "../elsewhere/gone.txt"}}, nullptr},
      {"a link round in a loop", {{"settings.txt", "loop"}, {"loop", "settings.txt"}}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(base / "kept");
    fs::remove_all(base / "elsewhere");
    fs::create_directories(base / "kept");
    fs::create_directories(base / "elsewhere");
    std::ofstream(base / "elsewhere/real.txt", std::ios::binary) << "old\n";
    for (const auto& [name, to] : c.links)
      fs::create_symlink(to[0] == '@' ? (base.string() + to.substr(1)) : to, base / "kept" / name);
    const fs::path link = base / "kept/settings.txt";
    const fs::path pointsTo = fs::read_symlink(link);
    if (c.target) {
      WriteFileDurably(link.string(), "new\n");
      EXPECT_EQ(Read(base / c.target), "new\n");
    } else {
      try {
        WriteFileDurably(link.string(), "new\n");
        ADD_FAILURE() << "a link that leads to no file was written";
      } catch (const EInOutError& e) {
        EXPECT_NE(std::string(e.what()).find("nuoroda"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(link.string()), std::string::npos) << e.what();
      }
      EXPECT_EQ(Read(base / "elsewhere/real.txt"), "old\n");
      EXPECT_FALSE(fs::exists(base / "unmounted"));
      EXPECT_FALSE(fs::exists(base / "elsewhere/gone.txt"));
    }
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), pointsTo);
    // Nothing but the links and the one file.
    EXPECT_EQ(size_t(std::distance(fs::directory_iterator(base / "kept"), fs::directory_iterator())),
              c.links.size());
    EXPECT_EQ(std::distance(fs::directory_iterator(base / "elsewhere"), fs::directory_iterator()), 1);
  }
}

// Only "<file>.<digits>.tmp" names of files the caller owns, only plain files,
// only when a minute old: what a write of another copy is making stays.
TEST_F(DurableFile, LeftTemporariesAreRemovedByTheirNameAndAge) {
#ifdef __EMSCRIPTEN__
  // Under node the browser build's file system does not keep a modification
  // time set back by the test, so a file's age cannot be made here.
  GTEST_SKIP() << "file ages cannot be set on this file system";
#endif
  const struct {
    const char* name;
    bool old;
    bool removed;
  } cases[] = {
      {"settings.txt.4242.tmp", true, true},
      {"settings.txt.1.tmp", true, true},
      {"settings.txt.4242.tmp", false, false},  // young: a write under way
      {"settings.txt.tmp", true, false},         // no process number
      {"settings.txt.42a.tmp", true, false},
      {"settings.txt.4242.tmp.bak", true, false},
      {"other.txt.4242.tmp", true, false},       // not a file of ours
      {"settings.txt.4242", true, false},
      {".4242.tmp", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.old ? " old" : " new"));
    const fs::path file = base / c.name;
    std::ofstream(file) << "half";
    if (c.old) fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::minutes(2));
    const int removed =
        RemoveLeftTemporaries(base.string(), [](const std::string& b) { return b == "settings.txt"; });
    EXPECT_EQ(removed, c.removed ? 1 : 0);
    EXPECT_EQ(fs::exists(file), !c.removed);
    fs::remove(file);
  }
  // A folder or a link of that name is not a temporary file of a write.
  fs::create_directory(base / "settings.txt.7.tmp");
  fs::create_symlink("settings.txt", base / "settings.txt.8.tmp");
  for (const char* name : {"settings.txt.7.tmp", "settings.txt.8.tmp"}) {
    struct timespec times[2] = {{0, 0}, {0, 0}};
    ::utimensat(AT_FDCWD, (base / name).c_str(), times, AT_SYMLINK_NOFOLLOW);
  }
  EXPECT_EQ(RemoveLeftTemporaries(base.string(), [](const std::string&) { return true; }), 0);
  EXPECT_TRUE(fs::is_directory(base / "settings.txt.7.tmp"));
  EXPECT_TRUE(fs::is_symlink(base / "settings.txt.8.tmp"));
}

TEST_F(DurableFile, ReadsUpToItsLimitAndRefusesMoreOrWhatIsNoFile) {
  const fs::path file = base / "f";
  std::ofstream(file, std::ios::binary) << std::string(100, 'a');
  std::string bytes, problem;
  EXPECT_TRUE(ReadSmallFile(file.string(), 100, bytes, problem));
  EXPECT_EQ(bytes, std::string(100, 'a'));
  EXPECT_FALSE(ReadSmallFile(file.string(), 99, bytes, problem));
  EXPECT_NE(problem.find("didesnis"), std::string::npos);
  EXPECT_FALSE(ReadSmallFile(base.string(), 100, bytes, problem));
  EXPECT_FALSE(ReadSmallFile((base / "missing").string(), 100, bytes, problem));
  EXPECT_NE(problem.find("missing"), std::string::npos);
}

}  // namespace
