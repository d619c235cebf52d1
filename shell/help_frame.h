// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys of each screen, as F1 shows them over the screen's frame: one
// table per screen, a row a key (or keys) and what it does there, drawn as a
// panel in the middle of the picture.
#include <cstdint>
#include <span>

#include "shell/screen.h"

class TDrawList;

// One row of a screen's keys: the keys, and what they do there. Both are the
// Lithuanian words; the drawing puts them in the player's language.
struct THelpRow {
  const char* keys;
  const char* does;
};

// The rows of `screen` (none for None).
std::span<const THelpRow> HelpRows(TScreen screen);

// The panel with the keys of `screen`, put on top of what `list` holds.
void DrawHelpPanel(TDrawList& list, TScreen screen);
