// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The world: the whole state of a game in one record. The rules of play take
// it and change it; the view reads it to draw a frame; the shell owns one.
//
// Units: a block is 60 x 60 pixels; a position is an integer pair of room
// pixels naming the top-left corner of a thing's picture, with pixel (0, 0)
// the top-left corner of column 1, row 1. Pixel (x, y) lies in cell
// [x / 60 + 1][y / 60 + 1]; C++'s `/` on signed integers truncates toward
// zero, which is the division every hit test of the game is built on.
//
// The records of the things in a room live here; what each does is in its
// own folder: the creature lists' operations in creatures/, the weapons' in
// weapons/, the hero's moves in world/hero.cpp.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "asset_names.h"
#include "platform/random.h"
#include "world/creature_kinds.h"
#include "world/events.h"
#include "world/room_names.h"

constexpr int32_t kBlock = 60;
constexpr int32_t kGridSize = 256;   // cells[0..255][0..255]
constexpr int32_t kViewColumns = 13;  // the view shows 13 x 10 blocks
constexpr int32_t kViewRows = 10;
constexpr int32_t kMinRoomWidth = 13, kMaxRoomWidth = 99;
constexpr int32_t kMinRoomHeight = 10, kMaxRoomHeight = 99;
constexpr int32_t kLadder = 3;  // the tile of a ladder
constexpr int32_t kMaxRoomFiles = 65535;  // the room list's 16-bit count

struct TCell {
  int32_t tile;        // picture of Blocks; -1 no block; 0..2 walls, 3 ladder
  uint8_t solid;       // 1: a block (wall or ladder) stands here
  uint8_t occupied;    // a walker's reservation of the cell it is entering
  uint8_t weaponHere;  // 1 while a bomb, dynamite or super weapon lies here
  bool operator==(const TCell&) const = default;
};

struct TItem {
  int32_t x, y;
  uint8_t kind;   // picture of ItemPictures (the side column shows kind + 1)
  uint8_t taken;  // 1 once the hero has taken it
  bool operator==(const TItem&) const = default;
};

// The three recurring tests on a cell.
inline bool IsWall(const TCell& c) { return c.solid == 1 && c.tile != kLadder; }
inline bool IsLadder(const TCell& c) { return c.tile == kLadder; }
inline bool IsOpenCell(const TCell& c) { return c.solid == 0 || c.tile == kLadder; }

// ---- the hero ------------------------------------------------------------
struct THero {
  int32_t x, y;
  uint8_t step;       // 0..11 into a move; 12 ready to decide; 20 last try refused
  uint8_t frame;      // picture of Figures, 0..11
  uint8_t direction;  // 0 none, 1 left, 2 right, 3 up, 4 down
  uint8_t falling;
  uint8_t heroPlaced;  // a start has been placed by the editor or the generator

  // Position given; step 12, direction 0, not falling; frame and heroPlaced kept.
  void Init(int32_t x_, int32_t y_) {
    x = x_;
    y = y_;
    step = 12;
    direction = 0;
    falling = 0;
  }
  bool operator==(const THero&) const = default;
};

// ---- the creatures (their kinds: world/creature_kinds.h; their operations:
// creatures/creature_list.h and creatures/creature_rules.h) -------------------

struct TCreature {
  int32_t x, y;
  uint8_t step;       // ticks into the current move
  uint8_t frame;      // picture of Figures before the kind's offset
  uint8_t direction;  // 0 none, 1 left, 2 right, 3 up, 4 down
  uint8_t falling;
  uint8_t netted;  // held by a net until it dies
  bool operator==(const TCreature&) const = default;
};

struct TCreatureList {
  static constexpr int32_t kCapacity = 255;
  static constexpr int32_t kRespawnLimit = 250;  // no respawn into a list above this
  // Starts of a cup pass over in one tick. Each start gives every cup before
  // the eater another tick, and a standing cup decides again on it, so a
  // crowd of cups eating each other costs a whole pass per start: a few are
  // plenty for cups that meet now and then.
  static constexpr int32_t kMaxRestarts = 4;

  explicit TCreatureList(TCreatureKind k) : kind(k) {}

  TCreature slots[256]{};  // slot 0 is never used
  uint8_t count = 0;
  TCreatureKind kind;

  // Fills slot i with a new creature at (x, y) rounded down to the block grid;
  // the caller sets count. Every kind decides on its first tick.
  void Add(int32_t x, int32_t y, uint8_t i) {
    TCreature& c = slots[i];
    c.x = (x / kBlock) * kBlock;
    c.y = (y / kBlock) * kBlock;
    c.step = KindRow(kind).firstStep;
    c.direction = 0;
    c.falling = 0;
    c.netted = 0;
  }
  // The picture of Figures drawn for frame 0 of the kind; the frame is added.
  int32_t PictureOffset() const { return KindRow(kind).picture; }
  bool operator==(const TCreatureList&) const = default;
};

// One list of each kind, list k holding kind k.
using TCreatureLists = std::array<TCreatureList, kCreatureKinds>;

template <size_t... K>
TCreatureLists MakeCreatureLists(std::index_sequence<K...>) {
  return {TCreatureList(TCreatureKind(K))...};
}

static_assert(sizeof(TCreatureList::slots) / sizeof(TCreature) == TCreatureList::kCapacity + 1);

