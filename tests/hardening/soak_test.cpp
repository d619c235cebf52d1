// SPDX-License-Identifier: GPL-3.0-or-later
// A long run of the whole game, headless, driven by a random player: keys held
// and pressed, menu items clicked, options clicked, dialogs answered at random,
// through the title, play, editor, options and info screens, in the shipped
// rooms and in generated ones. After every tick the world must still be whole:
// every list within its capacity, every walker and charge inside the room,
// and the taken items counted right.
//
// PELNORAT_SOAK_TICKS sets the length of the run (default 20,000 ticks; 2,000
// under AddressSanitizer, which is many times slower).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "creatures/creature_list.h"
#include "platform/files.h"
#include "shell/main_form.h"
#include "hardening/drive.h"
#include "support/test_support.h"
#include "weapons/charges.h"
#include "weapons/cork.h"
#include "weapons/nets.h"
#include "world/hero.h"

namespace fs = std::filesystem;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kDefaultTicks = 2000;
#else
constexpr int kDefaultTicks = 20000;
#endif

int SoakTicks() {
  const char* text = std::getenv("PELNORAT_SOAK_TICKS");
  if (text == nullptr || *text == '\0') return kDefaultTicks;
  const int ticks = std::atoi(text);
  return ticks > 0 ? ticks : kDefaultTicks;
}

enum class TScreen { Title, Play, Editor, Options, Info, None };

TScreen Running() {
  if (Main.titleTimer.Enabled()) return TScreen::Title;
  if (Main.playTimer.Enabled()) return TScreen::Play;
  if (Main.editorTimer.Enabled()) return TScreen::Editor;
  if (Main.optionsTimer.Enabled()) return TScreen::Options;
  if (Main.infoTimer.Enabled()) return TScreen::Info;
  return TScreen::None;
}

// The middle of each title menu item: new game, editor, options, info. The
// fifth item ends the program and is left out of the run.
constexpr int32_t kItemY[] = {200, 275, 350, 435};

class RandomPlayer {
 public:
  explicit RandomPlayer(uint32_t seed) : rng_(seed) {}

  // What the player does before one tick on the screen that runs.
  void Act(TScreen screen) {
    THeadlessPlatform& h = Headless();
    TopUpAnswers(h);
    if (Chance(25)) {
      h.held.clear();
      for (uint16_t key : {vk::Left, vk::Right, vk::Up, vk::Down, vk::Space})
        if (Chance(3)) h.held.insert(key);
    }
    // Esc held in the editor asks to save; it is let go soon after.
    if (screen == TScreen::Editor && Chance(150)) h.held.insert(vk::Escape);
    else if (Chance(5)) h.held.erase(vk::Escape);

    switch (screen) {
      case TScreen::Title:
        if (Chance(30)) {
          const int32_t y = kItemY[Below(4)];
          h.MoveMouse(400, y);
          h.Click(400, y);
        } else if (Chance(40)) {
          h.MoveMouse(Below(800), Below(600));
        }
        // Esc on the menu itself would end the program.
        if (Main.title.shows != TTitleShows::Menu && Chance(20)) h.KeyPress(vk::Return);
        break;
      case TScreen::Play:
        if (Chance(15)) h.KeyPress(vk::Return);
        if (Chance(200)) h.KeyPress(vk::Letter('M'));
        if (Chance(300)) h.KeyPress(vk::Letter('P'));
        if (Chance(300)) h.KeyPress(vk::Letter('F'));
        if (Chance(1500)) h.KeyPress(vk::Escape);
        // A paused game is unpaused soon, or the run would stand still.
        if (Main.world.paused && Chance(20)) h.KeyPress(vk::Letter('P'));
        break;
      case TScreen::Editor:
        if (Chance(20)) h.KeyPress(vk::Return);
        if (Chance(200)) h.KeyPress(vk::Letter('M'));
        break;
      case TScreen::Options:
        if (Chance(3)) h.Click(80 + Below(320), Below(600));
        if (Chance(60)) h.KeyPress(vk::Escape);
        break;
      case TScreen::Info:
        if (Chance(10)) h.KeyPress(vk::Return);
        if (Chance(80)) h.KeyPress(vk::Escape);
        break;
      case TScreen::None:
        break;
    }
  }

 private:
  bool Chance(uint32_t oneIn) { return rng_() % oneIn == 0; }
  int32_t Below(uint32_t n) { return int32_t(rng_() % n); }

  // Every dialog finds an answer waiting: any button, and for a text box a
  // number in and out of range, something that is no number, a bad room
  // name, or a fresh one. The room name box is asked again while the name
  // is refused or taken, so many answers wait: among them there is always a
  // fresh name typed in.
  void TopUpAnswers(THeadlessPlatform& h) {
    static const TDialogAnswer::Button kButtons[] = {TDialogAnswer::Yes, TDialogAnswer::No,
                                                     TDialogAnswer::Cancel, TDialogAnswer::Ok};
    while (h.answers.size() < 200) {
      TDialogAnswer a;
      a.button = kButtons[Below(4)];
      switch (Below(6)) {
        case 0: a.text = std::to_string(Below(130)); break;
        case 1: a.text = "abc"; break;
        case 2: a.text = ""; break;
        case 3: a.text = "a/b"; break;
        default: a.text = "Soak" + std::to_string(++names_); break;
      }
      h.answers.push_back(a);
    }
  }

