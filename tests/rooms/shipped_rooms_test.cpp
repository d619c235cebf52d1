// The rooms that come with the game: every one is listed, reads, and can be
// completed: the hero can reach every item by the game's own moves.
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
#include "shell/main_form.h"
#include "support/test_support.h"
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
std::vector<TCellPos> Moves(TCellPos from) {
  const int32_t x0 = (from.first - 1) * kBlock, y0 = (from.second - 1) * kBlock;
  if (ShouldFall(x0, y0)) return {{from.first, from.second + 1}};
  std::vector<TCellPos> to;
  for (int move = 0; move < 4; ++move) {
    for (int32_t c = from.first - 1; c <= from.first + 1; ++c)
      for (int32_t r = from.second - 1; r <= from.second + 1; ++r) Main.world.cells[c][r].occupied = 0;
    int32_t x = x0, y = y0;
    uint8_t step = 0, direction = 0;
    if (move == 0) TryLeft(x, y, step, direction);
    if (move == 1) TryRight(x, y, step, direction);
    if (move == 2) TryUp(x, y, step, direction);
    if (move == 3) TryDown(x, y, step, direction);
    if (direction == 1) to.push_back({from.first - 1, from.second});
    if (direction == 2) to.push_back({from.first + 1, from.second});
    if (direction == 3) to.push_back({from.first, from.second - 1});
    if (direction == 4) to.push_back({from.first, from.second + 1});
  }
  return to;
}

std::set<TCellPos> Reachable(TCellPos start) {
  std::set<TCellPos> seen{start};
  std::vector<TCellPos> open{start};
  while (!open.empty()) {
    const TCellPos p = open.back();
    open.pop_back();
    for (const TCellPos& q : Moves(p))
      if (seen.insert(q).second) open.push_back(q);
  }
  return seen;
}

class ShippedRooms : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWorld();
    Headless();
  }
};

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

TEST_F(ShippedRooms, TheFirstTeachesMovingAndTheLaterOnesGrowAndBringEveryCreature) {
  const std::vector<std::string> listed = ShippedList();
  std::vector<TRoom> rooms(listed.size());
  for (size_t i = 0; i < listed.size(); ++i) ReadRoomFile((kShipped / listed[i]).string(), rooms[i]);

  const TRoom& first = rooms.front();
  EXPECT_TRUE(first.tortai.empty() && first.kazkas.empty() && first.puodukai.empty());
  bool ladder = false;
  for (int32_t c = 1; c <= first.width; ++c)
    for (int32_t r = 1; r <= first.height; ++r) ladder = ladder || first.tiles[c][r] == kLadder;
  EXPECT_TRUE(ladder);

  size_t cakes = 0, fakes = 0, cups = 0;
  int32_t widest = 0;
  for (const TRoom& room : rooms) {
    cakes += room.tortai.size();
    fakes += room.kazkas.size();
    cups += room.puodukai.size();
    widest = std::max<int32_t>(widest, room.width);
    EXPECT_GE(room.width * room.height, first.width * first.height);
  }
  EXPECT_GT(cakes, 0u);
  EXPECT_GT(fakes, 0u);
  EXPECT_GT(cups, 0u);
  EXPECT_GE(widest, 40);
  EXPECT_EQ(rooms.back().width, widest) << "the last room is the largest";
}

TEST_F(ShippedRooms, EveryItemCanBeReachedAndEveryoneStandsInTheOpen) {
  for (const std::string& name : ShippedList()) {
    SCOPED_TRACE(name);
    TRoom room;
    ReadRoomFile((kShipped / name).string(), room);
    ApplyRoom(room);
    auto open = [](int32_t x, int32_t y) { return !IsWall(Main.CellAt(x, y)); };
    EXPECT_TRUE(open(hero.x, hero.y));
    for (const TCreatureList* list : {&tortai, &kazkas, &puodukai})
      for (int32_t i = 1; i <= list->count; ++i)
        EXPECT_TRUE(open(list->slots[i].x, list->slots[i].y)) << list->slots[i].x << "," << list->slots[i].y;

    const TCellPos start{hero.x / kBlock + 1, hero.y / kBlock + 1};
    const std::set<TCellPos> reachable = Reachable(start);
    ASSERT_GT(Main.world.itemCount, 0);
    for (int32_t i = 1; i <= Main.world.itemCount; ++i) {
      const TItem& item = Main.world.items[i];
      EXPECT_EQ(item.x % kBlock, 0);
      EXPECT_EQ(item.y % kBlock, 0);
      const TCellPos cell{item.x / kBlock + 1, item.y / kBlock + 1};
      EXPECT_TRUE(reachable.count(cell)) << "item at column " << cell.first << ", row " << cell.second;
      // From every item the hero can get back to where it started, so no
      // item is a trap that ends the room.
      EXPECT_TRUE(Reachable(cell).count(start)) << "no way back from column " << cell.first << ", row "
                                                 << cell.second;
    }
  }
}