// ---- the weapons (their operations: weapons/) -------------------------------
enum class TChargeKind : uint8_t { Bomb, Dynamite, SuperWeapon };

struct TCharge {
  int32_t x, y;
  uint16_t age;  // ticks since the charge was put down
  bool operator==(const TCharge&) const = default;
};

struct TChargeList {
  explicit TChargeList(TChargeKind k) : kind(k) {}

  uint8_t count = 0;
  TCharge entries[256]{};  // live charges 1..count, oldest first
  TChargeKind kind;
  bool operator==(const TChargeList&) const = default;
};

struct TCork {
  int32_t x, y;
  uint16_t age;
  uint16_t direction;  // 1 left, 2 right, 3 up, 4 down
  uint8_t active;
  bool operator==(const TCork&) const = default;
};

struct TNetList {
  static constexpr int32_t kCapacity = 20;

  int32_t x[kCapacity + 1];  // entries 1..count
  int32_t y[kCapacity + 1];
  uint8_t holding[kCapacity + 1];
  uint8_t count;

  // Does net k's cell hold a creature at this position?
  bool InNetCell(int32_t k, int32_t creatureX, int32_t creatureY) const {
    return (x[k] - creatureX) / kBlock == 0 && (y[k] - creatureY) / kBlock == 0;
  }
  // Takes net k out; the nets after it move down one place.
  void RemoveAt(int32_t k) {
    if (k < 1 || k > count) return;
    for (int32_t i = k; i < count; ++i) {
      x[i] = x[i + 1];
      y[i] = y[i + 1];
      holding[i] = holding[i + 1];
    }
    --count;
  }
  bool operator==(const TNetList&) const = default;
};

// ---- settings, changed on the options screen; a switch is 0 or 1 -------------
struct TSettings {
  uint8_t startLives = 0;
  uint8_t respawnPerKill = 0;
  uint8_t corkAllowed = 0;
  uint8_t randomRooms = 0;
  uint8_t showBackground = 0;
  uint8_t musicOn = 0;
  uint8_t difficulty = 0;
  bool operator==(const TSettings&) const = default;
};

// The settings a player starts with while none are kept: the "Normalu"
// preset, the music on, the rooms in their list's order and the background
// shown (where there are background pictures to show).
constexpr TSettings kStartSettings{.startLives = 10,
                                   .respawnPerKill = 1,
                                   .corkAllowed = 1,
                                   .randomRooms = 0,
                                   .showBackground = 1,
                                   .musicOn = 1,
                                   .difficulty = 1};

// Where the walk of the lists of a play tick stopped at the hero's death, so
// that it goes on from there once the death has been acted on; phase 0 when
// it did not stop.
struct TWalkPoint {
  uint8_t phase = 0;
  int32_t index = 0;
  int32_t restarts = 0;
  bool operator==(const TWalkPoint&) const = default;
};

// ---- the world -----------------------------------------------------------------
struct World {
  TCell cells[kGridSize][kGridSize]{};  // [column][row]
  uint8_t roomWidth = 0, roomHeight = 0;  // in blocks
  // The room list: names 1..roomCount; roomNumber the room in play, 0 none.
  TRoomNames roomFiles;
  uint16_t roomCount = 0;
  uint16_t roomNumber = 0;
  uint8_t itemCount = 0;
  TItem items[256]{};  // 1..itemCount
  uint8_t collected = 0;
  uint16_t cameraX = 0, cameraY = 0;
  uint8_t mapScale = 0;
  uint8_t paused = 0;
  int32_t cursorX = 0, cursorY = 0;  // the editor's cursor on the screen, in pixels
  // The background's tiles across and down the view (one more each way is
  // drawn for the scroll).
  int32_t backgroundTilesX = 0, backgroundTilesY = 0;
  int32_t weapon = 0;  // the selected weapon, 0..4 (the weapon key steps it on)
  int32_t tool = 0;    // the editor's tool (rooms/editor.h)
  uint8_t lives = 0;
  uint16_t kills = 0;
  uint8_t netsEarned = 0;        // nets the player may have out in this room
  int32_t backgroundIndex = -1;  // picture of Backgrounds behind this room, -1 none

  THero hero{};
  TCreatureLists creatures = MakeCreatureLists(std::make_index_sequence<kCreatureKinds>{});
  TChargeList bombs{TChargeKind::Bomb};
  TChargeList dynamites{TChargeKind::Dynamite};
  TChargeList superWeapons{TChargeKind::SuperWeapon};
  TCork cork{};
  TNetList nets{};

  TSettings settings;
  // What the rules reported since the shell last took the events.
  TGameEvents events;
  TWalkPoint walkStop;
  // The game's random numbers: the shell seeds them at every room start.
  TRandom random;

  TCreatureList& Creatures(TCreatureKind k) { return creatures[size_t(k)]; }
  const TCreatureList& Creatures(TCreatureKind k) const { return creatures[size_t(k)]; }
  // The cell a pixel position lies in.
  TCell& CellAt(int32_t x, int32_t y) { return cells[x / kBlock + 1][y / kBlock + 1]; }
  const TCell& CellAt(int32_t x, int32_t y) const { return cells[x / kBlock + 1][y / kBlock + 1]; }
  bool operator==(const World&) const = default;
};

// Everything of a game back to how a new game finds it; only the settings and
// the room list stay. A world reset so equals a newly made one.
void FreshWorld(World& w);
