// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screens of the program and the one place that switches between them:
// each screen has a clock (a timer) that ticks it, a track of music and a
// pointer, and exactly one screen's clock runs at a time. The keys, the mouse
// and the ticks go to the screen that runs (shell/screens.cpp). These are
// Main's moves (TScreenMoves, shell/screen.h) for the code that has no screen
// of its own: start-up, the command line, the tests.
#include <cstdint>

#include "shell/screen.h"

// The screen whose clock runs; None before the first screen shows (or when
// every screen clock is off).
TScreen RunningScreen();

// Leaves the running screen for `screen`: the new screen's music starts, its
// pointer shows, and then its clock alone runs. The options screen keeps the
// pointer it finds and hands it back unchanged, because it is opened over the
// title and shares its hand.
void SwitchScreen(TScreen screen);

// The two halves of a switch, for the title menu's game and editor items:
// the choice gives the chosen screen's music and pointer at once, and the
// screen starts later, when its room is ready (the rooms are read or made,
// the editor asks its questions), with the music and pointer as chosen. A
// choice that never starts (a room size that is not a number) leaves the
// title running with the chosen music.
void ChooseScreen(TScreen screen);
void StartScreen(TScreen screen);
