// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: what it holds, what makes it broken, how it is written.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/errors.h"
#include "shell/settings_file.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

const TSettings kChanged{.startLives = 255,
                         .respawnPerKill = 4,
                         .corkAllowed = 0,
                         .randomRooms = 1,
                         .showBackground = 0,
                         .musicOn = 0,
                         .difficulty = 3};

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(SettingsText, ReadsBackWhatItWrote) {
  TSettings read = kStartSettings;
  EXPECT_EQ(ParseSettings(SettingsText(kChanged), read), "");
  EXPECT_EQ(read, kChanged);
  EXPECT_NE(SettingsText(kChanged).find("startLives=255\n"), std::string::npos);
}

TEST(SettingsText, TakesCommentsBlanksSpacesCrLfAndNamesItDoesNotKnow) {
  TSettings read = kStartSettings;
  const std::string text =
      "# kept by hand\r\n\r\n  musicOn = 0 \r\n\tstartLives=7\r\nwindowScale=3\r\n# difficulty=2\n";
  EXPECT_EQ(ParseSettings(text, read), "");
  TSettings expected = kStartSettings;
  expected.musicOn = 0;
  expected.startLives = 7;
  EXPECT_EQ(read, expected);
}

TEST(SettingsText, ABrokenTextChangesNothingAndSaysWhere) {
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {"musicOn=2\n", "1 eilutė: musicOn turi būti skaičius nuo 0 iki 1"},
      {"startLives=7\nstartLives=256\n", "2 eilutė: startLives turi būti skaičius nuo 0 iki 255"},
      {"respawnPerKill=5", "respawnPerKill turi būti skaičius nuo 0 iki 4"},
      {"difficulty=-1", "difficulty turi būti"},
      {"difficulty=", "difficulty turi būti"},
      {"difficulty=1x", "difficulty turi būti"},
      {"corkAllowed=0x1", "corkAllowed turi būti"},
      {"musicOn=0\ngarbage\n", "2 eilutė nėra vardas=reikšmė"},
      {"\x89PNG\r\n\x1a\n\x00\x00", "1 eilutė nėra vardas=reikšmė"},
  };
  for (const auto& c : cases) {
    TSettings read = kChanged;
    const std::string problem = ParseSettings(c.text, read);
    EXPECT_NE(problem.find(c.says), std::string::npos) << c.text << " -> " << problem;
    EXPECT_EQ(read, kChanged) << c.text;
  }
}

class SettingsFile : public ::testing::Test {
 protected:
  TTempFolder folder{"settings"};
  const fs::path& base = folder.Path();
  std::string file = (base / "settings.txt").string();
};

TEST_F(SettingsFile, MissingLoadedOrBroken) {
  TSettingsLoad load = LoadSettings(file);
  EXPECT_EQ(load.source, TSettingsSource::Missing);
  EXPECT_EQ(load.settings, kStartSettings);

  SaveSettings(file, kChanged);
  load = LoadSettings(file);
  EXPECT_EQ(load.source, TSettingsSource::Loaded);
  EXPECT_EQ(load.settings, kChanged);

  const std::string broken[] = {"musicOn=7\n", std::string(5000, '#'), std::string("\0\xff\xfe", 3)};
  for (const std::string& bytes : broken) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    load = LoadSettings(file);
    EXPECT_EQ(load.source, TSettingsSource::Broken);
    EXPECT_EQ(load.settings, kStartSettings);
    EXPECT_NE(load.problem.find(file), std::string::npos) << load.problem;
  }
  // A folder in the file's place is broken too, not a crash.
  fs::remove(file);
  fs::create_directories(file);
  EXPECT_EQ(LoadSettings(file).source, TSettingsSource::Broken);
}

TEST_F(SettingsFile, SavingReplacesTheWholeFileAndLeavesNothingElse) {
  std::ofstream(file) << "garbage";
  SaveSettings(file, kChanged);
  EXPECT_EQ(Read(file), SettingsText(kChanged));
  EXPECT_EQ(std::distance(fs::directory_iterator(base), fs::directory_iterator()), 1);
}

