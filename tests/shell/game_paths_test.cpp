// SPDX-License-Identifier: GPL-3.0-or-later
// Build tree or installed, where the player's rooms and settings go, the
// first run's copy of the shipped rooms, and what a player's machine may
// refuse: no home, a read-only one, a folder that is a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/errors.h"
#include "platform/files.h"
#include "rooms/room_file.h"
#include "rooms/room_store.h"
#include "shell/game_paths.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file in binary mode, so CRLF and single-byte names are compared byte for byte.
std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void Write(const fs::path& p, const std::string& bytes) {
  // Parent folders are made first, so one call can place a file deep in the tree; an existing file
  // is truncated.
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

// Every file of a tree with its bytes, to tell whether anything changed.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
  // Keys are full path strings and folders map to "<folder>", so comparing two snapshots shows any
  // file or folder added, removed or changed.
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(root))
    files[e.path().string()] = e.is_regular_file() ? Read(e.path()) : "<folder>";
  return files;
}

// The escaped bytes of this list differ from the UTF-8 bytes of the room file names written in
// SetUp; the tests expect both rooms to be copied and the list to stay unchanged.
const std::string kShippedList = "Pirmi \xFEingsniai.MG\r\nTort\xFB virtuv\xEB.MG\r\n";

class GamePaths : public ::testing::Test {
 protected:
  TTempFolder folder{"paths"};
  // Members are built in declaration order, so folder exists before base refers to it and before
  // prefix and bin are derived from it.
  const fs::path& base = folder.Path();
  fs::path prefix = base / "prefix";
  // Every lookup hands FindGameLayout a program folder that ends in "/".
  std::string bin = (prefix / "bin").string() + "/";
  std::map<std::string, std::string> vars;

  // Builds an install tree: an empty bin, and share/games/pelnorat with a picture, the list and
  // two rooms; HOME is an empty folder.
  void SetUp() override {
    fs::create_directories(prefix / "bin");
    Write(prefix / "share/games/pelnorat/Image/desk.dxg", "pictures");
    Write(prefix / "share/games/pelnorat/Kambariai/info.MG", kShippedList);
    Write(prefix / "share/games/pelnorat/Kambariai/Pirmi \xC5\xBEingsniai.MG", "room one");
    Write(prefix / "share/games/pelnorat/Kambariai/Tort\xC5\xB3 virtuv\xC4\x97.MG", "room two");
    fs::create_directories(base / "home");
    vars = {{"HOME", (base / "home").string()}};
  }
  // Clears the player folder so a later test's GamePath does not resolve into this test's removed
  // temporary folder.
  void TearDown() override { SetPlayerFolder(""); }
  // The lookup answers only names held in vars and returns nullptr for the rest, which
  // FindGameLayout sees as unset; the returned pointers stay valid as long as vars is not changed
  // during the call.
  TGameLayout Find(const std::string& program) {
    return FindGameLayout(program, "../share/games/pelnorat", [this](const char* name) -> const char* {
      auto it = vars.find(name);
      return it == vars.end() ? nullptr : it->second.c_str();
    });
  }
  std::string Home(const char* under) { return (base / "home" / under).string(); }
};

// From base/build/game/ the relative data path does not exist, so the layout is not installed:
// data and player files both live in the program folder, yet settings still go under HOME.
TEST_F(GamePaths, ABuildTreeKeepsEverythingBesideTheProgram) {
  const std::string program = (base / "build/game").string() + "/";
  fs::create_directories(program);
  const TGameLayout layout = Find(program);
  EXPECT_FALSE(layout.installed);
  EXPECT_EQ(layout.dataFolder, program);
  EXPECT_EQ(layout.playerFolder, program);
  EXPECT_EQ(layout.readOnlyReason, "");
  EXPECT_EQ(layout.settingsFile, Home(".config/pelnorat/settings.txt"));
  EXPECT_TRUE(layout.problems.empty());
}

// The relative data path from prefix/bin/ leads to the shipped tree; the first run copies the list
// and both rooms, and only those three entries, into the player's Kambariai.
TEST_F(GamePaths, AnInstalledGameReadsItsDataUnderThePrefixAndGivesThePlayerTheShippedRooms) {
  const TGameLayout layout = Find(bin);
  EXPECT_TRUE(layout.installed);
  EXPECT_EQ(layout.dataFolder, (prefix / "share/games/pelnorat").string() + "/");
  EXPECT_EQ(layout.playerFolder, Home(".local/share/pelnorat/"));
  EXPECT_EQ(layout.readOnlyReason, "");
  EXPECT_TRUE(layout.problems.empty());
  const fs::path rooms = Home(".local/share/pelnorat/Kambariai");
  EXPECT_EQ(Read(rooms / "info.MG"), kShippedList);
  EXPECT_EQ(Read(rooms / "Pirmi \xC5\xBEingsniai.MG"), "room one");
  EXPECT_EQ(Read(rooms / "Tort\xC5\xB3 virtuv\xC4\x97.MG"), "room two");
  EXPECT_EQ(std::distance(fs::directory_iterator(rooms), fs::directory_iterator()), 3);

  // With the folders set as the program sets them, the game's names land there.
  SetProgramFolder(layout.dataFolder);
  SetPlayerFolder(layout.playerFolder, layout.readOnlyReason);
  EXPECT_EQ(GamePath("Kambariai\\info.MG"), (rooms / "info.MG").string());
  EXPECT_EQ(GamePath("Image\\desk.dxg"), (prefix / "share/games/pelnorat/Image/desk.dxg").string());
}

