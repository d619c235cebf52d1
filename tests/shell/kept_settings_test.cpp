// SPDX-License-Identifier: GPL-3.0-or-later
// The settings between runs, as the player meets them: a start with a kept
// file, a click on the options screen or F written at once, a broken file
// told once and the start values used.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/files.h"
#include "shell/main_form.h"
#include "shell/settings_file.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

class KeptSettings : public ::testing::Test {
 protected:
  std::string file;
  THeadlessPlatform& h = Headless();

  void SetUp() override {
    ResetWorld();
    file = MakeGameFolder() + "settings.txt";
    SettingsKeeper().SetFile(file);
  }
  void TearDown() override { SettingsKeeper().SetFile(""); }

  int32_t ErrorBoxes() const {
    int32_t n = 0;
    for (const TDialogRequest& r : h.dialogsAsked) n += r.kind == TDialogRequest::Error;
    return n;
  }
  void OpenOptions() {
    Main.ScreenMouseMove(400, 350);
    Main.ScreenMouseDown(400, 350);
    ASSERT_TRUE(Main.optionsTimer.Enabled());
  }
};

TEST_F(KeptSettings, AStartWithoutAFileKeepsTheStartValuesAndWritesNothing) {
  StartGame();
  EXPECT_EQ(Main.world.settings.difficulty, 1);
  EXPECT_EQ(Main.world.settings.startLives, 10);
  EXPECT_EQ(Main.world.settings.musicOn, 1);
  EXPECT_EQ(ErrorBoxes(), 0);
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(KeptSettings, AKeptFileReplacesTheStartValuesBeforeTheTitleMusic) {
  SaveSettings(file, TSettings{.startLives = 42,
                               .respawnPerKill = 4,
                               .corkAllowed = 0,
                               .randomRooms = 1,
                               .showBackground = 0,
                               .musicOn = 0,
                               .difficulty = 3});
  StartGame();
  EXPECT_EQ(Main.world.settings.difficulty, 3);
  EXPECT_EQ(Main.world.settings.startLives, 42);
  EXPECT_EQ(Main.world.settings.respawnPerKill, 4);
  EXPECT_EQ(Main.world.settings.corkAllowed, 0);
  EXPECT_EQ(Main.world.settings.randomRooms, 1);
  EXPECT_EQ(Main.world.settings.musicOn, 0);
  EXPECT_EQ(Main.world.settings.showBackground, 0);
  // Music kept off: the title starts silent.
  EXPECT_TRUE(h.musicOpened.empty());
  EXPECT_EQ(ErrorBoxes(), 0);
}

TEST_F(KeptSettings, TheBackgroundIsTakenOnlyWhenThereArePicturesToShow) {
  SaveSettings(file, kStartSettings);
  fs::remove(GamePath("Image/fonai.dxg"));
  StartGame();
  EXPECT_EQ(Main.world.settings.showBackground, 0);
}

TEST_F(KeptSettings, OptionsClicksAndTheFKeyAreWrittenAtOnce) {
  StartGame();
  OpenOptions();
  Main.ScreenMouseDown(150, 125);  // "Pasirenkamas"
  TSettings expected = kStartSettings;
  expected.difficulty = 3;
  expected.startLives = 255;
  expected.respawnPerKill = 0;
  EXPECT_EQ(LoadSettings(file).settings, expected);
  Main.ScreenMouseDown(145, 190);  // lives 255 wraps to 0
  Main.ScreenMouseDown(200, 435);  // music off
  expected.startLives = 0;
  expected.musicOn = 0;
  EXPECT_EQ(LoadSettings(file).settings, expected);
  uint16_t key = vk::Letter('F');
  Main.ScreenKeyDown(key, false);
  EXPECT_EQ(LoadSettings(file).settings.showBackground, 0);
  EXPECT_EQ(ErrorBoxes(), 0);

  // The next run starts where this one left off.
  ResetWorld();
  MakeGameFolder();
  StartGame();
  EXPECT_EQ(Main.world.settings.difficulty, 3);
  EXPECT_EQ(Main.world.settings.startLives, 0);
  EXPECT_EQ(Main.world.settings.musicOn, 0);
  EXPECT_EQ(Main.world.settings.showBackground, 0);
}

TEST_F(KeptSettings, ABrokenFileIsToldOnceAndTheStartValuesStand) {
  std::ofstream(file) << "musicOn=maybe\n";
  StartGame();
  EXPECT_EQ(ErrorBoxes(), 1);
  EXPECT_NE(h.dialogsAsked.back().text.find("settings.txt"), std::string::npos);
  EXPECT_EQ(Main.world.settings.musicOn, 1);
  EXPECT_EQ(Main.world.settings.startLives, 10);
  OpenOptions();
  Main.ScreenMouseDown(500, 300);  // nowhere: nothing changes, nothing written
  Main.ScreenMouseDown(500, 300);
  EXPECT_EQ(ErrorBoxes(), 1);
  std::ifstream in(file);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text, "musicOn=maybe\n");
}

TEST_F(KeptSettings, AFileThatCannotBeWrittenIsToldOnceARun) {
  StartGame();
  OpenOptions();
  SettingsKeeper().SetFile(GamePath("no-such-folder/settings.txt"));
  Main.ScreenMouseDown(200, 435);
  Main.ScreenMouseDown(200, 475);
  Main.ScreenMouseDown(200, 515);
  EXPECT_EQ(ErrorBoxes(), 1);
  EXPECT_EQ(Main.world.settings.musicOn, 0) << "the setting itself still changed";
}

}  // namespace

namespace {

// The editor's grid, switched with G, is on again in the next run's editor;
// a file from before the grid was kept opens the editor without it.
TEST_F(KeptSettings, TheEditorsGridIsKeptAcrossARestart) {
  const auto openEditor = [&] {
    h.answers = {TDialogAnswer{TDialogAnswer::No, ""}, TDialogAnswer{TDialogAnswer::Ok, "13"},
                 TDialogAnswer{TDialogAnswer::Ok, "10"}};
    Main.ScreenMouseMove(400, 270);  // menu item 2, the editor
    Main.ScreenMouseDown(400, 270);
    Ticks(1);
    ASSERT_TRUE(Main.editorTimer.Enabled());
  };
  // A dot of the line between the first two columns of blocks, on empty black.
  const auto gridShown = [&] { return h.lastPresented.Pixel(kBlock, 30) != colours::Black; };

  SaveSettings(file, kStartSettings);
  StartGame();
  openEditor();
  EXPECT_FALSE(gridShown());
  uint16_t key = vk::Letter('G');
  Main.ScreenKeyDown(key, false);
  Ticks(1);
  EXPECT_TRUE(gridShown());
  EXPECT_EQ(LoadSettings(file).editor.grid, 1);
  EXPECT_EQ(LoadSettings(file).settings, kStartSettings);

  ResetWorld();
  MakeGameFolder();
  StartGame();
  openEditor();
  EXPECT_TRUE(Main.edit.grid);
  EXPECT_TRUE(gridShown());
  // Off again, and so in the file.
  Main.ScreenKeyDown(key, false);
  Ticks(1);
  EXPECT_FALSE(gridShown());
  EXPECT_EQ(LoadSettings(file).editor.grid, 0);
  EXPECT_EQ(ErrorBoxes(), 0);
}

}  // namespace
