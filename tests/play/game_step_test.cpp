// The play step: what a rule step reports instead of playing or acting on it,
// where a death stops the walk of the lists, and a death acted on once in a
// tick however many things reach the hero.
#include <string>
#include <vector>

#include "creatures/creature_list.h"
#include "play/game_step.h"
#include "weapons/charges.h"
#include "world/world_fixture.h"

namespace {

class GameStep : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    OpenRoom(15, 10);
  }

  static std::vector<TGameEvent> Step() {
    World& w = Main.world;
    w.events.Clear();
    PlayStep(w, Main.DXInput);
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
  Main.DXInput.Set(isRight, true);
  Main.DXInput.Set(isButton1, true);  // a bomb
  const std::vector<TGameEvent> expected = {Sound(0), Sound(5), Sound(6)};
  EXPECT_EQ(Step(), expected);
  EXPECT_TRUE(h.soundsPlayed.empty());
  EXPECT_EQ(Main.world.collected, 1);
  EXPECT_EQ(Bombs.count, 1);
}

TEST_F(GameStep, ABlastIsReportedAtItsAgeAndTheRoomDoneAndANetAtTheEnd) {
  PutHero(14, 9);
  AddItem(Px(14), Px(1));
  Main.world.collected = 1;  // the room's one item is taken
  Place(Main.world, Bombs, Px(5), Px(9));
  Bombs.entries[1].age = 49;
  Put(tortai, 4, 9).step = 3;
  Put(kazkas, 5, 9).step = 3;
  Put(puodukai, 6, 9).step = 3;
  const std::vector<TGameEvent> blast = {Sound(1)};
  EXPECT_EQ(Step(), blast);
  EXPECT_EQ(Main.world.kills, 3);

  EndPlayStep(Main.world);
  EarnNets(Main.world);
  const std::vector<TGameEvent> end = {Sound(1), Event(TEventKind::RoomCompleted), Event(TEventKind::NetEarned)};
  EXPECT_EQ(Main.world.events.list, end);
  EXPECT_EQ(netsEarned, 1);
  EXPECT_EQ(Main.world.kills, 0);
}

TEST_F(GameStep, ADeathIsRecordedOnceAndStopsTheWalkWhereItHappened) {
  Main.world.lives = 4;
  PutHero(8, 9);
  // Two cakes in reach of the hero, a third one further on, and a fake hero.
  Put(tortai, 7, 9).step = 3;
  Put(tortai, 9, 9).step = 3;
  Put(tortai, 12, 9).step = 3;
  Put(kazkas, 13, 9).step = 3;
  const std::vector<TGameEvent> died = {Event(TEventKind::HeroDied)};
  EXPECT_EQ(Step(), died);
  // The rules only decide: the life is still there and the room as it was.
  EXPECT_EQ(Main.world.lives, 4);
  EXPECT_EQ(Main.world.walkStop, (TWalkPoint{6, 1, 0}));
  EXPECT_EQ(tortai.slots[1].x, Px(7));  // it stood still this tick and caught the hero
  EXPECT_EQ(tortai.slots[2].x, Px(9));  // the walk stopped before these
  EXPECT_EQ(tortai.slots[3].x, Px(12));
  EXPECT_EQ(kazkas.slots[1].x, Px(13));

  // Going on, the cake that is also in reach records nothing more.
  Main.world.events.list.erase(Main.world.events.list.begin());
  ResumePlayStep(Main.world);
  EXPECT_EQ(Main.world.events.list, died);
  EXPECT_EQ(Main.world.walkStop, (TWalkPoint{6, 2, 0}));
}

// A room of 15 x 10 with a floor: the hero starts at column 2 and a cake
// stands at column 12, far from it.
std::string SafeRoomFile() {
  std::string f = "[kambario dydis]\r\n1510\r\n";
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 15; ++c) f += "f  ";
    f += "\r\n";
  }
  for (int c = 1; c <= 15; ++c) f += "t 0";
  f += "\r\n[zmones]\r\n  60 480\r\n[tortai]\r\n1\r\n 660 480\r\n[kazkas]\r\n0\r\n";
  f += "[puodukai]\r\n0\r\n[deimantai]\r\n1\r\n 780 480 0\r\n";
  return f;
}

TEST_F(GameStep, ABlastAndTwoCreaturesReachingTheHeroInOneTickCostOneLife) {
  MakeGameFolder();
  WriteGameFile("Kambariai/ramu.MG", SafeRoomFile());
  Main.world.roomFiles[1] = "ramu.MG";
  Main.world.roomCount = 1;
  Main.world.roomNumber = 1;
  Main.world.lives = 5;
  Main.DXTimer.SetEnabled(true);
  AddItem(Px(1), Px(1));
  PutHero(7, 9);
  Place(Main.world, Bombs, Px(6), Px(9));
  Bombs.entries[1].age = 49;
  // Out of the blast, both in reach of the hero.
  Put(tortai, 8, 9).step = 3;
  Put(kazkas, 8, 9).step = 3;
  Main.world.events.Clear();

  Main.DXTimerTimer();

  EXPECT_EQ(Main.world.lives, 4);
  EXPECT_TRUE(Main.DXTimer.Enabled());
  // The room as its file has it, its cake given the rest of the tick.
  EXPECT_EQ(hero.x, 60);
  ASSERT_EQ(tortai.count, 1);
  EXPECT_EQ(tortai.slots[1].y, 480);
  EXPECT_EQ(kazkas.count, 0);
  EXPECT_EQ(Bombs.count, 0);
  EXPECT_TRUE(Main.world.events.list.empty());
  EXPECT_EQ(h.soundsPlayed, std::vector<int32_t>{1});
}

}  // namespace
