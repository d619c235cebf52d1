// SPDX-License-Identifier: GPL-3.0-or-later
// The moves every walker starts through: which are allowed, how they snap
// the walker to its block, and the marks they leave; and when a walker falls.
#include <string>

#include "support/plain_world.h"
#include "world/grid_move.h"

namespace {

// A 13 x 10 room: a ladder in column 3 (rows 4..6) standing on the floor
// walls, walls of the three kinds in row 8 around the middle, and the floor.
const std::vector<std::string> kRoom = {
    ".............",  // 1
    ".............",  // 2
    ".............",  // 3
    "..H..........",  // 4
    "..H..........",  // 5
    "..H..........",  // 6
    "..#..........",  // 7
    "....#.*.=....",  // 8
    ".............",  // 9
    "#############",  // 10
};

class GridMove : public PlainWorldTest {
 protected:
  void SetUp() override { Room(kRoom); }

  bool ShouldFall(int32_t x, int32_t y) const { return ::ShouldFall(w, x, y); }
  void TryLeft(int32_t& x, int32_t y, uint8_t& step, uint8_t& direction) { ::TryLeft(w, x, y, step, direction); }
  void TryUp(int32_t x, int32_t& y, uint8_t& step, uint8_t& direction) { ::TryUp(w, x, y, step, direction); }
};

enum TMove { kLeft, kRight, kUp, kDown };

const char* MoveName(TMove m) {
  switch (m) {
    case kLeft: return "left";
    case kRight: return "right";
    case kUp: return "up";
    case kDown: return "down";
  }
  return "?";
}

// Tries a move; x, y, step and direction as the walker's after the call.
void Try(World& w, TMove move, int32_t& x, int32_t& y, uint8_t& step, uint8_t& direction) {
  switch (move) {
    case kLeft: TryLeft(w, x, y, step, direction); break;
    case kRight: TryRight(w, x, y, step, direction); break;
    case kUp: TryUp(w, x, y, step, direction); break;
    case kDown: TryDown(w, x, y, step, direction); break;
  }
}

}  // namespace

