// The options screen: four difficulty presets, the three values they set
// (changeable by hand under the custom preset) and the switches for music,
// background pictures and random rooms, kept in the settings file.
#include <string>

#include "asset_names.h"
#include "platform/draw.h"
#include "shell/kept_settings.h"
#include "shell/main_form.h"

namespace {

constexpr uint8_t kCustom = 3;

struct TPreset {
  const char* label;
  uint8_t lives, respawn, cork;
};

constexpr TPreset kPresets[4] = {
    {"Lengva", 25, 0, 1},
    {"Normalu", 10, 1, 1},
    {"Neįmanoma", 2, 2, 0},
    {"Pasirenkamas", 255, 0, 1},
};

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
  DXDraw.Fill(colours::Black);
  DXDraw.FontSize = 15;
  TSurface& screen = DXDraw.Surface;

  DXDraw.FontColor = colours::Green;
  for (int32_t i = 0; i < 4; ++i) DXDraw.TextOut(100, 20 + 30 * i, kPresets[i].label);
  DXDraw.TextOut(90, 30 * world.settings.difficulty + 20, "+");

  // The values follow the preset unless it is the custom one; red says so.
  if (world.settings.difficulty != kCustom) DXDraw.FontColor = colours::Red;
  DrawPicture(screen, Zmogai, Zmogai::HeroDown1 + (animCounter / 4) % 3, 170, 160);
  DXDraw.TextOut(130, 180, std::to_string(world.settings.startLives));
  DrawPicture(screen, Zmogai, Zmogai::CupLeft1 + (animCounter / 5) % 4, 130, 240);
  DrawPicture(screen, Zmogai, Zmogai::CupRight1 + (animCounter / 5) % 4, 250, 240);
  DXDraw.TextOut(200, 260, "-->" + std::to_string(world.settings.respawnPerKill));
  DrawPicture(screen, Ginklai, Ginklai::Cork, 180, 350);
  DXDraw.TextOut(140, 340, world.settings.corkAllowed != 0 ? "+" : "-");
  if (world.settings.difficulty != kCustom) DXDraw.FontColor = colours::Green;

  const struct {
    int32_t y;
    const char* label;
    uint8_t on;
  } switches[] = {
      {420, "Ar yra muzika?:", world.settings.musicOn},
      {460, "Ar yra fonas?:", world.settings.showBackground},
      {500, "Kambariai atsitiktiniai:", world.settings.randomRooms},
  };
  for (const auto& s : switches) {
    DXDraw.TextOut(130, s.y, s.label);
    if (s.on != 0)
      DXDraw.TextOut(330, s.y, "TAIP");
    else
      DXDraw.TextOut(340, s.y, "NE");
  }
  DXDraw.Flip();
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

  if (world.settings.difficulty == kCustom) {
    if (Within(x, 130, 160) && Within(y, 180, 200)) ++world.settings.startLives;  // 255 wraps to 0
    if (Within(x, 200, 240) && Within(y, 260, 280)) world.settings.respawnPerKill = uint8_t((world.settings.respawnPerKill + 1) % 5);
    if (Within(x, 130, 160) && Within(y, 340, 360)) world.settings.corkAllowed = Toggled(world.settings.corkAllowed);
  }
  KeepSettings(*this);
}
