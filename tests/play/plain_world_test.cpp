// SPDX-License-Identifier: GPL-3.0-or-later
// The rules on a plain world, stepped with tick inputs alone: the world is
// the whole game, random numbers included, so two worlds built the same and
// given the same inputs play the same game, and a copy taken in mid-game
// plays on exactly as the world it was taken from.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "play/game_step.h"
#include "support/room_picture.h"
#include "world/room_start.h"

namespace {

// Cakes above and below the hero (off his row they pick their way at
// random), a fake hero, a cup and mugs on three floors joined by ladders.
const std::vector<std::string> kArena = {
    "###############",
    "#.c.......f...#",
    "#=====H=======#",
    "#.....H...u...#",
    "#.....H.......#",
    "#..c..H....o..#",
    "#=H======H====#",
    "#.H......H....#",
    "#.H.P....H..o.#",
    "###############",
};

// Inputs as a player might give them: a direction held for a while, the fire
// input now and then, and now and then the weapon key.
std::vector<TTickInput> PlayerInputs(uint32_t seed, int ticks) {
  std::mt19937 rng(seed);
  std::vector<TTickInput> inputs;
  TTickInput held;
  for (int t = 0; t < ticks; ++t) {
    if (rng() % 12 == 0) {
      held = TTickInput{};
      switch (rng() % 5) {
        case 0: held.left = true; break;
        case 1: held.right = true; break;
        case 2: held.up = true; break;
        case 3: held.down = true; break;
        default: break;
      }
    }
    TTickInput in = held;
    in.fire = rng() % 9 == 0;
    in.weaponSteps = rng() % 25 == 0 ? uint8_t(1 + rng() % 2) : 0;
    inputs.push_back(in);
  }
  return inputs;
}

// The world of the arena as a game at the start settings finds it, and the
// room it was read from.
std::unique_ptr<World> Arena(uint32_t seed) {
  auto w = PictureWorld(kArena);
  w->roomNumber = 1;
  w->random.Seed(seed);
  StartRoom(*w);
  ApplyRoom(*w, PictureRoom(kArena));
  return w;
}

// One tick of play as the play screen has it, without the drawing: the step,
// a death acted on by the rules (with a life left the room starts again as
// read, else the game is over and the room left) and the walk gone on, the
// end of the tick. The events of the tick are returned.
std::vector<TGameEvent> Tick(World& w, const TTickInput& in) {
  w.events.Clear();
  PlayStep(w, in);
  std::vector<TGameEvent> events;
  for (;;) {
    const bool died = w.events.Has(TEventKind::HeroDied);
    events.insert(events.end(), w.events.list.begin(), w.events.list.end());
    w.events.Clear();
    if (!died) break;
    if (LoseLife(w)) {
      StartRoom(w);
      ++w.roomNumber;
      ApplyRoom(w, PictureRoom(kArena));
    } else {
      LeaveRoom(w);
    }
    ResumePlayStep(w);
  }
  EndPlayStep(w);
  EarnNets(w);
  events.insert(events.end(), w.events.list.begin(), w.events.list.end());
  w.events.Clear();
  return events;
}

TEST(PlainWorld, TwoWorldsBuiltTheSamePlayTheSameGameFromTheSameInputs) {
  auto a = Arena(77);
  auto b = Arena(77);
  ASSERT_TRUE(*a == *b);
  const TRandom seeded = a->random;
  bool fired = false;
  for (const TTickInput& in : PlayerInputs(5, 600)) {
    const std::vector<TGameEvent> ea = Tick(*a, in);
    const std::vector<TGameEvent> eb = Tick(*b, in);
    ASSERT_EQ(ea, eb);
    ASSERT_TRUE(*a == *b);
    fired = fired || in.fire;
  }
  // The game went somewhere: the hero used his weapons, and the creatures
  // drew random numbers on the way.
  EXPECT_TRUE(fired);
  EXPECT_FALSE(a->random == seeded);
}

TEST(PlainWorld, ACopyTakenInMidGamePlaysOnAsTheWorldItWasTakenFrom) {
  const std::vector<TTickInput> inputs = PlayerInputs(9, 700);
  auto original = Arena(2024);
  for (size_t t = 0; t < 300; ++t) Tick(*original, inputs[t]);
  auto copy = std::make_unique<World>(*original);
  const TRandom atCopy = copy->random;
  for (size_t t = 300; t < inputs.size(); ++t) {
    SCOPED_TRACE(t);
    ASSERT_EQ(Tick(*original, inputs[t]), Tick(*copy, inputs[t]));
    ASSERT_TRUE(*original == *copy);
  }
  // Numbers were drawn after the copy, and both drew the same ones: the next
  // number of each is the same too.
  EXPECT_FALSE(copy->random == atCopy);
  EXPECT_EQ(original->random.Below(1000000), copy->random.Below(1000000));
}

TEST(PlainWorld, TheWeaponKeysOfATickStepTheWeaponBeforeItIsUsed) {
  auto w = Arena(1);
  ASSERT_EQ(w->weapon, 0);
  TTickInput in;
  in.weaponSteps = 2;
  in.fire = true;
  Tick(*w, in);
  EXPECT_EQ(w->weapon, 2);
  EXPECT_EQ(w->superWeapons.count, 1);  // weapon 2, put down at once
  EXPECT_EQ(w->bombs.count, 0);
  in.weaponSteps = 4;
  in.fire = false;
  Tick(*w, in);
  EXPECT_EQ(w->weapon, 1);  // round past the last weapon
}

}  // namespace
