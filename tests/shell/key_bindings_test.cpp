// SPDX-License-Identifier: GPL-3.0-or-later
// Keys of the player's own: the settings file's key lines, a bad one told once
// and passed over, and play answering the player's keys in place of the usual
// ones (and the usual ones no longer, where a command was moved).
#include "shell/key_bindings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/input.h"
#include "shell/main_form.h"
#include "shell/settings_file.h"
#include "support/scripted_run.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

constexpr uint16_t kQ = vk::Letter('Q'), kZ = vk::Letter('Z'), kM = vk::Letter('M'), kN = vk::Letter('N');
constexpr uint16_t kLeftCtrl = 17;

TCommandKeys Keys(std::initializer_list<uint16_t> keys) {
  TCommandKeys result{};
  size_t i = 0;
  for (uint16_t k : keys) result[i++] = k;
  return result;
}

// ---- the lines ------------------------------------------------------------------

TEST(KeyLines, WithNoLineEveryCommandKeepsItsUsualKeys) {
  const TKeyLines lines = ReadKeyLines("difficulty=1\nmusicOn=0\n# key fire = Q\n");
  EXPECT_TRUE(lines.problems.empty());
  EXPECT_TRUE(lines.text.empty());
  EXPECT_EQ(KeysOf(lines.bindings, TPlayCommand::Fire), Keys({kZ, vk::Space}));
  EXPECT_EQ(KeysOf(lines.bindings, TPlayCommand::NextWeapon), Keys({vk::Return, vk::Backquote}));
  EXPECT_EQ(KeysOf(lines.bindings, TPlayCommand::Map), Keys({kM}));
  EXPECT_EQ(KeysOf(lines.bindings, TPlayCommand::Left), Keys({vk::Left}));
}

TEST(KeyLines, ACommandWithLinesAnswersOnlyTheirKeys) {
  struct TCase {
    const char* text;
    TPlayCommand command;
    TCommandKeys keys;
  };
  const TCase cases[] = {
      {"key fire = Q\n", TPlayCommand::Fire, Keys({kQ})},
      {"key fire = Q\nkey fire = left ctrl\n", TPlayCommand::Fire, Keys({kQ, kLeftCtrl})},
      {"  key\tfire=Q \r\n", TPlayCommand::Fire, Keys({kQ})},
      {"key nextWeapon = E\n", TPlayCommand::NextWeapon, Keys({vk::Letter('E')})},
      {"key map = N", TPlayCommand::Map, Keys({kN})},
      {"key left = Keypad 4\n", TPlayCommand::Left, Keys({100})},
      {"key giveUp = =\n", TPlayCommand::GiveUp, Keys({187})},
      // A key the player gave another command is no longer a usual key here.
      {"key map = Z\n", TPlayCommand::Fire, Keys({vk::Space})},
      {"key pause = Return\n", TPlayCommand::NextWeapon, Keys({vk::Backquote})},
  };
  for (const TCase& c : cases) {
    const TKeyLines lines = ReadKeyLines(c.text);
    EXPECT_TRUE(lines.problems.empty()) << c.text << (lines.problems.empty() ? "" : lines.problems[0]);
    EXPECT_EQ(KeysOf(lines.bindings, c.command), c.keys) << c.text;
  }
}