// When they are set, the XDG variables take the place of HOME's defaults; the config folder is
// made even though no settings file is written yet.
TEST_F(GamePaths, TheXdgFoldersAreUsedWhenSet) {
  vars["XDG_DATA_HOME"] = (base / "data").string();
  vars["XDG_CONFIG_HOME"] = (base / "config").string();
  const TGameLayout layout = Find(bin);
  EXPECT_EQ(layout.playerFolder, (base / "data/pelnorat").string() + "/");
  EXPECT_EQ(layout.settingsFile, (base / "config/pelnorat/settings.txt").string());
  EXPECT_TRUE(fs::is_regular_file(base / "data/pelnorat/Kambariai/info.MG"));
  EXPECT_TRUE(fs::is_directory(base / "config/pelnorat"));
}

// An existing info.MG stops all copying; without a list, a room the player already has is kept,
// and only the missing room and the list are copied.
TEST_F(GamePaths, ThePlayersFilesAreNeverCopiedOver) {
  const fs::path rooms = Home(".local/share/pelnorat/Kambariai");
  // A list of the player's own: nothing is copied at all.
  Write(rooms / "info.MG", "Mano.MG\r\n");
  Find(bin);
  EXPECT_EQ(Read(rooms / "info.MG"), "Mano.MG\r\n");
  EXPECT_FALSE(fs::exists(rooms / "Pirmi \xC5\xBEingsniai.MG"));
  // Rooms brought from another machine without their list: they stay, the
  // rest and the list come.
  fs::remove(rooms / "info.MG");
  Write(rooms / "Pirmi \xC5\xBEingsniai.MG", "my own first room");
  Find(bin);
  EXPECT_EQ(Read(rooms / "Pirmi \xC5\xBEingsniai.MG"), "my own first room");
  EXPECT_EQ(Read(rooms / "Tort\xC5\xB3 virtuv\xC4\x97.MG"), "room two");
  EXPECT_EQ(Read(rooms / "info.MG"), kShippedList);
}

// Whatever the player's machine refuses, the game goes on with the shipped
// rooms, says why once, and nothing under the prefix is written.
TEST_F(GamePaths, AHomeThatCannotHoldTheRoomsLeavesTheShippedOnesReadOnly) {
  // In the first two cases, HOME is missing or /proc/self, so the settings are lost as well and
  // two problems are expected; in the XDG cases HOME still holds the settings, so there is one
  // problem.
  Write(base / "a-file", "not a folder");
  const struct {
    const char* what;
    std::map<std::string, std::string> vars;
    bool settingsKept;
  } cases[] = {
      {"no HOME", {}, false},
      {"HOME read-only", {{"HOME", "/proc/self"}}, false},
      {"XDG_DATA_HOME a file", {{"HOME", (base / "home").string()}, {"XDG_DATA_HOME", (base / "a-file").string()}}, true},
      {"XDG_DATA_HOME under a file",
       {{"HOME", (base / "home").string()}, {"XDG_DATA_HOME", (base / "a-file/data").string()}}, true},
  };
  // What a cut-off save would leave: never tidied away under the prefix.
  Write(prefix / "share/games/pelnorat/Kambariai/Pusiau.MG.tmp", "half a room");
  // Taken once before all the cases and compared after them: no case, not its failed writes nor
  // RecoverRoomStore, may change or remove anything under the prefix, the leftover .tmp file
  // included.
  const auto before = Snapshot(prefix);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The whole environment is replaced for each case, so one case's XDG_DATA_HOME does not carry
    // into the next.
    vars = c.vars;
    const TGameLayout layout = Find(bin);
    EXPECT_TRUE(layout.installed);
    // The player folder falls back to the data folder, and readOnlyReason is what must stop writes
    // there.
    EXPECT_EQ(layout.playerFolder, layout.dataFolder);
    EXPECT_NE(layout.readOnlyReason, "");
    ASSERT_FALSE(layout.problems.empty());
    EXPECT_NE(layout.problems[0].find("Kambarių įrašyti nepavyks"), std::string::npos) << layout.problems[0];
    EXPECT_EQ(layout.settingsFile.empty(), !c.settingsKept);
    EXPECT_EQ(layout.problems.size(), c.settingsKept ? 1u : 2u);

    SetProgramFolder(layout.dataFolder);
    SetPlayerFolder(layout.playerFolder, layout.readOnlyReason);
    // Forward slashes resolve to the installed list just as backslashes do.
    EXPECT_EQ(GamePath("Kambariai/info.MG"), (prefix / "share/games/pelnorat/Kambariai/info.MG").string());
    // All four kinds of write must fail: two throw, CreateEmptyFile returns false, and
    // SaveRoomFiles reports Failed with its message.
    EXPECT_THROW(WriteFileAtomic(GamePath("Kambariai/info.MG"), "Naujas.MG\r\n"), EInOutError);
    EXPECT_THROW(WriteFileAtomic(GamePath("Kambariai/Naujas.MG"), "room"), EInOutError);
    EXPECT_FALSE(CreateEmptyFile(GamePath("Kambariai/Tuscias.MG")));
    const TSaveResult saved = SaveRoomFiles({"Naujas.MG", std::string("room"), true, false});
    EXPECT_EQ(saved.outcome, TSaveResult::Failed);
    EXPECT_NE(saved.message.find("Kambarys neįrašytas"), std::string::npos) << saved.message;
    RecoverRoomStore();
  }
  EXPECT_EQ(Snapshot(prefix), before);
  EXPECT_EQ(Read(base / "a-file"), "not a folder");
}

