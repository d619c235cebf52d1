// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game started at a room of the list that the player names (`pelnorat
// --room NAME`), so that a room just built in the editor can be played at
// once instead of after every room before it.
#include <cstdint>
#include <string>

class TMain;
struct World;

// The number (1..roomCount) of the room of the world's list named `name`,
// given as its file name or without the ".MG" (exact letters, as the editor
// compares names); 0 when the list holds no such room.
uint16_t RoomNumberNamed(const World& w, const std::string& name);

// What the player is told about a name the list does not hold: the name and
// the rooms that are there.
std::string NoSuchRoomMessage(const World& w, const std::string& name);

// A new game, as the menu's first item starts one, at room `number` of the
// list; the rooms after it follow as usual.
void StartGameAtRoom(TMain& m, uint16_t number);
