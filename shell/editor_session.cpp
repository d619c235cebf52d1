// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/editor_session.h"

#include <utility>

#include "rooms/room_file.h"

void KeepSavedText(TEditSession& edit, std::string text, uint32_t edits) {
  edit.savedText = std::move(text);
  edit.comparedAt = edits;
  edit.differed = false;
}

bool UnsavedChanges(const TEditSession& edit, const World& w) {
  // A session never given a saved text counts as changed.
  if (!edit.savedText) return true;
  if (edit.comparedAt != edit.edits) {
    // The room is written out only here: saved at count 5, three edits make 8, so one comparison
    // runs and records 8.
    edit.differed = *edit.savedText != RoomFileText(w);
    edit.comparedAt = edit.edits;
  }
  return edit.differed;
}
