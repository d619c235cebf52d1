// SPDX-License-Identifier: GPL-3.0-or-later
// Names under Kambariai lead to the player's folder, all others to the
// program's; a player's folder that may not be written refuses every write.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/errors.h"
#include "platform/files.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Each test gets a fresh temporary folder holding data/Kambariai and player, and the program
// folder is pointed at data before the test body runs.
class PlayerFolder : public ::testing::Test {
 protected:
  TTempFolder folder{"files"};
  const fs::path& base = folder.Path();
  void SetUp() override {
    fs::create_directories(base / "data/Kambariai");
    fs::create_directories(base / "player");
    SetProgramFolder((base / "data").string());
  }
  // The player folder is set through a free function, so it is cleared here to keep one test's
  // setting from reaching the next.
  void TearDown() override { SetPlayerFolder(""); }
};

TEST_F(PlayerFolder, UnsetItIsTheProgramFolder) {
  SetPlayerFolder("");
  // With no player folder, rooms and other names alike resolve under the program folder, and
  // backslashes come out as forward slashes.
  EXPECT_EQ(GamePath("Kambariai\\info.MG"), (base / "data/Kambariai/info.MG").string());
  EXPECT_EQ(GamePath("Image\\desk.dxg"), (base / "data/Image/desk.dxg").string());
}

TEST_F(PlayerFolder, OnlyTheRoomsFolderMovesThere) {
  SetPlayerFolder((base / "player").string());
  const std::string data = (base / "data").string() + "/", player = (base / "player").string() + "/";
  const struct {
    const char* relative;
    std::string expected;
  } cases[] = {
      {"Kambariai\\info.MG", player + "Kambariai/info.MG"},
      {"Kambariai/Šulinys.MG", player + "Kambariai/Šulinys.MG"},
      {"Kambariai", player + "Kambariai"},
      {"KambariaiX/a.MG", data + "KambariaiX/a.MG"},
      {"Music\\Desktop.mid", data + "Music/Desktop.mid"},
      {"Image/zmogai.dxg", data + "Image/zmogai.dxg"},
  };
  // Only a leading Kambariai segment moves a name to the player folder; KambariaiX stays in the
  // program folder.
  for (const auto& c : cases) EXPECT_EQ(GamePath(c.relative), c.expected) << c.relative;
}

TEST_F(PlayerFolder, AReadOnlyPlayerFolderRefusesWritesAndKeepsItsFiles) {
  std::ofstream(base / "data/Kambariai/info.MG") << "Pirmas.MG\r\n";
  // The second argument is the reason a refused write reports, which the catch below looks for in
  // the message.
  SetPlayerFolder((base / "data").string(), "no home folder");
  const std::string list = GamePath("Kambariai/info.MG");
  try {
    WriteFileAtomic(list, "Naujas.MG\r\n");
    FAIL() << "the write was let through";
  } catch (const EInOutError& e) {
    EXPECT_NE(std::string(e.what()).find("no home folder"), std::string::npos) << e.what();
  }
  // Unlike WriteFileAtomic, these two report a refusal by returning false instead of throwing.
  EXPECT_FALSE(CreateEmptyFile(GamePath("Kambariai/Naujas.MG")));
  EXPECT_FALSE(MakeFolder(GamePath("Kambariai/sub")));
  EXPECT_TRUE(FileExists(list));
  EXPECT_FALSE(fs::exists(base / "data/Kambariai/Naujas.MG"));
  EXPECT_FALSE(fs::exists(base / "data/Kambariai/sub"));
  // The list must still hold its old bytes, CRLF ending included.
  std::ifstream in(list, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text, "Pirmas.MG\r\n");
  // Elsewhere writes go on as before.
  EXPECT_TRUE(CreateEmptyFile((base / "player/x").string()));
}

}  // namespace
