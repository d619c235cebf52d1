// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The room editor's rules: the player builds a room block by block, places
// the hero's start, creatures and collectibles. The editor works on the
// world itself: cameraX/cameraY are the view's scroll, cursorX/cursorY the
// cursor's place on the screen and tool the current tool. Its screen
// (the dialogs and the save) is shell/editor_screen.cpp, its drawing
// view/editor_frame.cpp.
#include <cstdint>

#include "world/tick_input.h"
#include "world/world.h"

enum TTool : int32_t {
  toolHero = 0,
  toolFirstBlock = 1,  // tools 1..4 place tiles 0..3
  toolLastBlock = 4,
  toolFirstCreature = 5,  // one tool a kind of creature, in the kinds' order
  toolLastCreature = toolFirstCreature + kCreatureKinds - 1,
  toolItem,
  toolEraser,
};
constexpr int32_t kToolCount = toolEraser + 1;

// The kind of creature a creature tool places.
constexpr TCreatureKind CreatureOfTool(int32_t tool) { return TCreatureKind(tool - toolFirstCreature); }

// The editor opens on nothing: view and cursor at the top-left corner, no
// creature, item or hero start.
void StartEditing(World& w);
// An empty room of width x height blocks.
void EmptyRoom(World& w, int32_t width, int32_t height);
// One editor tick of the cursor: moved by the held directions, the view
// scrolled under it, and the tool used while the fire input is held. True
// when the tool was used (the room may have changed).
bool EditStep(World& w, const TTickInput& in);
// The current tool used at room position (px, py).
void ApplyTool(World& w, int32_t px, int32_t py);
// The next tool, or the one before it; both wrap around.
void NextTool(World& w);
void PreviousTool(World& w);

// A click at screen pixel (x, y) of the view: the room position of the block
// under it, or nothing when (x, y) lies outside the room's field.
struct TClickedPlace {
  bool inField = false;
  int32_t px = 0, py = 0;
};
TClickedPlace PlaceAtScreen(const World& w, int32_t x, int32_t y);
// The current tool used at the clicked block, or the block cleared (clear).
// False when the click lies outside the field and nothing changed.
bool UseAtScreen(World& w, int32_t x, int32_t y, bool clear);