TEST_F(SettingsFile, TheKeeperWritesOnlyChangesAndReportsAFailureOnce) {
  TSettingsKeeper keeper;
  EXPECT_EQ(keeper.Keep(kChanged), "");  // no file set: nothing kept
  EXPECT_FALSE(fs::exists(file));

  keeper.SetFile(file);
  EXPECT_EQ(keeper.Load().source, TSettingsSource::Missing);
  EXPECT_EQ(keeper.Keep(kStartSettings), "");
  EXPECT_FALSE(fs::exists(file)) << "the start values were written though nothing changed";
  EXPECT_EQ(keeper.Keep(kChanged), "");
  EXPECT_EQ(Read(file), SettingsText(kChanged));
  fs::remove(file);
  EXPECT_EQ(keeper.Keep(kChanged), "");
  EXPECT_FALSE(fs::exists(file)) << "the same settings were written twice";

  // The folder goes away: the first failed write is reported, later ones not.
  fs::remove_all(base);
  TSettings other = kChanged;
  other.startLives = 7;
  const std::string message = keeper.Keep(other);
  EXPECT_NE(message.find(file), std::string::npos) << message;
  other.musicOn = 1;
  EXPECT_EQ(keeper.Keep(other), "");
  // Back again: the next change is written.
  fs::create_directories(base);
  other.musicOn = 0;
  EXPECT_EQ(keeper.Keep(other), "");
  EXPECT_EQ(Read(file), SettingsText(other));
}

TEST_F(SettingsFile, ABrokenFileIsRewrittenAtTheFirstChange) {
  std::ofstream(file) << "rubbish";
  TSettingsKeeper keeper;
  keeper.SetFile(file);
  EXPECT_EQ(keeper.Load().source, TSettingsSource::Broken);
  EXPECT_EQ(keeper.Keep(kStartSettings), "");
  EXPECT_EQ(Read(file), "rubbish");
  EXPECT_EQ(keeper.Keep(kChanged), "");
  EXPECT_EQ(LoadSettings(file).settings, kChanged);
}

// Settings kept behind a link are written through it; a link that leads to
// no file is told at start and never replaced by a file of its own.
TEST_F(SettingsFile, ALinkIsWrittenThroughAndABrokenOneIsToldAndKept) {
  fs::create_directories(base / "elsewhere");
  const std::string real = (base / "elsewhere/settings.txt").string();
  SaveSettings(real, kStartSettings);
  fs::create_symlink(real, file);
  TSettingsKeeper keeper;
  keeper.SetFile(file);
  EXPECT_EQ(keeper.Load().source, TSettingsSource::Loaded);
  EXPECT_EQ(keeper.Keep(kChanged), "");
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_EQ(LoadSettings(real).settings, kChanged);

  fs::remove_all(base / "elsewhere");
  keeper.SetFile(file);
  const TSettingsLoad load = keeper.Load();
  EXPECT_EQ(load.source, TSettingsSource::Broken);
  EXPECT_EQ(load.settings, kStartSettings);
  EXPECT_NE(load.problem.find("nuoroda"), std::string::npos) << load.problem;
  const std::string message = keeper.Keep(kChanged);
  EXPECT_NE(message.find("nuoroda"), std::string::npos) << message;
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_EQ(fs::read_symlink(file), fs::path(real));
  EXPECT_FALSE(fs::exists(base / "elsewhere"));
  EXPECT_EQ(std::distance(fs::directory_iterator(base), fs::directory_iterator()), 1);
}

