// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/options.h"

#include "shell/form_parts.h"
#include "shell/kept_settings.h"
#include "shell/options_frame.h"

namespace {

bool Within(int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; }

// The switches' rows: label and answer both answer to clicks; x 130..381.
bool OnSwitchRow(int32_t x, int32_t y, int32_t top) {
  return Within(x, 130, 381) && Within(y, top, top + 30);
}

// The preset row under y (x 100..280): rows meet without gaps, 20..140.
int32_t PresetAt(int32_t y) {
  if (Within(y, 20, 50)) return 0;
  if (Within(y, 51, 80)) return 1;
  if (Within(y, 81, 110)) return 2;
  if (Within(y, 111, 140)) return 3;
  return -1;
}

uint8_t Toggled(uint8_t value) { return uint8_t(1 - value); }

}  // namespace

void TOptionsScreen::Tick() {
  TFormParts& m = parts_;
  ++ticks_;
  m.LoopMusic();
  DrawOptionsFrame(m.display.StartFrame(), {m.world.settings, ticks_, row}, {m.Figures, m.WeaponPictures});
  m.display.FlipFrame();
}

bool TOptionsScreen::Key(uint16_t key) {
  if (key == vk::Escape) moves_.Switch(TScreen::Title);
  // Down and Up step round the rows, from none to the first.
  if (key == vk::Down || key == vk::Up) {
    if (row == kNoRow)
      row = 0;
    else
      row = (row + (key == vk::Down ? 1 : kOptionsRows - 1)) % kOptionsRows;
    return true;
  }
  if (row == kNoRow) return false;
  // Enter or Space: what a click on the row does.
  if (key == vk::Return || key == vk::Space) {
    MouseDown(kOptionsRowPlaces[row].x, kOptionsRowPlaces[row].y);
    return true;
  }
  if (key == vk::Left || key == vk::Right) {
    Change(key == vk::Right ? 1 : -1);
    return true;
  }
  return false;
}

void TOptionsScreen::Change(int32_t step) {
  TSettings& settings = parts_.world.settings;
  switch (row) {
    case LivesRow:
    case RespawnRow:
      // A value counts up as a click counts it, and down the same way round.
      if (step > 0) {
        MouseDown(kOptionsRowPlaces[row].x, kOptionsRowPlaces[row].y);
      } else if (settings.difficulty == kCustomPreset) {
        if (row == LivesRow)
          --settings.startLives;  // 0 wraps to 255
        else
          settings.respawnPerKill = uint8_t((settings.respawnPerKill + 4) % 5);
        KeepSettings(parts_);
      }
      break;
    case CorkRow:
    case MusicRow:
    case BackgroundRow:
    case RandomRoomsRow:
      // A switch has two values: either way toggles it.
      MouseDown(kOptionsRowPlaces[row].x, kOptionsRowPlaces[row].y);
      break;
    default:
      break;  // a preset is chosen with Enter or Space
  }
}

void TOptionsScreen::MouseDown(int32_t x, int32_t y) {
  TFormParts& m = parts_;
  TSettings& settings = m.world.settings;

  if (OnSwitchRow(x, y, 420)) {
    settings.musicOn = Toggled(settings.musicOn);
    if (!m.MediaPlayer.FileName.empty()) {
      // Off stops the track at once; on leaves it at its end, so the next
      // tick's LoopMusic starts it again from the beginning.
      if (settings.musicOn == 0)
        m.MediaPlayer.Stop();
      else
        m.MediaPlayer.Seek(m.MediaPlayer.Length());
    }
  }
  if (m.Backgrounds.Count() >= 1 && OnSwitchRow(x, y, 460)) settings.showBackground = Toggled(settings.showBackground);
  if (OnSwitchRow(x, y, 500)) settings.randomRooms = Toggled(settings.randomRooms);

  if (Within(x, 100, 280)) {
    const int32_t preset = PresetAt(y);
    if (preset >= 0) {
      settings.difficulty = uint8_t(preset);
      settings.startLives = kPresets[preset].lives;
      settings.respawnPerKill = kPresets[preset].respawn;
      settings.corkAllowed = kPresets[preset].cork;
    }
  }

  if (settings.difficulty == kCustomPreset) {
    if (Within(x, 130, 160) && Within(y, 180, 200)) ++settings.startLives;  // 255 wraps to 0
    if (Within(x, 200, 240) && Within(y, 260, 280)) settings.respawnPerKill = uint8_t((settings.respawnPerKill + 1) % 5);
    if (Within(x, 130, 160) && Within(y, 340, 360)) settings.corkAllowed = Toggled(settings.corkAllowed);
  }
  KeepSettings(m);
}
