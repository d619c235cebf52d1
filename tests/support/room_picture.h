// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A room drawn as rows of characters, laid into a world of its own the way a
// room file is applied: '#' a green wall, '=' a brick wall, 'H' a ladder,
// 'P' the hero, 'o' a mug, '$' a mug on a ladder, 'c' a cake, 'f' a fake
// hero, 'u' a cup; anything else is empty.
#include <memory>
#include <string>
#include <vector>

#include "rooms/room_file.h"
#include "world/world.h"

inline TRoom PictureRoom(const std::vector<std::string>& rows) {
  TRoom room;
  room.height = uint8_t(rows.size());
  room.width = uint8_t(rows.front().size());
  for (auto& column : room.tiles)
    for (int32_t& tile : column) tile = -1;
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c) {
      const TRoomPoint at{int32_t(c) * kBlock, int32_t(r) * kBlock};
      int32_t& tile = room.tiles[c + 1][r + 1];
      switch (rows[r][c]) {
        case '#': tile = 0; break;
        case '=': tile = 2; break;
        case 'H': tile = kLadder; break;
        case 'P': room.hero = at; break;
        case 'o': room.items.push_back({at.x, at.y, 0}); break;
        case '$': tile = kLadder; room.items.push_back({at.x, at.y, 0}); break;
        case 'c': room.creatures[size_t(TCreatureKind::Cake)].push_back(at); break;
        case 'f': room.creatures[size_t(TCreatureKind::FakeHero)].push_back(at); break;
        case 'u': room.creatures[size_t(TCreatureKind::Cup)].push_back(at); break;
        default: break;
      }
    }
  return room;
}

// A world holding the room, as a game at the start settings finds it.
inline std::unique_ptr<World> PictureWorld(const std::vector<std::string>& rows) {
  auto w = std::make_unique<World>();
  w->settings = kStartSettings;
  w->lives = kStartSettings.startLives;
  ApplyRoom(*w, PictureRoom(rows));
  return w;
}
