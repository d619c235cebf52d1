// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Can a room be won? The hero's moves over the room's blocks make a graph of
// cells: from a cell where the hero decides, the moves the walkers' own tests
// allow (world/grid_move.h), or the one fall when nothing carries him. A drop
// with no way back makes the graph one-way; the cells the hero can go to and
// come back from form one group. Every mug can be had in one run exactly when
// the groups holding mugs lie on one path of groups from the hero's start.
//
// Creatures are not part of the graph: the check is of the blocks alone. The
// walkers' marks are read as the world holds them; a room as it starts has
// none.
#include <cstdint>
#include <string>
#include <vector>

#include "world/world.h"

// The hero's graph of one room: a node for each cell of the room.
struct TRoomGraph {
  int32_t width = 0, height = 0;
  // Node of the cell of column c, row r (1-based).
  int32_t Node(int32_t c, int32_t r) const { return (r - 1) * width + (c - 1); }
  int32_t Column(int32_t node) const { return node % width + 1; }
  int32_t Row(int32_t node) const { return node / width + 1; }
  int32_t Nodes() const { return width * height; }

  // The moves out of each node: first[n] .. first[n + 1] - 1 in `to`.
  std::vector<int32_t> first, to;
  // The group (strongly connected component) of each node; groups are
  // numbered so that every move leads to a group of the same or a lower number.
  std::vector<int32_t> group;
  int32_t groups = 0;
};

// The graph of the room in the world.
TRoomGraph HeroGraph(const World& w);

// The cells from which the hero takes item i (1-based) at a decision: the
// cells whose top-left pixel lies less than a block from the item both ways.
std::vector<int32_t> ItemNodes(const TRoomGraph& g, const World& w, int32_t item);

struct TRoomCheck {
  bool solidStart = false;  // something carries the hero where he starts
  bool winnable = false;    // every mug can be had in one run of moves
  // When the room cannot be won: the cell of a mug that cannot be had, and
  // whether the hero cannot reach it at all (else it is out of the way of
  // another mug, the one of `otherColumn`, `otherRow`, after a drop with no
  // way back).
  bool unreachable = false;
  int32_t mugColumn = 0, mugRow = 0;
  int32_t otherColumn = 0, otherRow = 0;
  int32_t startColumn = 0, startRow = 0;
  // The groups that hold mugs, in the order a winning run meets them (empty
  // when the room cannot be won).
  std::vector<int32_t> chain;

  bool Passed() const { return solidStart && winnable; }
};

// The check of the room in the world, with the graph it was made on.
TRoomCheck CheckRoom(const World& w, const TRoomGraph& graph);
TRoomCheck CheckRoom(const World& w);

// The answer in one line of English, for the command line.
std::string RoomCheckLine(const TRoomCheck& check);
