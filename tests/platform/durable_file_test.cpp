// Files written whole or not at all, and small files read with a bound.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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
