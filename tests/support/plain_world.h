// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixture of the rule tests: a plain world of the test's own, stepped by
// the rules alone, with the events they report taken as the play tick takes
// them. No screen, device or file is involved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "creatures/creature_list.h"
#include "rooms/room_file.h"
#include "world/room_start.h"
#include "world/world.h"

// The room pixel of the top-left corner of a 1-based column or row.
constexpr int32_t Px(int32_t cell) { return (cell - 1) * kBlock; }

class PlainWorldTest : public ::testing::Test {
 public:
  // The world, with room in front of it where a test can see that nothing is
  // written before the grid.
  struct TGuardedWorld {
    unsigned char before[4 * kGridSize * sizeof(TCell)]{};
    World world;
  };
  std::unique_ptr<TGuardedWorld> guarded = std::make_unique<TGuardedWorld>();
  World& w = guarded->world;
  // The parts of the world by the names the rules give them, bound here only
  // so that a change of the world's layout is mended in one place.
  THero& hero = w.hero;
  TCreatureList& cakes = w.Creatures(TCreatureKind::Cake);
  TCreatureList& fakeHeroes = w.Creatures(TCreatureKind::FakeHero);
  TCreatureList& cups = w.Creatures(TCreatureKind::Cup);
  TChargeList& Bombs = w.bombs;
  TChargeList& Dynamites = w.dynamites;
  TChargeList& SuperWeapons = w.superWeapons;
  TCork& Cork = w.cork;
  TNetList& Nets = w.nets;
  uint8_t& netsEarned = w.netsEarned;
  uint8_t& respawnPerKill = w.settings.respawnPerKill;
  uint8_t& corkAllowed = w.settings.corkAllowed;

  // Every event the rules reported, in order, and the sounds among them.
  std::vector<TGameEvent> seen;
  std::vector<int32_t> sounds;
  // The room file a lost life starts the room again from, when a test gives one.
  std::string roomFile, roomName;

  bool Saw(TEventKind kind) const {
    return std::any_of(seen.begin(), seen.end(), [kind](const TGameEvent& e) { return e.kind == kind; });
  }
  // The last life was lost: the game is over and the room left.
  bool GameOver() const { return Saw(TEventKind::GameOver); }

  // Rows top to bottom: '#' green wall (tile 0), '*' icicles (1), '=' bricks
  // (2), 'H' ladder (3), anything else empty. Cells outside the rows are
  // empty; marks and charges are cleared everywhere.
  void Room(const std::vector<std::string>& rows) {
    for (auto& column : w.cells)
      for (TCell& cell : column) cell = TCell{-1, 0, 0, 0};
    w.roomHeight = uint8_t(rows.size());
    w.roomWidth = uint8_t(rows.front().size());
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t c = 0; c < rows[r].size(); ++c) {
        const size_t tile = std::string("#*=H").find(rows[r][c]);
        if (tile != std::string::npos) At(int32_t(c) + 1, int32_t(r) + 1) = TCell{int32_t(tile), 1, 0, 0};
      }
  }
  // An empty room of width x height with a floor of green walls in its bottom row.
  void OpenRoom(int32_t width, int32_t height) {
    std::vector<std::string> rows(size_t(height), std::string(size_t(width), '.'));
    rows.back() = std::string(size_t(width), '#');
    Room(rows);
  }
  TCell& At(int32_t column, int32_t row) { return w.cells[column][row]; }
  void PutHero(int32_t column, int32_t row) { hero.Init(Px(column), Px(row)); }
  void AddItem(int32_t x, int32_t y, uint8_t kind = 0) {
    ++w.itemCount;
    w.items[w.itemCount] = TItem{x, y, kind, 0};
  }

  // A new game's world with every setting at zero and nothing seen.
  void ResetWorld() {
    FreshWorld(w);
    w.settings = TSettings{};
    seen.clear();
    sounds.clear();
  }

  // The events the rules reported, taken as the play tick takes them: the
  // sounds noted, a death acted on by the rules that act on it (a life lost
  // and the room read again from its file, or the game over and the room left).
  void Settle() {
    while (!w.events.list.empty()) {
      const std::vector<TGameEvent> events = std::move(w.events.list);
      w.events.Clear();
      seen.insert(seen.end(), events.begin(), events.end());
      for (const TGameEvent& e : events) {
        if (e.kind == TEventKind::Sound) sounds.push_back(e.sound);
        if (e.kind == TEventKind::HeroDied) ActOnDeath();
      }
    }
  }

  // A pass that a death stopped goes on from the next slot once the death has
  // been acted on, as the play tick has it.
  void UpdateAll(TCreatureList& list) {
    int32_t restarts = 0;
    for (int32_t at = UpdateFrom(w, list, 1, restarts);; at = UpdateFrom(w, list, at + 1, restarts)) {
      Settle();
      if (at == 0) return;
    }
  }
  void Kill(TCreatureList& list, uint8_t i) {
    ::Kill(w, list, i);
    Settle();
  }
  void Remove(TCreatureList& list, uint8_t i) {
    ::Remove(w, list, i);
    Settle();
  }
  bool Decide(TCreatureList& list, uint8_t i) {
    const bool ate = ::Decide(w, list, i);
    Settle();
    return ate;
  }

  void ActOnDeath() {
    if (!LoseLife(w)) {
      LeaveRoom(w);
      return;
    }
    StartRoom(w);
    ++w.roomNumber;
    TRoom room;
    ReadRoomBytes(std::vector<uint8_t>(roomFile.begin(), roomFile.end()), roomName, room);
    ApplyRoom(w, room);
  }
};
