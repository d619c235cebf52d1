// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys that mean the same on every screen, and the one no screen sees:
// Alt+Enter switches full screen; M steps the map's scale, P pauses or goes
// on, F shows or hides the background (kept in the settings file). The keys
// of each screen are its own (shell/screen.h).
#include <cstdint>

struct TFormParts;

bool FullScreenKey(uint16_t key, bool alt);

// M, P and F; any other key does nothing here.
void KeyOfEveryScreen(TFormParts& parts, uint16_t key);
