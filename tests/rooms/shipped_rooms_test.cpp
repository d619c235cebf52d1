// SPDX-License-Identifier: GPL-3.0-or-later
// The rooms that come with the game: every one is listed, reads, and can be
// completed: the hero can take every item in one run of the game's own moves,
// starting on solid ground with no creature close by.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "creatures/creature_list.h"
#include "rooms/room_file.h"
#include "rooms/room_store.h"
#include "support/plain_world.h"
#include "world/grid_move.h"
#include "world/hero.h"

namespace fs = std::filesystem;

namespace {

const fs::path kShipped = fs::path(PELNORAT_SOURCE_DIR) / "assets/rooms";

std::vector<uint8_t> Load(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> ShippedList() { return ReadRoomList(Load(kShipped / "info.MG")); }

using TCellPos = std::pair<int32_t, int32_t>;  // column, row

// The cells a walker can go to from a cell in one decision, by the game's
// own fall test and moves, with no other walker about.
std::vector<TCellPos> Moves(World& w, TCellPos from) {
  const int32_t x0 = (from.first - 1) * kBlock, y0 = (from.second - 1) * kBlock;
  if (ShouldFall(w, x0, y0)) return {{from.first, from.second + 1}};
  std::vector<TCellPos> to;
  for (int move = 0; move < 4; ++move) {
    for (int32_t c = from.first - 1; c <= from.first + 1; ++c)
      for (int32_t r = from.second - 1; r <= from.second + 1; ++r) w.cells[c][r].occupied = 0;
    int32_t x = x0, y = y0;
    uint8_t step = 0, direction = 0;
    if (move == 0) TryLeft(w, x, y, step, direction);
    if (move == 1) TryRight(w, x, y, step, direction);
    if (move == 2) TryUp(w, x, y, step, direction);
    if (move == 3) TryDown(w, x, y, step, direction);
    if (direction == 1) to.push_back({from.first - 1, from.second});
    if (direction == 2) to.push_back({from.first + 1, from.second});
    if (direction == 3) to.push_back({from.first, from.second - 1});
    if (direction == 4) to.push_back({from.first, from.second + 1});
  }
  return to;
}

std::set<TCellPos> Reachable(World& w, TCellPos start) {
  std::set<TCellPos> seen{start};
  std::vector<TCellPos> open{start};
  while (!open.empty()) {
    const TCellPos p = open.back();
    open.pop_back();
    for (const TCellPos& q : Moves(w, p))
      if (seen.insert(q).second) open.push_back(q);
  }
  return seen;
}

// One run: from where the hero stands, take next an item from whose cell
// every other item left can still be reached. A drop with no way back is fine
// as long as what lies behind it is taken first. Returns the cell of an item
// that cannot be had, or (0, 0) when all can.
TCellPos ItemLeftBehind(World& w, TCellPos at, std::set<TCellPos> left) {
  while (!left.empty()) {
    const std::set<TCellPos> reachable = Reachable(w, at);
    bool taken = false;
    for (const TCellPos& cell : left) {
      if (!reachable.count(cell)) continue;
      const std::set<TCellPos> after = Reachable(w, cell);
      if (std::all_of(left.begin(), left.end(), [&](const TCellPos& o) { return after.count(o) > 0; })) {
        at = cell;
        left.erase(cell);
        taken = true;
        break;
      }
    }
    if (!taken) return *left.begin();
  }
  return {0, 0};
}

using ShippedRooms = PlainWorldTest;

}  // namespace

TEST_F(ShippedRooms, TheListNamesEveryRoomFileAndNothingElse) {
  const std::vector<std::string> listed = ShippedList();
  ASSERT_GE(listed.size(), 4u);
  std::set<std::string> files;
  for (const auto& entry : fs::directory_iterator(kShipped))
    if (entry.path().filename() != "info.MG") files.insert(entry.path().filename().string());
  EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), files);
  EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()).size(), listed.size()) << "a room listed twice";
}

