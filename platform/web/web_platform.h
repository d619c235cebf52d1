// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The browser back end: the 800x600 back surface shown on the page's canvas,
// text from the glyph atlas the native build made, sound effects and the
// rendered music through Web Audio, keyboard, mouse and gamepad through the
// browser's events. Boxes and the screens' loops wait by yielding to the
// browser (the program is built with ASYNCIFY).
#include <memory>

#include "platform/platform.h"

// The program's folder in the browser's file system: the data package is
// unpacked there and the rooms folder kept in the browser's storage.
constexpr const char* kWebProgramFolder = "/game/";
// The settings file, in a folder of its own that the page also keeps in the
// browser's storage.
constexpr const char* kWebSettingsFile = "/settings/settings.txt";

std::unique_ptr<TPlatform> CreateWebPlatform();