  std::mt19937 rng_;
  int names_ = 0;
};

bool Inside(int32_t x, int32_t y) {
  return x >= 0 && y >= 0 && x <= (Main.world.roomWidth - 1) * kBlock && y <= (Main.world.roomHeight - 1) * kBlock;
}

// The checks of one tick; the screen tells which of the world is in use.
void CheckWorld(TScreen screen) {
  ASSERT_LE(Main.world.nets.count, TNetList::kCapacity);
  // The side column shows netsEarned - count: it must never wrap around.
  ASSERT_LE(Main.world.nets.count, Main.world.netsEarned);
  ASSERT_TRUE(Main.world.nets.x[0] == 0 && Main.world.nets.y[0] == 0 && Main.world.nets.holding[0] == 0) << "a net list ran past its end";
  for (TChargeList* list : {&Main.world.bombs, &Main.world.dynamites, &Main.world.superWeapons})
    ASSERT_TRUE(list->entries[0].x == 0 && list->entries[0].y == 0 && list->entries[0].age == 0)
        << "a charge list ran past its end";
  if (screen != TScreen::Play && screen != TScreen::Editor) return;

  ASSERT_GE(Main.world.roomWidth, kMinRoomWidth);
  ASSERT_LE(Main.world.roomWidth, kMaxRoomWidth);
  ASSERT_GE(Main.world.roomHeight, kMinRoomHeight);
  ASSERT_LE(Main.world.roomHeight, kMaxRoomHeight);
  for (const TCreatureList* list : {&Main.world.Creatures(TCreatureKind::Cake), &Main.world.Creatures(TCreatureKind::FakeHero), &Main.world.Creatures(TCreatureKind::Cup)})
    for (int32_t i = 1; i <= list->count; ++i)
      ASSERT_TRUE(Inside(list->slots[i].x, list->slots[i].y))
          << "creature " << i << " at " << list->slots[i].x << "," << list->slots[i].y;
  for (int32_t i = 1; i <= Main.world.itemCount; ++i)
    ASSERT_TRUE(Inside(Main.world.items[i].x, Main.world.items[i].y)) << "item " << i;
  if (screen == TScreen::Editor) return;

  ASSERT_TRUE(Inside(Main.world.hero.x, Main.world.hero.y)) << "hero at " << Main.world.hero.x << "," << Main.world.hero.y;
  for (TChargeList* list : {&Main.world.bombs, &Main.world.dynamites, &Main.world.superWeapons})
    for (int32_t i = 1; i <= list->count; ++i)
      ASSERT_TRUE(Inside(list->entries[i].x, list->entries[i].y))
          << "charge at " << list->entries[i].x << "," << list->entries[i].y;
  for (int32_t k = 1; k <= Main.world.nets.count; ++k)
    ASSERT_TRUE(Inside(Main.world.nets.x[k], Main.world.nets.y[k])) << "net at " << Main.world.nets.x[k] << "," << Main.world.nets.y[k];
  int32_t taken = 0;
  for (int32_t i = 1; i <= Main.world.itemCount; ++i) taken += Main.world.items[i].taken;
  ASSERT_EQ(Main.world.collected, taken);
}

class Soak : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    ResetWorld();
    const std::string folder = MakeGameFolder();
    const fs::path shipped = fs::path(PELNORAT_GAME_DIR) / "Kambariai";
    ASSERT_TRUE(fs::exists(shipped / "info.MG")) << "the shipped rooms are not built";
    fs::copy(shipped, fs::path(folder) / "Kambariai",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    StartGame();
    ASSERT_GT(Main.world.roomCount, 0);
    Main.world.settings.randomRooms = GetParam() ? 1 : 0;
  }
};

TEST_P(Soak, ARandomPlayerNeverBreaksTheWorld) {
  const int ticks = SoakTicks();
  RandomPlayer player(GetParam() ? 77 : 42);
  THeadlessPlatform& h = Headless();
  int visits[6] = {};
  for (int tick = 0; tick < ticks; ++tick) {
    player.Act(Running());
    // A long game wins or loses in the end; lives are kept so that play
    // goes on, yet game over is still reached now and then.
    if (Running() == TScreen::Play && Main.world.lives < 3 && tick % 5000 < 4000) Main.world.lives = 3;
    PlayerTicks(1);
    ASSERT_FALSE(Application.Terminated()) << "tick " << tick;
    const TScreen now = Running();
    ++visits[int(now)];
    ASSERT_NO_FATAL_FAILURE(CheckWorld(now)) << "tick " << tick;
    if (tick % 100 == 0) h.ClearRecord();
  }
  EXPECT_EQ(visits[int(TScreen::None)], 0) << "ticks with no screen running";
  // Every screen was reached in a run long enough for a random player to get
  // everywhere (the short run of the sanitizer build need not).
  constexpr int kTicksToReachEveryScreen = 20000;
  if (ticks >= kTicksToReachEveryScreen) {
    for (TScreen s : {TScreen::Title, TScreen::Play, TScreen::Editor, TScreen::Options, TScreen::Info})
      EXPECT_GT(visits[int(s)], 0) << "screen " << int(s) << " never ran";
  }
}

INSTANTIATE_TEST_SUITE_P(Rooms, Soak, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Generated" : "Shipped"; });

}  // namespace
