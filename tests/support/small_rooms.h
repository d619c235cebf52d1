// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small rooms for the room check and the solver, drawn as in room_picture.h.
#include <string>
#include <vector>

namespace small_rooms {

// Two floors joined by a ladder, a mug on each.
inline const std::vector<std::string> kWinnable = {
    "#############",
    "#...........#",
    "#...........#",
    "#..o........#",
    "#=====H=====#",
    "#.....H.....#",
    "#.....H.....#",
    "#.P...H..o..#",
    "#############",
    "#############",
};

// The second mug sits in a closet of walls.
inline const std::vector<std::string> kMugWalledIn = {
    "#############",
    "#...........#",
    "#...........#",
    "#...........#",
    "#...........#",
    "#........###.",
    "#........#o#.",
    "#.P..o...###.",
    "#############",
    "#############",
};

// A pit on each side with a mug at its bottom and no way out of either.
inline const std::vector<std::string> kMugsInTwoPits = {
    "#############",
    "#...........#",
    "#...........#",
    "#...........#",
    "#...........#",
    "#...........#",
    "#...........#",
    "#.....P.....#",
    "##.#######.##",
    "##o#######o##",
};

// A hole in the upper floor drops the hero to the lower one for good: the
// upper mug, right of the hero, must be had before the drop on his left.
inline const std::vector<std::string> kOneWayDrop = {
    "#############",
    "#...........#",
    "#.....P...o.#",
    "###.#########",
    "#...........#",
    "#...........#",
    "#...........#",
    "#.........o.#",
    "#############",
    "#############",
};

// Two drops, each a way down for good: the run takes the top mug, drops to
// the middle floor, takes its mug and drops again to the last one.
inline const std::vector<std::string> kTwoDropsInOrder = {
    "#############",
    "#.o.P.......#",
    "########.####",
    "#..o........#",
    "##########.##",
    "#...........#",
    "#...........#",
    "#....o......#",
    "#############",
    "#############",
};

// The hero starts in the air above the floor.
inline const std::vector<std::string> kMidAirStart = {
    "#############",
    "#...........#",
    "#...........#",
    "#..P........#",
    "#...........#",
    "#...........#",
    "#...........#",
    "#........o..#",
    "#############",
    "#############",
};

// A cake waits in the corridor between the hero and the mug.
inline const std::vector<std::string> kCakeInTheCorridor = {
    "#############",
    "#############",
    "#############",
    "#############",
    "#############",
    "#############",
    "#############",
    "#P.......c.o#",
    "#############",
    "#############",
};

}  // namespace small_rooms
