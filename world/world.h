#pragma once
// The world model's record types and the game's global state. The grid, the
// room list, the items and the counters of the current game are fields of the
// main form (shell/main_form.h); the rest lives here as plain globals.
//
// Units: a block is 60 x 60 pixels; a position is an integer pair of room
// pixels naming the top-left corner of a thing's picture, with pixel (0, 0)
// the top-left corner of column 1, row 1. Pixel (x, y) lies in cell
// [x / 60 + 1][y / 60 + 1]; C++'s `/` on signed integers truncates toward
// zero, which is the division every hit test of the game is built on.
#include <cstdint>

constexpr int32_t kBlock = 60;
constexpr int32_t kGridSize = 256;   // cells[0..255][0..255]
constexpr int32_t kViewColumns = 13;  // the view shows 13 x 10 blocks
constexpr int32_t kViewRows = 10;
constexpr int32_t kMinRoomWidth = 13, kMaxRoomWidth = 99;
constexpr int32_t kMinRoomHeight = 10, kMaxRoomHeight = 99;
constexpr int32_t kLadder = 3;  // the tile of a ladder

struct TCell {
  int32_t tile;        // picture of Siena; -1 no block; 0..2 walls, 3 ladder
  uint8_t solid;       // 1: a block (wall or ladder) stands here
  uint8_t occupied;    // a walker's reservation of the cell it is entering
  uint8_t weaponHere;  // 1 while a bomb, dynamite or super weapon lies here
};

struct TItem {
  int32_t x, y;
  uint8_t kind;   // picture of Rinkimui (the side column shows kind + 1)
  uint8_t taken;  // 1 once the hero has taken it
};

// The three recurring tests on a cell.
inline bool IsWall(const TCell& c) { return c.solid == 1 && c.tile != kLadder; }
inline bool IsLadder(const TCell& c) { return c.tile == kLadder; }
inline bool IsOpenCell(const TCell& c) { return c.solid == 0 || c.tile == kLadder; }

// Room size in blocks.
inline uint8_t roomWidth = 0;
inline uint8_t roomHeight = 0;

// State of the current game.
inline uint8_t netsEarned = 0;        // nets the player may have out in this room
inline int32_t backgroundIndex = -1;  // picture of fonai behind this room, -1 none
inline uint8_t titleScreen = 0;       // 0 the menu, 1 game over, 2 all rooms done

// Settings, changed on the options screen; a switch is 0 or 1.
inline uint8_t startLives = 0;
inline uint8_t respawnPerKill = 0;
inline uint8_t corkAllowed = 0;
inline uint8_t randomRooms = 0;
inline uint8_t showBackground = 0;
inline uint8_t musicOn = 0;
