// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scripted runs: the real game, headless, played tick by tick from a folder of
// room files and a script of inputs, printing a short summary of the world at
// the ticks the script asks for. A run's folder under tests/runs/ holds:
//
//   info.MG, *.MG   the room list and the room files, copied into Kambariai/
//   script          what happens, tick by tick (below)
//   expected        the summaries the run must print
//
// The game starts as a player starts it: start-up, then, before tick 1, the
// pointer moves onto menu item 1 and clicks. Tick T is the T-th 40 ms step of
// the clock; with the game started from the menu, tick 1 is the first game tick.
// Every room start seeds the random numbers from the clock, which the run
// drives, so a run plays the same way every time.
//
// The script: one command per line; blank lines and text after '#' are ignored.
//
//   Before the first tick:
//     clock N            the clock's value at start-up (default 1000)
//     rooms PATH         also the rooms of a folder of the sources (e.g.
//                        assets/rooms, the shipped ones); the run's own
//                        files replace those of the same name
//     key COMMAND = KEY  a key of the player's own, as the settings file gives
//                        it (shell/key_bindings.h): "key fire = Q"
//     set NAME N         a setting after start-up: startLives, respawnPerKill,
//                        corkAllowed, randomRooms, showBackground, musicOn,
//                        or the game's lives, selection, mapScale, or
//                        moments 1: the moments of a room's start and of a
//                        death hold the game (shell/moments.h)
//     lang CODE          the game speaks the language CODE (its catalogue
//                        from the build's game folder), as `pelnorat --lang
//                        CODE` does; without it the game's own Lithuanian
//     start title        stay on the title screen (the script clicks itself)
//     start room NAME    start the game at the room NAME of the list, as
//                        `pelnorat --room NAME` does
//
//   At tick T (or every tick of T..U), before the tick runs unless noted:
//     T hold KEY...      the keys are held from tick T on
//     T release KEY...   the keys are let go ("release all" lets go of every key)
//     T press KEY [alt]  one key press (a key-down event), Alt held if "alt";
//                        a key pressed and not held is a tap: down and up
//                        again before the tick
//     T move X Y         the pointer moves to (X, Y)
//     T click X Y [right]  the pointer moves to (X, Y) and clicks (the right
//                        button if "right")
//     T answer BUTTON [TEXT]  the answer to the next dialog: yes, no, cancel, ok
//     T show             after the tick, print the summary
//     T show editor      the same, and the editor's lines below it
//     T end              stop after tick T (default: the last tick named)
//
//   KEY: left right up down fire (Z) space enter esc backquote tab backspace f1
//   shift home end, a letter
//   a..z, or a virtual key code as a number.
//
// The summary of a tick:
//
//   tick 7 play room 1 lives 10 kills 0 selection 0 paused 0 map 0 titleScreen 0
//     hero 60,120 cell 2,3 step 6 direction 2 falling 0 frame 2
//     items 2 of 5 left
//     cakes 1: 120,240 cell 3,5 | ...       (" net" after a netted creature)
//     fakeHeroes 0
//     cups 0
//     bombs 0 dynamites 0 superweapons 0 cork - nets 0 of 0
//     sounds 6                               (played during the tick, or "-")
//     dialog Warning "Ar tikrai išeinate?"   (one line per dialog of the tick)
//
// The editor's lines (show editor):
//
//   editor cursor 60,0 view 0,0 grid 0 status shown list - file - unsaved 1
//   | ..0..........                          (one line per row of the room:
//   | .............                           '.' empty, '0'..'3' a tile)
//
// "list N NAME" while the room list shows, with name N marked.
//
// The screen is the running timer: title, play, editor, options, info or none.
// "items" counts the items of the room not taken; "cork X,Y dir D" while a
// cork flies; "nets N of E" is nets out of nets earned.
// Paths of the run's own game folder are shown as "<game>/".
#include <functional>
#include <string>

// Called after every tick of a run with the tick's number.
using TAfterTick = std::function<void(int tick)>;

// Plays `script` with the room files of `roomFolder` (every file there except
// "script" and "expected"); returns the summaries. A script it cannot read
// throws std::runtime_error naming the line.
std::string RunScript(const std::string& script, const std::string& roomFolder, const TAfterTick& afterTick = {});

// The run of a folder as described above: its script played with its rooms.
std::string RunFolder(const std::string& folder, const TAfterTick& afterTick = {});

// The summary of the world as it is now, headed "tick N".
std::string WorldSummary(int tick);
