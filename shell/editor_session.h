// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the editor keeps beside the room it edits: the listed name the room
// was opened from or last saved under, the room as it was then (so that a way
// out asks only when something would be lost), whether the grid and the
// status line show, the room list while a room to open is chosen, and the
// editor itself while its room is tried in play.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "play/solve_tick.h"
#include "world/world.h"

struct TEditSession {
  std::string fileName;                   // ".MG" included; empty for a room never saved
  std::optional<std::string> savedText;   // the room file text as opened or saved; none: never
  bool grid = false;                      // kept in the settings file
  bool statusHidden = false;              // the status line hidden by its key
  bool choosing = false;                  // the room list (O) is shown
  int32_t chosen = 1;                     // the name marked in it, 1..roomCount
  std::unique_ptr<World> beforeTry;       // the editor's world, kept while its room is tried
  std::vector<TSolveTick> shownRun;       // a found run played in the try ("show me a way")
  size_t shownAt = 0;                     // its next tick
};

// Whether the room in the world differs from the one last opened or saved.
bool UnsavedChanges(const TEditSession& edit, const World& w);
