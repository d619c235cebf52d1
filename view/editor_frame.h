#pragma once
// The editor frame: the room's blocks in view, the hero's start, the
// creatures and items where they were put, the cursor showing the tool, and
// the map over it. With the grid on, a line between every two blocks of the
// view shows where one block ends and the next begins.
#include "platform/draw_list.h"
#include "view/pictures.h"
#include "world/world.h"

// The grid's colour: a dim grey that shows on the black and on the blocks.
constexpr TColor16 kGridColour = Rgb(80, 80, 80);

void DrawEditorFrame(TDrawList& d, const TPictures& p, const World& w, bool grid = false);
