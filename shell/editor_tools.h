// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's room tools: K checks whether the room can be won and says so
// in a box, a save warns when it cannot, and L ("show me a way") finds a
// winning run and plays it over the room as a try, after which the editor
// comes back with nothing changed.
#include <string>

#include "shell/screen.h"
#include "world/room_check.h"

struct TFormParts;

// The check's answer in the game's own words.
std::string RoomCheckText(const TRoomCheck& check);
// K: the check of the room being edited, in a box.
void CheckEditedRoom(TFormParts& m);
// After a save: a box warns when the room cannot be won; the room stays saved.
void WarnIfUnwinnable(TFormParts& m);
// L: the solver on the room, then its run played as a try of the room.
void ShowAWay(TFormParts& m, TScreenMoves& moves);
// The input of a play tick while a found run is shown: its input states, set
// on the input device, and its weapon key presses, given for the tick's
// input. False when no run is shown.
bool FeedShownRun(TFormParts& m, uint8_t& weaponSteps);
