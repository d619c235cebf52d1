// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/keyboard.h"

#include "platform/input.h"
#include "shell/form_parts.h"
#include "shell/kept_settings.h"

bool FullScreenKey(uint16_t key, bool alt) { return key == vk::Return && alt; }

void KeyOfEveryScreen(TFormParts& parts, uint16_t key) {
  World& world = parts.world;
  // Steps 0, 1, 2, 3 and back to 0.
  if (key == vk::Letter('M')) world.mapScale = uint8_t((world.mapScale + 1) % 4);
  if (key == vk::Letter('P')) world.paused = uint8_t(1 - world.paused);
  if (key == vk::Letter('F')) {
    world.settings.showBackground = uint8_t(1 - world.settings.showBackground);
    // Each F press rewrites the settings file; KeepSettings writes nothing during a replay.
    KeepSettings(parts);
  }
}
