// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names the player types for a new room in the editor. A name becomes a file
// in Kambariai (the name with ".MG" after it) and a line of the room list, so
// it must stay a plain file name inside that folder and be a text that the
// list, stored in Windows-1257, can hold.
#include <cstddef>
#include <string>

// How much of a name a message shows, in characters.
constexpr size_t kShownNameChars = 80;

// A name cut for a message: at most kShownNameChars characters, "..." after
// a cut.
std::string ShownName(const std::string& utf8Name);

// Empty when the name can be used; otherwise the message that tells the
// player why it cannot. Refused: an empty name, a name of dots alone ("." and
// ".." among them), a name starting with a dot (a hidden file), a name holding
// '/' or '\' (either would lead out of Kambariai), control characters
// (NUL and line ends among them), text that is not valid UTF-8, letters
// that Windows-1257 has no byte for, and "info" or "info.MG" in any case
// (the room list's own file).
std::string RoomNameFault(const std::string& utf8Name);