TEST_F(ShippedRooms, TheFirstTeachesMovingAndTheRestRangeInSizeAndBringEveryCreature) {
  const std::vector<std::string> listed = ShippedList();
  std::vector<TRoom> rooms(listed.size());
  for (size_t i = 0; i < listed.size(); ++i) ReadRoomFile((kShipped / listed[i]).string(), rooms[i]);

  const TRoom& first = rooms.front();
  EXPECT_TRUE(first.creatures[size_t(TCreatureKind::Cake)].empty() &&
              first.creatures[size_t(TCreatureKind::FakeHero)].empty() &&
              first.creatures[size_t(TCreatureKind::Cup)].empty());
  bool ladder = false;
  for (int32_t c = 1; c <= first.width; ++c)
    for (int32_t r = 1; r <= first.height; ++r) ladder = ladder || first.tiles[c][r] == kLadder;
  EXPECT_TRUE(ladder);

  size_t cakes = 0, fakes = 0, cups = 0;
  int32_t widest = 0, tallest = 0, smallest = 99 * 99;
  for (const TRoom& room : rooms) {
    cakes += room.creatures[size_t(TCreatureKind::Cake)].size();
    fakes += room.creatures[size_t(TCreatureKind::FakeHero)].size();
    cups += room.creatures[size_t(TCreatureKind::Cup)].size();
    widest = std::max<int32_t>(widest, room.width);
    tallest = std::max<int32_t>(tallest, room.height);
    smallest = std::min<int32_t>(smallest, room.width * room.height);
  }
  EXPECT_GT(cakes, 0u);
  EXPECT_GT(fakes, 0u);
  EXPECT_GT(cups, 0u);
  EXPECT_EQ(smallest, 13 * 10) << "the smallest rooms are one view";
  EXPECT_GE(widest, 40);
  EXPECT_GE(tallest, 40);
  EXPECT_EQ(rooms.back().width, widest) << "the last room is the largest";
}

TEST_F(ShippedRooms, EveryItemCanBeTakenInOneRunFromASafeStart) {
  for (const std::string& name : ShippedList()) {
    SCOPED_TRACE(name);
    TRoom room;
    ReadRoomFile((kShipped / name).string(), room);
    ApplyRoom(w, room);
    auto open = [this](int32_t x, int32_t y) { return !IsWall(w.CellAt(x, y)); };
    EXPECT_TRUE(open(hero.x, hero.y));
    const TCellPos start{hero.x / kBlock + 1, hero.y / kBlock + 1};
    EXPECT_EQ(hero.x % kBlock, 0);
    EXPECT_EQ(hero.y % kBlock, 0);
    EXPECT_EQ(w.cells[start.first][start.second + 1].solid, 1) << "the hero starts in the air";
    for (const TCreatureList* list : {&cakes, &fakeHeroes, &cups})
      for (int32_t i = 1; i <= list->count; ++i) {
        const TCreature& c = list->slots[i];
        EXPECT_TRUE(open(c.x, c.y)) << c.x << "," << c.y;
        const int32_t blocks = std::max(std::abs(c.x - hero.x), std::abs(c.y - hero.y)) / kBlock;
        EXPECT_GT(blocks, 4) << "a creature " << blocks << " blocks from the start, at " << c.x << "," << c.y;
      }

    ASSERT_GT(w.itemCount, 0);
    std::set<TCellPos> items;
    for (int32_t i = 1; i <= w.itemCount; ++i) {
      const TItem& item = w.items[i];
      EXPECT_EQ(item.x % kBlock, 0);
      EXPECT_EQ(item.y % kBlock, 0);
      items.insert({item.x / kBlock + 1, item.y / kBlock + 1});
    }
    const TCellPos none{0, 0};
    const TCellPos stuck = ItemLeftBehind(w, start, items);
    EXPECT_EQ(stuck, none) << "the items cannot all be taken in one run, one at column " << stuck.first
                           << ", row " << stuck.second;
  }
}

// The one-run check tells a room that cannot be completed: two items in two
// pits with no way out of either; a ladder out of one pit makes it one that
// can, taken in one order only.
TEST_F(ShippedRooms, TheOneRunCheckTellsTwoPitsFromAPitWithAWayOut) {
  w.roomWidth = 13;
  w.roomHeight = 10;
  for (int32_t c = 0; c <= 14; ++c)
    for (int32_t r = 0; r <= 11; ++r) w.cells[c][r] = TCell{-1, 0, 0, 0};
  auto wall = [this](int32_t c, int32_t r) { w.cells[c][r] = TCell{0, 1, 0, 0}; };
  for (int32_t c = 1; c <= 13; ++c) wall(c, 10);
  for (int32_t c = 1; c <= 13; ++c)
    if (c != 4 && c != 10) wall(c, 9);
  // The hero on the floor of row 8; the pits are the cells (4, 9) and (10, 9).
  const TCellPos start{7, 8}, left{4, 9}, right{10, 9}, none{0, 0};
  EXPECT_NE(ItemLeftBehind(w, start, {left, right}), none);
  EXPECT_EQ(ItemLeftBehind(w, start, {left}), none);
  EXPECT_EQ(ItemLeftBehind(w, start, {right}), none);
  w.cells[10][9] = TCell{kLadder, 1, 0, 0};
  w.cells[10][8] = TCell{kLadder, 1, 0, 0};
  EXPECT_EQ(ItemLeftBehind(w, start, {left, right}), none) << "the right pit first, then the left";
  EXPECT_NE(ItemLeftBehind(w, left, {left, right}), none) << "from the left pit the right one is out of reach";
}
