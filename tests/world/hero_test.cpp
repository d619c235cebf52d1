// SPDX-License-Identifier: GPL-3.0-or-later
// The hero's tick: which held direction decides, what it picks up, how it
// falls, the pictures and footsteps of a move, and the weapon it fires.
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "platform/input.h"
#include "play/game_step.h"
#include "shell/game_tape.h"
#include "support/plain_world.h"
#include "weapons/charges.h"
#include "weapons/cork.h"
#include "weapons/nets.h"

namespace {

// The hero on a plain world, its tick input built from held keys as the play
// screen builds it: the input device with the game's key bindings read, and
// the tick's input record made from its states.
class Hero : public PlainWorldTest {
 protected:
  void SetUp() override {
    Platform = &platform;
    platform.held.clear();
  }
  void TearDown() override { Platform = nullptr; }

  void Hold(std::initializer_list<uint16_t> keys) { platform.held = std::set<uint16_t>(keys); }

  // Runs the hero's part of the play step alone for n ticks.
  void Run(int n = 1) {
    for (int k = 0; k < n; ++k) {
      input.Update();
      HeroStep(w, TickInputOf(input));
      Settle();
    }
  }

  THeadlessPlatform platform;
  TInputDevice input;
};

}  // namespace

TEST_F(Hero, OnlyTheFirstHeldDirectionIsTried) {
  // A ladder in column 5 (rows 3..5) with a wall left of its middle cell.
  Room({".............",
        ".............",
        "....H........",
        "...#H........",
        "....H........",
        "#############"});
  const struct {
    const char* what;
    int32_t column, row;
    std::vector<uint16_t> keys;
    uint8_t direction, step;
  } cases[] = {
      {"left and up walk left", 8, 5, {vk::Left, vk::Up}, 1, 0},
      {"up and down climb up", 5, 4, {vk::Up, vk::Down}, 3, 0},
      {"right before up", 5, 4, {vk::Up, vk::Right}, 2, 0},
      {"down alone", 5, 4, {vk::Down}, 4, 0},
      {"left refused: the hero stands even on a ladder", 5, 4, {vk::Left, vk::Up}, 0, 20},
      {"up out of a cell that is no ladder is refused", 8, 5, {vk::Up}, 0, 20},
      {"nothing held: decide again next tick", 5, 4, {}, 0, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Room({".............", ".............", "....H........", "...#H........", "....H........",
          "#############"});
    PutHero(c.column, c.row);
    platform.held = std::set<uint16_t>(c.keys.begin(), c.keys.end());
    Run();
    EXPECT_EQ(hero.direction, c.direction);
    EXPECT_EQ(hero.step, c.step);
  }
}

TEST_F(Hero, TakesItemsLessThanABlockAwayAtADecision) {
  const struct {
    int32_t dx, dy;
    bool taken;
  } cases[] = {
      {59, 0, true},   {60, 0, false},  {-59, 0, true}, {-60, 0, false}, {0, 59, true},
      {0, 60, false},  {0, -59, true},  {0, -60, false}, {59, -59, true}, {59, 60, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "item at " << c.dx << "," << c.dy);
    OpenRoom(13, 10);
    PutHero(5, 5);
    w.itemCount = 0;
    w.collected = 0;
    AddItem(hero.x + c.dx, hero.y + c.dy);
    sounds.clear();
    Run();
    EXPECT_EQ(w.items[1].taken, c.taken ? 1 : 0);
    EXPECT_EQ(w.collected, c.taken ? 1 : 0);
    EXPECT_EQ(sounds, c.taken ? std::vector<int32_t>{5} : std::vector<int32_t>{});
  }
}

TEST_F(Hero, TakesEveryNearItemAtOnceAndATakenItemOnlyOnce) {
  OpenRoom(13, 10);
  PutHero(5, 9);
  AddItem(hero.x, hero.y, 0);
  AddItem(hero.x + 30, hero.y, 1);
  AddItem(hero.x + 90, hero.y, 2);
  Run();
  EXPECT_EQ(w.collected, 2);
  EXPECT_EQ(sounds, (std::vector<int32_t>{5, 5}));
  sounds.clear();
  Run(3);  // standing still, the hero decides every tick
  EXPECT_EQ(w.collected, 2);
  EXPECT_TRUE(sounds.empty());
}

TEST_F(Hero, FallsOneBlockInSixTicksAndKeepsItsDirection) {
  OpenRoom(13, 10);
  PutHero(3, 2);
  hero.direction = 2;
  std::vector<int32_t> ys, steps;
  for (int k = 0; k < 6; ++k) {
    Run();
    ys.push_back(hero.y - Px(2));
    steps.push_back(hero.step);
    EXPECT_EQ(hero.frame, 10);
    EXPECT_EQ(hero.falling, 1);
    EXPECT_EQ(hero.direction, 2);
  }
  EXPECT_EQ(ys, (std::vector<int32_t>{10, 20, 30, 40, 50, 60}));
  EXPECT_EQ(steps, (std::vector<int32_t>{1, 3, 5, 7, 9, 11}));
  // The fall reserved the cell below and left the one it came from.
  EXPECT_EQ(At(3, 2).occupied, 0);
  EXPECT_EQ(At(3, 3).occupied, 1);
  Run();  // the next decision falls on
  EXPECT_EQ(hero.y, Px(3) + 10);
  EXPECT_EQ(At(3, 4).occupied, 1);
}

TEST_F(Hero, LandsAndStandsOnTheFloor) {
  OpenRoom(13, 10);
  PutHero(3, 8);
  Run(6);
  EXPECT_EQ(hero.y, Px(9));
  Run();
  EXPECT_EQ(hero.falling, 0);
  EXPECT_EQ(hero.y, Px(9));
  EXPECT_EQ(hero.frame, 10);
}

TEST_F(Hero, PicturesAndFootstepsOfABlockMove) {
  // A ladder in column 3, rows 4..9, over the floor.
  const std::vector<std::string> rows = {".............", ".............", ".............",
                                         "..H..........", "..H..........", "..H..........",
                                         "..H..........", "..H..........", "..H..........",
                                         "#############"};
  const struct {
    const char* what;
    uint16_t key;
    int32_t column, row, dx, dy;
    std::vector<int32_t> frames;
  } cases[] = {
      {"left", vk::Left, 6, 9, -60, 0, {3, 4, 5, 4, 3, 4, 5, 4, 3, 4, 5, 4}},
      {"right", vk::Right, 6, 9, 60, 0, {0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1}},
      {"up", vk::Up, 3, 9, 0, -60, {6, 7, 8, 7, 6, 7, 8, 7, 6, 7, 8, 7}},
      {"down", vk::Down, 3, 4, 0, 60, {9, 10, 11, 10, 9, 10, 11, 10, 9, 10, 11, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Room(rows);
    PutHero(c.column, c.row);
    Hold({c.key});
    sounds.clear();
    std::vector<int32_t> frames, stepSounds;
    for (int k = 0; k < 12; ++k) {
      const size_t before = sounds.size();
      Run();
      frames.push_back(hero.frame);
      if (sounds.size() > before) stepSounds.push_back(k);
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(stepSounds, (std::vector<int32_t>{0, 4, 8}));
    EXPECT_EQ(sounds, (std::vector<int32_t>{6, 6, 6}));
    EXPECT_EQ(hero.x, Px(c.column) + c.dx);
    EXPECT_EQ(hero.y, Px(c.row) + c.dy);
  }
}

TEST_F(Hero, LaddersCarryTheHero) {
  // Column 4: a ladder cell under an empty one; column 8: a ladder cell hanging
  // over empty cells.
  Room({".............",
        ".............",
        "...H...H.....",
        "...H.........",
        ".............",
        "#############"});
  PutHero(4, 2);  // on top of the ladder
  Run(3);
  EXPECT_EQ(hero.y, Px(2));
  EXPECT_EQ(hero.falling, 0);

  PutHero(8, 3);  // in the ladder cell, nothing below
  Run(3);
  EXPECT_EQ(hero.y, Px(3));
  Hold({vk::Down});
  Run();
  EXPECT_EQ(hero.direction, 4);
  EXPECT_EQ(hero.y, Px(3) + 5);
}

TEST_F(Hero, WalkingIntoAWallTriesAgainEveryTick) {
  Room({".............", ".............", ".............", ".............", ".............",
        ".............", ".............", ".............", "....#........", "#############"});
  PutHero(4, 9);
  Hold({vk::Right});
  for (int k = 0; k < 3; ++k) {
    Run();
    EXPECT_EQ(hero.step, 20);
    EXPECT_EQ(hero.direction, 0);
    EXPECT_EQ(hero.frame, 10);
    EXPECT_EQ(hero.x, Px(4));
  }
  EXPECT_TRUE(sounds.empty());
  At(5, 9) = TCell{-1, 0, 0, 0};  // the wall gone, the next tick walks
  Run();
  EXPECT_EQ(hero.direction, 2);
}

TEST_F(Hero, APlaceOffTheGridIsKeptUntilAMoveSnapsIt) {
  OpenRoom(13, 10);
  hero.Init(125, Px(9));
  Run(5);
  EXPECT_EQ(hero.x, 125);
  Hold({vk::Left});
  Run();
  EXPECT_EQ(hero.x, 115);  // snapped to 120, then the first 5 pixels
  Run(11);
  EXPECT_EQ(hero.x, 60);
}

TEST_F(Hero, StandingHeroHoldsNoMarkAndAMoveReservesItsTarget) {
  OpenRoom(13, 10);
  PutHero(5, 9);
  for (int32_t c : {4, 5, 6}) At(c, 9).occupied = 1;
  At(5, 8).occupied = 1;
  Run();
  for (int32_t c : {4, 5, 6}) EXPECT_EQ(At(c, 9).occupied, 0) << "column " << c;
  EXPECT_EQ(At(5, 8).occupied, 0);
  Hold({vk::Right});
  Run();
  EXPECT_EQ(At(6, 9).occupied, 1);
}

TEST_F(Hero, FireUsesTheSelectedWeaponEveryTickTheButtonIsHeld) {
  const struct {
    int32_t selection;
    const char* weapon;
  } cases[] = {{0, "bomb"}, {1, "dynamite"}, {2, "super weapon"}, {3, "cork"}, {4, "net"}};
  auto used = [this] {
    std::string out;
    if (Bombs.count) out += "bomb";
    if (Dynamites.count) out += "dynamite";
    if (SuperWeapons.count) out += "super weapon";
    if (Cork.active) out += "cork";
    if (Nets.count) out += "net";
    return out;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.weapon);
    OpenRoom(13, 10);
    PutHero(5, 9);
    Bombs.count = Dynamites.count = SuperWeapons.count = Nets.count = 0;
    Cork = TCork{};
    corkAllowed = 1;
    netsEarned = 1;
    w.weapon = c.selection;
    Hold({});
    Run();
    EXPECT_EQ(used(), "");
    Hold({vk::Letter('Z')});
    hero.direction = 2;  // the cork flies the way the hero last went
    Run();
    EXPECT_EQ(used(), c.weapon);
  }
}

TEST_F(Hero, BombsHeldDownWhileWalkingLeaveOnePerCellReached) {
  OpenRoom(13, 10);
  PutHero(2, 9);
  w.weapon = 0;
  Hold({vk::Right, vk::Space});
  Run(36);  // three blocks
  EXPECT_EQ(Bombs.count, 4);
  for (int32_t c = 2; c <= 5; ++c) EXPECT_EQ(At(c, 9).weaponHere, 1) << "column " << c;
}