// Each bad line is said once, with its number, and passed over alone: the
// good lines around it count.
TEST(KeyLines, ABadLineIsToldAndPassedOver) {
  struct TCase {
    const char* line;
    const char* told;  // a part of what is said
  };
  const TCase cases[] = {
      {"key shoot = Q", "„shoot“"},
      {"key Fire = Q", "„Fire“"},
      {"key fire = Enter", "„Enter“"},
      {"key fire = ", "„“"},
      {"key fire = Escape", "Esc"},
      {"key giveUp = M\nkey fire = M", "„M“"},
      {"key fire = A\nkey fire = B\nkey fire = C\nkey fire = D", "trys"},
  };
  for (const TCase& c : cases) {
    const std::string text = std::string("difficulty=2\nkey pause = O\n") + c.line + "\nkey map = N\n";
    const TKeyLines lines = ReadKeyLines(text);
    ASSERT_EQ(lines.problems.size(), 1u) << c.line;
    EXPECT_NE(lines.problems[0].find(c.told), std::string::npos) << lines.problems[0];
    const int lineNumber = 3 + int(std::count(c.line, c.line + std::strlen(c.line), '\n'));
    EXPECT_EQ(lines.problems[0].rfind(std::to_string(lineNumber) + " ", 0), 0u) << lines.problems[0];
    EXPECT_EQ(KeysOf(lines.bindings, TPlayCommand::Pause), Keys({vk::Letter('O')})) << c.line;
    EXPECT_EQ(KeysOf(lines.bindings, TPlayCommand::Map), Keys({kN})) << c.line;
  }
  // The bad line's command keeps what its good lines gave it, or its usual keys.
  EXPECT_EQ(KeysOf(ReadKeyLines("key fire = Nothing\n").bindings, TPlayCommand::Fire), Keys({kZ, vk::Space}));
}

// ---- the key play sees -------------------------------------------------------------

TEST(PlayedKey, ThePlayersKeyIsItsCommandsUsualKey) {
  const TKeyBindings moved =
      ReadKeyLines("key fire = Q\nkey map = N\nkey nextWeapon = E\nkey nextWeapon = `\nkey pause = M\n").bindings;
  struct TCase {
    const TKeyBindings bindings;
    uint16_t pressed, played;
  };
  const TCase cases[] = {
      // With no line, every key is itself.
      {TKeyBindings{}, kZ, kZ},
      {TKeyBindings{}, vk::Space, vk::Space},
      {TKeyBindings{}, vk::Backquote, vk::Backquote},
      {TKeyBindings{}, kM, kM},
      {TKeyBindings{}, kQ, kQ},
      {TKeyBindings{}, vk::Escape, vk::Escape},
      // The player's keys stand for their commands' usual keys.
      {moved, kQ, kZ},
      {moved, kN, kM},
      {moved, vk::Letter('E'), vk::Return},
      {moved, vk::Backquote, vk::Backquote},
      {moved, kM, vk::Letter('P')},
      // Usual keys of moved commands mean nothing in play.
      {moved, kZ, 0},
      {moved, vk::Space, 0},
      {moved, vk::Return, 0},
      {moved, vk::Letter('P'), 0},
      // Other keys stay themselves.
      {moved, vk::Escape, vk::Escape},
      {moved, vk::Back, vk::Back},
      {moved, vk::Letter('F'), vk::Letter('F')},
  };
  for (const TCase& c : cases) EXPECT_EQ(PlayedKey(c.bindings, c.pressed), c.played) << "key " << c.pressed;
}

TEST(PlayedKey, TheHeldCommandsFollowThePlayersKeys) {
  TInputDevice input;
  BindHeldKeys(input, ReadKeyLines("key fire = Q\nkey left = J\n").bindings);
  ResetWorld();
  THeadlessPlatform& h = Headless();
  h.held = {kQ};
  input.Update();
  EXPECT_TRUE(input.Held(isButton1));
  h.held = {kZ, vk::Space, vk::Left};
  input.Update();
  EXPECT_FALSE(input.Held(isButton1));
  EXPECT_FALSE(input.Held(isLeft));
  h.held = {vk::Letter('J')};
  input.Update();
  EXPECT_TRUE(input.Held(isLeft));
  h.held.clear();
}

// ---- the settings file ----------------------------------------------------------------

class KeySettings : public ::testing::Test {
 protected:
  std::string file;
  THeadlessPlatform& h = Headless();

