// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line: a small table of options, each with its help
// line. Without options the game starts as usual.
#include <string>

struct TCommandLine {
  bool run = true;      // false: the program prints `out` and `err` and ends
  int exitStatus = 0;   // when it does not run
  std::string out;      // for standard output
  std::string err;      // for standard error
  std::string room;     // --room NAME: the room of the list a new game starts at
  std::string replay;   // --replay FILE: the recorded game to play back
  std::string check;    // --check ROOM: say whether the room can be won, and end
  std::string solve;    // --solve ROOM: find a winning run of the room, and end
  std::string outFile;  // --out FILE: where --solve writes the run it found
  std::string language; // --lang CODE: the language spoken, over the settings' and the system's
};

TCommandLine ParseCommandLine(int argc, const char* const* argv);

// The version the build gives the program.
const char* GameVersion();
