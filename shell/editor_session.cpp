// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/editor_session.h"

#include "rooms/room_file.h"

bool UnsavedChanges(const TEditSession& edit, const World& w) {
  return !edit.savedText || *edit.savedText != RoomFileText(w);
}
