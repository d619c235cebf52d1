// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/options_frame.h"

#include <string>

#include "asset_names.h"
#include "platform/draw_list.h"
#include "platform/messages.h"

void DrawOptionsFrame(TDrawList& list, const TOptionsFrame& frame, const TOptionsPictures& pictures) {
  const TSettings& settings = frame.settings;
  const int32_t t = frame.ticks;
  constexpr int32_t kSize = 15;
  list.Fill(colours::Black);

  TColor16 colour = colours::Green;
  for (int32_t i = 0; i < 4; ++i) list.Text(100, 20 + 30 * i, Tr(kPresets[i].label), kSize, colour);
  // The mark sits on the chosen preset's row: difficulty 2 puts it at y 80, beside the third
  // label.
  list.Text(90, 30 * settings.difficulty + 20, "+", kSize, colour);

  // The values follow the preset unless it is the custom one; red says so.
  if (settings.difficulty != kCustomPreset) colour = colours::Red;
  // The hero steps through three pictures, each held four ticks: ticks 0..3 show the first, 8..11
  // the third, and tick 12 starts again.
  list.Picture(pictures.characters, Figures::HeroDown1 + (t / 4) % 3, 170, 160);
  list.Text(130, 180, std::to_string(settings.startLives), kSize, colour);
  // Both cups cycle through four pictures, five ticks each, in step with each other.
  list.Picture(pictures.characters, Figures::CupLeft1 + (t / 5) % 4, 130, 240);
  list.Picture(pictures.characters, Figures::CupRight1 + (t / 5) % 4, 250, 240);
  list.Text(200, 260, "-->" + std::to_string(settings.respawnPerKill), kSize, colour);
  list.Picture(pictures.weapons, WeaponPictures::Cork, 180, 350);
  list.Text(140, 340, settings.corkAllowed != 0 ? "+" : "-", kSize, colour);
  // Back to green, so the switches stay green under any preset.
  colour = colours::Green;

  const struct {
    int32_t y;
    const char* label;
    uint8_t on;
  } switches[] = {
      {420, TrLater("Ar yra muzika?:"), settings.musicOn},
      {460, TrLater("Ar yra fonas?:"), settings.showBackground},
      {500, TrLater("Kambariai atsitiktiniai:"), settings.randomRooms},
  };
  for (const auto& s : switches) {
    // The labels are only marked by TrLater in the table and are translated here, as they are
    // drawn.
    list.Text(130, s.y, Tr(s.label), kSize, colour);
    if (s.on != 0)
      list.Text(330, s.y, Tr("TAIP"), kSize, colour);
    else
      list.Text(340, s.y, Tr("NE"), kSize, colour);
  }
  // kNoRow (-1) and any row past the table draw no frame.
  if (frame.row >= 0 && frame.row < kOptionsRows) list.FrameRect(kOptionsRowPlaces[frame.row].box, colours::Yellow);
}