  void SetUp() override {
    ResetWorld();
    file = MakeGameFolder() + "settings.txt";
    SettingsKeeper().SetFile(file);
  }
  void TearDown() override {
    SettingsKeeper().SetFile("");
    ResetWorld();
  }
  std::vector<std::string> ErrorBoxes() const {
    std::vector<std::string> told;
    for (const TDialogRequest& r : h.dialogsAsked)
      if (r.kind == TDialogRequest::Error) told.push_back(r.text);
    return told;
  }
  std::string FileText() const {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }
};

TEST_F(KeySettings, BadLinesAreToldOnceTogetherAndTheRestIsTaken) {
  std::ofstream(file) << "musicOn=0\nkey fire = Q\nkey fire = Nowhere\nkey jump = X\nkey map = N\n";
  StartGame();
  const std::vector<std::string> told = ErrorBoxes();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("settings.txt"), std::string::npos) << told[0];
  EXPECT_NE(told[0].find("„Nowhere“"), std::string::npos) << told[0];
  EXPECT_NE(told[0].find("„jump“"), std::string::npos) << told[0];
  EXPECT_EQ(Main.world.settings.musicOn, 0);
  EXPECT_EQ(KeysOf(Main.keys, TPlayCommand::Fire), Keys({kQ}));
  EXPECT_EQ(KeysOf(Main.keys, TPlayCommand::Map), Keys({kN}));
  // Nothing more is told while the game runs.
  uint16_t key = vk::Letter('F');
  Main.ScreenKeyDown(key, false);
  EXPECT_EQ(ErrorBoxes().size(), 1u);
}

TEST_F(KeySettings, AWriteOfTheSettingsKeepsTheKeyLines) {
  std::ofstream(file) << "showBackground=1\nkey fire = Q\nkey fire = Nowhere\n";
  StartGame();
  uint16_t key = vk::Letter('F');
  Main.ScreenKeyDown(key, false);
  const std::string text = FileText();
  EXPECT_NE(text.find("showBackground=0\n"), std::string::npos) << text;
  EXPECT_NE(text.find("key fire = Q\nkey fire = Nowhere\n"), std::string::npos) << text;
  EXPECT_EQ(KeysOf(LoadSettings(file).keys.bindings, TPlayCommand::Fire), Keys({kQ}));
}

TEST_F(KeySettings, ABrokenFileStillGivesItsKeys) {
  std::ofstream(file) << "musicOn=maybe\nkey fire = Q\n";
  StartGame();
  EXPECT_EQ(ErrorBoxes().size(), 1u);
  EXPECT_EQ(KeysOf(Main.keys, TPlayCommand::Fire), Keys({kQ}));
}

// ---- play ---------------------------------------------------------------------------

const std::string kRooms = (fs::path(PELNORAT_SOURCE_DIR) / "tests/fixtures/first_rooms").string();

// The hero walks right and lays a bomb, the map and the weapon change: with
// the usual keys, with the player's own, and with the usual keys after the
// commands were moved (only the walk is left).
std::string Game(const std::string& keyLines, const std::string& fire, const std::string& map,
                 const std::string& weapon) {
  return RunScript(keyLines + "1 hold right " + fire + "\n2 release " + fire + "\n5 press " + map + "\n6 press " +
                       weapon + "\n12 release right\n12 show\n20 show\n",
                   kRooms);
}

TEST(PlayersKeys, PlayAnswersThePlayersKeysAndNotTheMovedOnes) {
  const std::string usual = Game("", "fire", "m", "enter");
  const std::string moved = "key fire = Q\nkey map = N\nkey nextWeapon = E\n";
  EXPECT_EQ(Game(moved, "q", "n", "e"), usual);
  const std::string walkOnly = RunScript("1 hold right\n12 release right\n12 show\n20 show\n", kRooms);
  EXPECT_NE(walkOnly, usual);
  EXPECT_EQ(Game(moved, "fire", "m", "enter"), walkOnly);
  ResetWorld();
}

}  // namespace