TEST_F(GridMove, WhichMovesAreAllowed) {
  const struct {
    const char* what;
    int32_t column, row;
    TMove move;
    bool allowed;
  } cases[] = {
      {"left from column 1", 1, 9, kLeft, false},
      {"left in the open", 2, 9, kLeft, true},
      {"right from column W", 13, 9, kRight, false},
      {"right in the open", 12, 9, kRight, true},
      {"right into a green wall", 4, 8, kRight, false},
      {"left into a wall with icicles", 8, 8, kLeft, false},
      {"right into a brick wall", 8, 8, kRight, false},
      {"left into a ladder", 4, 5, kLeft, true},
      {"up from row 1, even on a ladder", 3, 1, kUp, false},
      {"up out of an empty cell, even over a ladder", 3, 3, kUp, false},
      {"up out of a ladder into a ladder", 3, 5, kUp, true},
      {"up out of the top ladder into the open", 3, 4, kUp, true},
      {"up out of a ladder into a wall", 3, 7, kUp, false},
      {"down into a ladder from its top", 3, 3, kDown, true},
      {"down out of the open, no ladder needed", 6, 8, kDown, true},
      {"down into a wall", 3, 6, kDown, false},
      {"down from row H", 6, 10, kDown, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Room(kRoom);
    if (c.column == 3 && c.row == 1) At(3, 1) = TCell{kLadder, 1, 0, 0};
    if (c.column == 3 && c.row == 7) At(3, 7) = TCell{kLadder, 1, 0, 0}, At(3, 6) = TCell{0, 1, 0, 0};
    int32_t x = Px(c.column), y = Px(c.row);
    uint8_t step = 7, direction = 9;
    Try(w, c.move, x, y, step, direction);
    if (c.allowed) {
      EXPECT_EQ(direction, uint8_t(c.move + 1));
      EXPECT_EQ(step, 7);  // an allowed move leaves the step to the walker
    } else {
      EXPECT_EQ(direction, 0);
      EXPECT_EQ(step, 20);
    }
  }
}

TEST_F(GridMove, AnAllowedMoveMovesTheMark) {
  const struct {
    TMove move;
    int32_t toColumn, toRow;
  } cases[] = {{kLeft, 5, 5}, {kRight, 7, 5}, {kDown, 6, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(MoveName(c.move));
    Room(kRoom);
    At(6, 5).occupied = 1;
    int32_t x = Px(6), y = Px(5);
    uint8_t step = 0, direction = 0;
    Try(w, c.move, x, y, step, direction);
    EXPECT_EQ(At(6, 5).occupied, 0);
    EXPECT_EQ(At(c.toColumn, c.toRow).occupied, 1);
    EXPECT_EQ(x, Px(6));  // the walker itself has not moved yet
    EXPECT_EQ(y, Px(5));
  }
  Room(kRoom);
  int32_t x = Px(3), y = Px(5);
  uint8_t step = 0, direction = 0;
  TryUp(x, y, step, direction);
  EXPECT_EQ(At(3, 4).occupied, 1);
}

TEST_F(GridMove, AMarkedCellStopsOthersUntilItIsCleared) {
  for (TMove move : {kLeft, kRight, kUp, kDown}) {
    SCOPED_TRACE(MoveName(move));
    Room(kRoom);
    const int32_t column = 3, row = 5;  // in the ladder: every way is open
    const int32_t tc = move == kLeft ? column - 1 : move == kRight ? column + 1 : column;
    const int32_t tr = move == kUp ? row - 1 : move == kDown ? row + 1 : row;
    At(tc, tr).occupied = 1;
    int32_t x = Px(column), y = Px(row);
    uint8_t step = 0, direction = 0;
    Try(w, move, x, y, step, direction);
    EXPECT_EQ(direction, 0);
    EXPECT_EQ(step, 20);
    At(tc, tr).occupied = 0;
    Try(w, move, x, y, step, direction);
    EXPECT_EQ(direction, uint8_t(move + 1));
  }
}

TEST_F(GridMove, AMoveSnapsOnlyTheCoordinateAlongIt) {
  const struct {
    TMove move;
    int32_t x, y, snappedX, snappedY;
  } cases[] = {
      {kLeft, 125, 487, 120, 487},  // stored whether the move is allowed or not
      {kRight, 125, 487, 120, 487},
      {kUp, 185, 245, 185, 240},
      {kDown, 365, 245, 365, 240},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(MoveName(c.move));
    Room(kRoom);
    int32_t x = c.x, y = c.y;
    uint8_t step = 0, direction = 0;
    Try(w, c.move, x, y, step, direction);
    EXPECT_EQ(x, c.snappedX);
    EXPECT_EQ(y, c.snappedY);
  }
  int32_t x = 125, y = Px(8);
  uint8_t step = 0, direction = 0;
  At(2, 8) = TCell{0, 1, 0, 0};
  TryLeft(x, y, step, direction);  // refused by the wall, snapped all the same
  EXPECT_EQ(direction, 0);
  EXPECT_EQ(x, 120);
}

TEST_F(GridMove, WhenAWalkerFalls) {
  const struct {
    const char* what;
    int32_t x, y;
    bool falls;
  } cases[] = {
      {"over an empty cell", Px(6), Px(5), true},
      {"on a wall", Px(5), Px(7), false},
      {"on top of a ladder", Px(3), Px(3), false},
      {"hanging in a ladder over nothing", Px(3), Px(6), false},
      {"in the bottom row", Px(6), Px(10), false},
      {"the position is not snapped: still over the wall's cell", Px(5) + 59, Px(7), false},
      {"the next cell over empty", Px(5) + 60, Px(7), true},
  };
  At(3, 7) = TCell{-1, 0, 0, 0};  // the ladder hangs over an empty cell
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ShouldFall(c.x, c.y), c.falls);
  }
  At(6, 6).occupied = 1;  // another walker below
  EXPECT_FALSE(ShouldFall(Px(6), Px(5)));
}
