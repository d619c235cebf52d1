// The options screen: four difficulty presets, the three values they set
// (changeable by hand under the custom preset) and the switches for music,
// background pictures and random rooms, kept in the settings file.
#include "shell/kept_settings.h"
#include "shell/main_form.h"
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

void TMain::OPTIONSTimer() {
  ++animCounter;
  LoopMusic();
  DrawOptionsFrame(DXDraw.StartFrame(), {world.settings, animCounter}, {Zmogai, Ginklai});
  DXDraw.FlipFrame();
}

void TMain::OptionsMouseDown(int32_t x, int32_t y) {
  if (!OPTIONS.Enabled()) return;

  if (OnSwitchRow(x, y, 420)) {
    world.settings.musicOn = Toggled(world.settings.musicOn);
    if (!MediaPlayer.FileName.empty()) {
      // Off stops the track at once; on leaves it at its end, so the next
      // tick's LoopMusic starts it again from the beginning.
      if (world.settings.musicOn == 0)
        MediaPlayer.Stop();
      else
        MediaPlayer.Seek(MediaPlayer.Length());
    }
  }
  if (fonai.Count() >= 1 && OnSwitchRow(x, y, 460)) world.settings.showBackground = Toggled(world.settings.showBackground);
  if (OnSwitchRow(x, y, 500)) world.settings.randomRooms = Toggled(world.settings.randomRooms);

  if (Within(x, 100, 280)) {
    const int32_t preset = PresetAt(y);
    if (preset >= 0) {
      world.settings.difficulty = uint8_t(preset);
      world.settings.startLives = kPresets[preset].lives;
      world.settings.respawnPerKill = kPresets[preset].respawn;
      world.settings.corkAllowed = kPresets[preset].cork;
    }
  }

  if (world.settings.difficulty == kCustomPreset) {
    if (Within(x, 130, 160) && Within(y, 180, 200)) ++world.settings.startLives;  // 255 wraps to 0
    if (Within(x, 200, 240) && Within(y, 260, 280)) world.settings.respawnPerKill = uint8_t((world.settings.respawnPerKill + 1) % 5);
    if (Within(x, 130, 160) && Within(y, 340, 360)) world.settings.corkAllowed = Toggled(world.settings.corkAllowed);
  }
  KeepSettings(*this);
}