// A write cut off half-way leaves "settings.txt.<process>.tmp": the next start
// takes it away once it is a minute old, beside the file or beside the file
// its link leads to, and leaves every other name alone.
TEST_F(SettingsFile, StartRemovesWhatCutOffWritesLeft) {
#ifdef __EMSCRIPTEN__
  // Under node the browser build's file system does not keep a modification
  // time set by the test, so files' ages cannot be made here.
  GTEST_SKIP() << "file ages cannot be set on this file system";
#endif
  fs::create_directories(base / "elsewhere");
  const fs::path real = base / "elsewhere/settings.txt";
  SaveSettings(real.string(), kChanged);
  fs::create_symlink(real, file);
  const struct {
    fs::path path;
    bool old;
    bool removed;
  } cases[] = {
      {base / "settings.txt.31337.tmp", true, true},
      {base / "elsewhere/settings.txt.31337.tmp", true, true},
      {base / "settings.txt.31338.tmp", false, false},  // a write of another copy, under way
      {base / "settings.txt.tmp", true, false},
      {base / "kita.txt.31337.tmp", true, false},
      {base / "elsewhere/kita.txt.31337.tmp", true, false},
  };
  for (const auto& c : cases) {
    std::ofstream(c.path) << "difficulty=";
    if (c.old) fs::last_write_time(c.path, fs::file_time_type::clock::now() - std::chrono::minutes(5));
  }
  TSettingsKeeper keeper;
  keeper.SetFile(file);
  const TSettingsLoad load = keeper.Load();
  EXPECT_EQ(load.source, TSettingsSource::Loaded);
  EXPECT_EQ(load.settings, kChanged);
  for (const auto& c : cases) EXPECT_EQ(fs::exists(c.path), !c.removed) << c.path;
  EXPECT_TRUE(fs::is_symlink(file));
}

}  // namespace

namespace {

// The editor's grid: a line of its own, written only while the grid is on,
// so that a file written before it (or by a player who never turned the grid
// on) reads as the grid off and stays as it was.
TEST(SettingsText, TheEditorsGridIsALineOfItsOwnOnlyWhileOn) {
  EXPECT_EQ(SettingsText(kChanged, {}), SettingsText(kChanged));
  EXPECT_EQ(SettingsText(kChanged).find("editorGrid"), std::string::npos);
  const std::string on = SettingsText(kChanged, {.grid = 1});
  EXPECT_EQ(on, SettingsText(kChanged) + "editorGrid=1\n");

  TSettings read = kStartSettings;
  TEditorSettings editor;
  EXPECT_EQ(ParseSettings(on, read, &editor), "");
  EXPECT_EQ(read, kChanged);
  EXPECT_EQ(editor.grid, 1);
  // Read without the editor's choices, the line is passed over.
  TSettings alone = kStartSettings;
  EXPECT_EQ(ParseSettings(on, alone), "");
  EXPECT_EQ(alone, kChanged);
  // A grid that is no switch makes the file broken, as any setting does.
  TEditorSettings kept{.grid = 1};
  EXPECT_NE(ParseSettings("editorGrid=2\n", read, &kept).find("editorGrid turi būti skaičius nuo 0 iki 1"),
            std::string::npos);
  EXPECT_EQ(kept.grid, 1);
}

TEST_F(SettingsFile, AFileWithoutTheGridLoadsWithTheGridOffAndTheKeeperWritesItsChange) {
  std::ofstream(file) << "# an older file\ndifficulty=2\n";
  TSettingsLoad load = LoadSettings(file);
  EXPECT_EQ(load.source, TSettingsSource::Loaded);
  EXPECT_EQ(load.editor.grid, 0);

  TSettingsKeeper keeper;
  keeper.SetFile(file);
  load = keeper.Load();
  EXPECT_EQ(keeper.Keep(load.settings), "");
  EXPECT_EQ(Read(file), "# an older file\ndifficulty=2\n");  // nothing changed: nothing written
  EXPECT_EQ(keeper.Keep(load.settings, {.grid = 1}), "");
  EXPECT_EQ(LoadSettings(file).editor.grid, 1);
  EXPECT_EQ(LoadSettings(file).settings, load.settings);
  // A change of the game's settings alone keeps the grid as it was kept.
  TSettings other = load.settings;
  other.musicOn = 0;
  EXPECT_EQ(keeper.Keep(other), "");
  EXPECT_EQ(LoadSettings(file).editor.grid, 1);
  EXPECT_EQ(LoadSettings(file).settings.musicOn, 0);
  EXPECT_EQ(keeper.Keep(other, {}), "");
  EXPECT_EQ(Read(file), SettingsText(other));
}

}  // namespace
