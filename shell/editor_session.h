// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the editor keeps beside the room it edits: the listed name the room
// was opened from or last saved under, the room as it was then (so that a way
// out asks only when something would be lost), whether the grid and the
// status line show, the room list while a room to open is chosen, and the
// editor itself while its room is tried in play.
//
// Every change the editor makes to the room is counted: the room is written
// out and compared with the one saved only when the count has moved since the
// last comparison, not on every tick the status line is drawn. A room changed
// and changed back by hand compares equal again, and so is saved.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "play/solve_tick.h"
#include "world/world.h"

struct TEditSession {
  std::string fileName;                   // ".MG" included; empty for a room never saved
  std::optional<std::string> savedText;   // the room file text as opened or saved; none: never
  uint32_t edits = 0;                     // the editor's changes to the room, counted
  bool grid = false;                      // kept in the settings file
  bool statusHidden = false;              // the status line hidden by its key
  bool choosing = false;                  // the room list (O) is shown
  int32_t chosen = 1;                     // the name marked in it, 1..roomCount
  std::unique_ptr<World> beforeTry;       // the editor's world, kept while its room is tried
  std::vector<TSolveTick> shownRun;       // a found run played in the try ("show me a way")
  size_t shownAt = 0;                     // its next tick
  // The last comparison with savedText: the count of changes it was made at,
  // and whether the room differed.
  mutable uint32_t comparedAt = 0;
  mutable bool differed = false;
};

// The room opened or saved as `text`, written out when the count of changes
// stood at `edits` (a save asks its name in between, so the text is taken
// first): a change counted after it is compared again.
void KeepSavedText(TEditSession& edit, std::string text, uint32_t edits);

// A change the editor made to the room: a tool used, a block cleared.
inline void CountEdit(TEditSession& edit) { ++edit.edits; }

// Whether the room in the world differs from the one last opened or saved.
// The world is the editor's, with every change to its room counted.
bool UnsavedChanges(const TEditSession& edit, const World& w);
