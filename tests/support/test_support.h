// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared fixtures of the tests: the headless back end, a game folder of its
// own for each test, and a clean world.
#include <string>

#include "platform/headless/headless_platform.h"
#include "shell/main_form.h"

// The headless back end, installed as Platform.
THeadlessPlatform& Headless();

// A fresh temporary game folder with copies of the built Image/ and Music/
// folders and an empty Kambariai/; returns its path (ending in '/') and makes
// it the program folder.
std::string MakeGameFolder();

// Every global of the game back to its state before start-up, the headless
// back end's record cleared and its clock kept.
void ResetWorld();

// Start-up as the program does it: components, FormCreate, FormActivate,
// in the current program folder.
void StartGame();

// Advances the headless clock by one 40 ms tick and runs the message loop
// once: the queued events, then the running screen timer. n times.
void Ticks(int n = 1);

// Writes a text file (bytes as given) under the program folder.
void WriteGameFile(const std::string& relative, const std::string& bytes);
std::string ReadGameFile(const std::string& relative);
