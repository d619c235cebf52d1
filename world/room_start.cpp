// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/room_start.h"

#include <memory>

// Lives, the room number, the cells, the items, the creatures and the hero are left as they are.
void StartRoom(World& w) {
  w.kills = 0;
  w.netsEarned = 0;
  w.paused = 0;
  w.weapon = 0;  // the bomb
  w.collected = 0;
  w.bombs.count = 0;
  w.superWeapons.count = 0;
  w.dynamites.count = 0;
  w.nets.count = 0;
  w.cork.active = 0;
  w.mapScale = 0;
}

bool LoseLife(World& w) {
  if (w.lives > 0) {
    --w.lives;
    --w.roomNumber;
    return true;
  }
  // With no life left, the lives and room number stay unchanged; only the GameOver event is added.
  w.events.Add(TEventKind::GameOver);
  return false;
}

void LeaveRoom(World& w) {
  w.roomNumber = 0;
  // Only columns 1..roomWidth and rows 1..roomHeight are cleared, and each cell keeps its tile.
  for (int32_t column = 1; column <= w.roomWidth; ++column)
    for (int32_t row = 1; row <= w.roomHeight; ++row) {
      TCell& cell = w.cells[column][row];
      cell.solid = 0;
      cell.occupied = 0;
      cell.weaponHere = 0;
    }
  for (TCreatureList& list : w.creatures) list.count = 0;
}

void FreshWorld(World& w) {
  // A newly made world is the pattern; the room list is handed over rather
  // than copied.
  auto fresh = std::make_unique<World>();
  fresh->roomFiles = std::move(w.roomFiles);
  fresh->roomCount = w.roomCount;
  fresh->settings = w.settings;
  // Every field of w is replaced, so anything not copied into fresh above, the random numbers'
  // state included, goes back to a new world's.
  w = std::move(*fresh);
}
