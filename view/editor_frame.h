// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor frame: the room's blocks in view, the hero's start, the
// creatures and items where they were put, the cursor showing the tool, and
// the map over it. With the grid on, a line between every two blocks of the
// view shows where one block ends and the next begins.
#include <string>

#include "platform/draw_list.h"
#include "view/pictures.h"
#include "world/world.h"

// The grid's colour: a dim grey that shows on the black and on the blocks.
constexpr TColor16 kGridColour = Rgb(80, 80, 80);

void DrawEditorFrame(TDrawList& d, const TPictures& p, const World& w, bool grid = false);

// A tool's name in the player's language.
std::string ToolName(int32_t tool);

// The status line over the view: the tool's picture and name, the cursor's
// cell, the room's size and whether the room has changes not saved. It lies
// along the view's foot, or along its head while the cursor is on the view's
// last row, so that it never hides the cursor.
constexpr int32_t kEditorStatusHeight = 24;
int32_t EditorStatusTop(const World& w);
void DrawEditorStatus(TDrawList& d, const TPictures& p, const World& w, bool unsaved);

// The room list to choose a room to open from, over the editor, with the
// name `chosen` (1..roomCount) marked; a long list shows the part around it.
void DrawRoomChoice(TDrawList& d, const World& w, int32_t chosen);
