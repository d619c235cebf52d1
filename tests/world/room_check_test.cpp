// SPDX-License-Identifier: GPL-3.0-or-later
// The room check: whether every mug can be had in one run of the hero's
// moves, and whether the hero starts on solid ground.
#include <gtest/gtest.h>

#include "support/room_picture.h"
#include "support/small_rooms.h"
#include "world/room_check.h"

namespace {

struct TCheckCase {
  const char* name;
  const std::vector<std::string>* rows;
  bool winnable, solidStart;
  int32_t mugColumn, mugRow;  // the mug named when the room cannot be won
};

const TCheckCase kCases[] = {
    {"winnable", &small_rooms::kWinnable, true, true, 0, 0},
    {"mug walled in", &small_rooms::kMugWalledIn, false, true, 11, 7},
    {"mugs in two pits", &small_rooms::kMugsInTwoPits, false, true, 3, 10},
    {"one-way drop", &small_rooms::kOneWayDrop, true, true, 0, 0},
    {"two drops in order", &small_rooms::kTwoDropsInOrder, true, true, 0, 0},
    {"mid-air start", &small_rooms::kMidAirStart, true, false, 0, 0},
    {"cake in the corridor", &small_rooms::kCakeInTheCorridor, true, true, 0, 0},
};

TEST(RoomCheck, TellsWhetherEveryMugCanBeHadAndWhereTheHeroStands) {
  for (const TCheckCase& c : kCases) {
    auto w = PictureWorld(*c.rows);
    const TRoomCheck check = CheckRoom(*w);
    EXPECT_EQ(check.winnable, c.winnable) << c.name;
    EXPECT_EQ(check.solidStart, c.solidStart) << c.name;
    EXPECT_EQ(check.Passed(), c.winnable && c.solidStart) << c.name;
    if (!c.winnable) {
      EXPECT_EQ(check.mugColumn, c.mugColumn) << c.name;
      EXPECT_EQ(check.mugRow, c.mugRow) << c.name;
    }
  }
}

TEST(RoomCheck, ALineSaysWhichMugCannotBeHadAndWhy) {
  auto walled = PictureWorld(small_rooms::kMugWalledIn);
  EXPECT_EQ(RoomCheckLine(CheckRoom(*walled)),
            "not winnable: no way to the mug at column 11, row 7; the hero starts on solid ground");
  auto pits = PictureWorld(small_rooms::kMugsInTwoPits);
  EXPECT_EQ(RoomCheckLine(CheckRoom(*pits)),
            "not winnable: the mug at column 3, row 10 cannot be had together with the one at column 11, row 10 "
            "(a drop with no way back); the hero starts on solid ground");
  auto air = PictureWorld(small_rooms::kMidAirStart);
  EXPECT_EQ(RoomCheckLine(CheckRoom(*air)),
            "not winnable: every mug can be had in one run; the hero starts in mid-air at column 4, row 4");
  auto fine = PictureWorld(small_rooms::kWinnable);
  EXPECT_EQ(RoomCheckLine(CheckRoom(*fine)),
            "winnable: every mug can be had in one run; the hero starts on solid ground");
}

TEST(RoomCheck, TheChainOrdersTheMugsAsAWinningRunMeetsThem) {
  auto w = PictureWorld(small_rooms::kTwoDropsInOrder);
  const TRoomGraph g = HeroGraph(*w);
  const TRoomCheck check = CheckRoom(*w, g);
  ASSERT_EQ(check.chain.size(), 3u);
  // The top mug (column 3, row 2), then the middle (4, 4), then the bottom (6, 8).
  EXPECT_EQ(check.chain[0], g.group[g.Node(3, 2)]);
  EXPECT_EQ(check.chain[1], g.group[g.Node(4, 4)]);
  EXPECT_EQ(check.chain[2], g.group[g.Node(6, 8)]);
}

TEST(RoomCheck, AFallTakesTheMugsItPassesAndALadderTopCarries) {
  // A mug on the ladder's top is reached by climbing; stepping off it, the
  // hero falls for good past a mug in the air, which he takes on the way.
  auto w = PictureWorld({
      "#############",
      "#.....$.....#",
      "#P....H.....#",
      "######H.....#",
      "#.....Ho....#",
      "#.....H.....#",
      "#.....H.....#",
      "#...........#",
      "#############",
      "#############",
  });
  const TRoomCheck check = CheckRoom(*w);
  EXPECT_TRUE(check.winnable) << RoomCheckLine(check);
}

TEST(RoomCheck, ARoomWithoutMugsIsWon) {
  auto w = PictureWorld(small_rooms::kMugsInTwoPits);
  w->itemCount = 0;
  EXPECT_TRUE(CheckRoom(*w).Passed());
}

}  // namespace
