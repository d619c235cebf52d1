#pragma once
// The editor frame: the room's blocks in view, the hero's start, the
// creatures and items where they were put, the cursor showing the tool, and
// the map over it.
#include "platform/surface.h"
#include "view/pictures.h"
#include "world/world.h"

void DrawEditorFrame(TSurface& s, const TPictures& p, const World& w);
