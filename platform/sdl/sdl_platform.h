// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The SDL2 back end: a window showing the 800x600 back surface, DejaVu Sans
// text through SDL2_ttf, sound effects and MIDI music through SDL2_mixer,
// keyboard, mouse and joystick through SDL2.
#include <memory>

#include "platform/platform.h"

// Opens the window titled `title`. Returns null, after telling the player why,
// when no display can be opened.
std::unique_ptr<TPlatform> CreateSdlPlatform(const char* title);