// Only the settings are lost: there is one problem naming the file that stands in the way, and the
// rooms still go under HOME.
TEST_F(GamePaths, AConfigFolderThatIsAFileKeepsNoSettingsAndSaysSo) {
  Write(base / "a-file", "x");
  vars["XDG_CONFIG_HOME"] = (base / "a-file").string();
  const TGameLayout layout = Find(bin);
  EXPECT_EQ(layout.settingsFile, "");
  ASSERT_EQ(layout.problems.size(), 1u);
  EXPECT_NE(layout.problems[0].find("Nustatymai nebus išsaugoti"), std::string::npos);
  EXPECT_NE(layout.problems[0].find((base / "a-file").string()), std::string::npos);
  EXPECT_EQ(layout.playerFolder, Home(".local/share/pelnorat/"));
}

// The whole prefix is renamed; the data is still found through the path relative to the program
// folder.
TEST_F(GamePaths, AnInstalledTreeMovedElsewhereStillFindsItsData) {
  const fs::path moved = base / "unpacked/usr";
  fs::create_directories(moved.parent_path());
  fs::rename(prefix, moved);
  const TGameLayout layout = Find((moved / "bin").string() + "/");
  EXPECT_TRUE(layout.installed);
  EXPECT_EQ(layout.dataFolder, (moved / "share/games/pelnorat").string() + "/");
  EXPECT_TRUE(fs::is_regular_file(Home(".local/share/pelnorat/Kambariai/info.MG")));
}

