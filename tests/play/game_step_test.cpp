// SPDX-License-Identifier: GPL-3.0-or-later
// The play step on a plain world: what a rule step reports instead of
// playing or acting on it, and where a death stops the walk of the lists.
#include <vector>

#include "creatures/creature_list.h"
#include "play/game_step.h"
#include "support/plain_world.h"
#include "weapons/charges.h"

namespace {

class GameStep : public PlainWorldTest {
 protected:
  void SetUp() override {
    OpenRoom(15, 10);
  }

  std::vector<TGameEvent> Step(const TTickInput& in = {}) {
    w.events.Clear();
    PlayStep(w, in);
    return w.events.list;
  }

  static TGameEvent Sound(int32_t i) { return {TEventKind::Sound, i}; }
  static TGameEvent Event(TEventKind kind) { return {kind, 0}; }

  static TCreature& Put(TCreatureList& list, int32_t column, int32_t row) {
    ++list.count;
    list.Add(Px(column), Px(row), list.count);
    return list.slots[list.count];
  }
};

TEST_F(GameStep, SoundsAreReportedInTheirOrderAndNoneIsPlayed) {
  PutHero(2, 9);
  hero.step = 11;  // decides on this tick
  AddItem(Px(2), Px(9));
  AddItem(Px(9), Px(9));
  TTickInput in;
  in.right = true;
  in.fire = true;  // a bomb
  const std::vector<TGameEvent> expected = {Sound(0), Sound(5), Sound(6)};
  EXPECT_EQ(Step(in), expected);
  EXPECT_EQ(w.collected, 1);
  EXPECT_EQ(Bombs.count, 1);
}

TEST_F(GameStep, ABlastIsReportedAtItsAgeAndTheRoomDoneAndANetAtTheEnd) {
  PutHero(14, 9);
  AddItem(Px(14), Px(1));
  w.collected = 1;  // the room's one item is taken
  Place(w, Bombs, Px(5), Px(9));
  Bombs.entries[1].age = 49;
  Put(cakes, 4, 9).step = 3;
  Put(fakeHeroes, 5, 9).step = 3;
  Put(cups, 6, 9).step = 3;
  const std::vector<TGameEvent> blast = {Sound(1)};
  EXPECT_EQ(Step(), blast);
  EXPECT_EQ(w.kills, 3);

  EndPlayStep(w);
  EarnNets(w);
  const std::vector<TGameEvent> end = {Sound(1), Event(TEventKind::RoomCompleted), Event(TEventKind::NetEarned)};
  EXPECT_EQ(w.events.list, end);
  EXPECT_EQ(netsEarned, 1);
  EXPECT_EQ(w.kills, 0);
}

TEST_F(GameStep, ADeathIsRecordedOnceAndStopsTheWalkWhereItHappened) {
  w.lives = 4;
  PutHero(8, 9);
  // Two cakes in reach of the hero, a third one further on, and a fake hero.
  Put(cakes, 7, 9).step = 3;
  Put(cakes, 9, 9).step = 3;
  Put(cakes, 12, 9).step = 3;
  Put(fakeHeroes, 13, 9).step = 3;
  const std::vector<TGameEvent> died = {Event(TEventKind::HeroDied)};
  EXPECT_EQ(Step(), died);
  // The rules only decide: the life is still there and the room as it was.
  EXPECT_EQ(w.lives, 4);
  EXPECT_EQ(w.walkStop, (TWalkPoint{6, 1, 0}));
  EXPECT_EQ(cakes.slots[1].x, Px(7));  // it stood still this tick and caught the hero
  EXPECT_EQ(cakes.slots[2].x, Px(9));  // the walk stopped before these
  EXPECT_EQ(cakes.slots[3].x, Px(12));
  EXPECT_EQ(fakeHeroes.slots[1].x, Px(13));

  // Going on, the cake that is also in reach records nothing more.
  w.events.list.erase(w.events.list.begin());
  ResumePlayStep(w);
  EXPECT_EQ(w.events.list, died);
  EXPECT_EQ(w.walkStop, (TWalkPoint{6, 2, 0}));
}

}  // namespace
