// SPDX-License-Identifier: GPL-3.0-or-later
// Starting a game at a room the player names: the name is found in the room
// list with or without its ".MG", and a name the list does not hold is told
// with the rooms that are there.
#include "shell/start_room.h"

#include <gtest/gtest.h>

#include <memory>

#include "world/world.h"

namespace {

// A world of the test's own whose room list holds four names.
class StartRoom : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"Pirmi žingsniai.MG", "Tortų virtuvė.MG", "Wow.MG", "Wow"})
      w.roomFiles[++w.roomCount] = name;
  }
  std::unique_ptr<World> own = std::make_unique<World>();
  World& w = *own;
};

TEST_F(StartRoom, ARoomIsFoundByItsNameWithOrWithoutItsExtension) {
  const struct {
    const char* name;
    uint16_t number;
  } cases[] = {
      {"Pirmi žingsniai", 1},   {"Pirmi žingsniai.MG", 1}, {"Tortų virtuvė", 2},
      {"Wow.MG", 3},            {"Wow", 3},  // the first of the list that fits
      {"pirmi žingsniai", 0},   {"Pirmi zingsniai", 0},    {"Tortų", 0},
      {"", 0},                  {".MG", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(RoomNumberNamed(w, c.name), c.number) << c.name;
}

TEST_F(StartRoom, ANameNotInTheListIsToldWithTheRoomsThatAre) {
  EXPECT_EQ(NoSuchRoomMessage(w, "Nėra"),
            "pelnorat: the room list has no room named \"Nėra\". Its rooms: \"Pirmi žingsniai\", "
            "\"Tortų virtuvė\", \"Wow\", \"Wow\".\n");
  w.roomCount = 0;
  EXPECT_EQ(NoSuchRoomMessage(w, "Nėra"),
            "pelnorat: the room list has no room named \"Nėra\". The list is empty.\n");
  EXPECT_EQ(RoomNumberNamed(w, "Wow"), 0);
}

}  // namespace