// Wherever it is installed, with the install folders the build chose, the
// game keeps the player's rooms apart from its own data: installing again
// (the shipped files written anew, as `cmake --install` writes them) leaves a
// room the player saved playable. A data home chosen inside the installed
// data, or around it, is not written at all.
TEST(GamePathsPrefix, ThePlayersRoomsOutliveAnInstallAgainWhateverThePrefix) {
  TTempFolder folder{"prefixes"};
  const fs::path home = folder.Path() / "home";
  const struct {
    const char* what;
    fs::path prefix;
    const char* dataHome;  // under the prefix; nullptr: unset
    bool playerKeepsRooms;
  } cases[] = {
      {"a system prefix", folder.Path() / "usr", nullptr, true},
      {"the prefix ~/.local", home / ".local", nullptr, true},
      {"the prefix ~/.local/share/pelnorat", home / ".local/share/pelnorat", nullptr, false},
      {"a data home in the installed data", folder.Path() / "opt", "share/games", false},
      {"a data home holding the prefix", folder.Path() / "xdg/pelnorat/usr", "../..", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(home);
    fs::create_directories(home);
    const fs::path bin = c.prefix / "bin";
    // The data folder comes from the same relative path that FindGameLayout gets, so the test
    // follows whatever install folders the build chose.
    const fs::path data = bin / InstalledDataFromProgram();
    // Writes the shipped files anew; it runs a second time after the save to act as the new
    // install.
    const auto install = [&] {
      fs::create_directories(bin);
      Write(data / "Image/desk.dxg", "pictures");
      Write(data / "Kambariai/info.MG", kShippedList);
      Write(data / "Kambariai/Pirmi \xC5\xBEingsniai.MG", "room one");
    };
    install();
    std::map<std::string, std::string> vars = {{"HOME", home.string()}};
    // Resolved under the prefix and normalised: for the prefix folder/xdg/pelnorat/usr with
    // "../..", the result is folder/xdg, so the player folder folder/xdg/pelnorat/ would hold the
    // prefix.
    const std::string dataHome = c.dataHome ? (c.prefix / c.dataHome).lexically_normal().string() : "";
    if (c.dataHome) vars["XDG_DATA_HOME"] = dataHome;
    const auto find = [&] {
      return FindGameLayout(bin.string() + "/", InstalledDataFromProgram(), [&](const char* name) -> const char* {
        auto it = vars.find(name);
        return it == vars.end() ? nullptr : it->second.c_str();
      });
    };
    TGameLayout layout = find();
    ASSERT_TRUE(layout.installed);
    SetProgramFolder(layout.dataFolder);
    SetPlayerFolder(layout.playerFolder, layout.readOnlyReason);
    const TSaveResult saved = SaveRoomFiles({"Mano.MG", std::string("my room"), true, false});
    // Cleared right after the save, so the second find and the reads below do not use the player
    // folder set here.
    SetPlayerFolder("");
    // Where the player's folder would meet the installed data, the save fails with a reason and
    // nothing is written into the data.
    if (!c.playerKeepsRooms) {
      EXPECT_EQ(saved.outcome, TSaveResult::Failed);
      EXPECT_NE(layout.readOnlyReason, "");
      ASSERT_FALSE(layout.problems.empty());
      EXPECT_NE(layout.problems[0].find("sutampa su įdiegto žaidimo aplanku"), std::string::npos)
          << layout.problems[0];
      EXPECT_FALSE(fs::exists(data / "Kambariai/Mano.MG"));
      continue;
    }
    ASSERT_EQ(saved.outcome, TSaveResult::Saved) << saved.message;
    EXPECT_EQ(layout.readOnlyReason, "");
    install();
    layout = find();
    const fs::path rooms = fs::path(layout.playerFolder) / "Kambariai";
    // The saved name is appended to the player's list, and that list survives the new install.
    EXPECT_EQ(Read(rooms / "info.MG"), kShippedList + "Mano.MG\r\n");
    EXPECT_EQ(Read(rooms / "Mano.MG"), "my room");
    EXPECT_EQ(Read(data / "Kambariai/info.MG"), kShippedList);
    EXPECT_FALSE(fs::exists(data / "Kambariai/Mano.MG"));
  }
}

// An earlier version installed to ~/.local kept its data where the player's
// folder is: a new install beside it reads its data from share/games and the
// player's rooms, list and recordings there go on as they were, nothing moved.
TEST(GamePathsPrefix, APlayersFolderFilledByAnEarlierInstallToLocalGoesOn) {
  TTempFolder folder{"earlier"};
  const fs::path home = folder.Path() / "home";
  const fs::path old = home / ".local/share/pelnorat";
  Write(old / "Image/desk.dxg", "old pictures");
  const std::string list = kShippedList + "Mano.MG\r\n";
  Write(old / "Kambariai/info.MG", list);
  Write(old / "Kambariai/Mano.MG", "my room");
  Write(old / "recordings/game-20261201-120000-00.rec", "a game");
  const auto before = Snapshot(old);
  // A program in ~/.local/bin makes the prefix ~/.local, whose player folder is the old folder
  // that was already filled.
  const fs::path bin = home / ".local/bin";
  Write(bin / InstalledDataFromProgram() / "Kambariai/info.MG", kShippedList);
  Write(bin / InstalledDataFromProgram() / "Image/desk.dxg", "new pictures");
  const std::string homeText = home.string();
  // Only HOME is answered, so no XDG folder changes where the player folder is sought.
  const TGameLayout layout = FindGameLayout(bin.string() + "/", InstalledDataFromProgram(),
                                            [&](const char* name) -> const char* {
                                              return std::string(name) == "HOME" ? homeText.c_str() : nullptr;
                                            });
  EXPECT_EQ(layout.readOnlyReason, "");
  // The old folder becomes the player folder, and its snapshot must match: nothing is copied over
  // it or moved out of it.
  EXPECT_EQ(layout.playerFolder, old.string() + "/");
  EXPECT_EQ(Snapshot(old), before);
  SetProgramFolder(layout.dataFolder);
  SetPlayerFolder(layout.playerFolder, layout.readOnlyReason);
  // The list comes from the player's folder and ends with their own room, while the pictures come
  // from the new data, not from the old copy.
  EXPECT_EQ(ReadRoomList(ReadRoomStoreFile("info.MG", kMaxRoomListBytes)).back(), "Mano.MG");
  EXPECT_EQ(Read(GamePath("Image/desk.dxg")), "new pictures");
  // Cleared so that no later test resolves paths into this temporary folder.
  SetPlayerFolder("");
}

}  // namespace
