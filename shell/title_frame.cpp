// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/title_frame.h"

#include <cstdlib>

#include "asset_names.h"
#include "platform/display.h"
#include "platform/draw_list.h"
#include "shell/form_parts.h"

namespace {

// A glow frame of a title picture: 0..9 steps into its blurs, pulsing with
// the swing of turnCos.
int32_t GlowStep(int32_t phase) { return std::abs(int32_t(9 * turnCos(phase))); }

int32_t Opacity(int32_t phase) { return int32_t(126 * turnCos(phase) + 127); }

// The emblem turns about (145, 360) at 220 x 70; the logo waves 20 pixels
// either way at (151, 5).
constexpr int32_t kEmblemX = 145, kEmblemY = 360, kEmblemW = 220, kEmblemH = 70;
constexpr int32_t kLogoX = 151, kLogoY = 5, kLogoSwing = 20;

}  // namespace

void DrawTitleFrame(TDrawList& list, const TTitleFrame& frame, const TTitlePictures& pictures) {
  const TPictureList& Backdrops = pictures.Backdrops;
  const TPictureList& menu = pictures.menu;
  // A backdrop with holes, or none, shows the frame before through them.
  list.Backdrop(Backdrops, frame.screen, TDisplay::kWidth, TDisplay::kHeight);
  // The game-over picture shows alone for 4 s before its overlay joins it.
  if (frame.screen == 1 && frame.ticks >= 100) list.Picture(Backdrops, Backdrops::PressAKey, 0, 0);
  if (frame.screen != 0) return;
  // The glows follow the system clock, so they jump to their new phase
  // when the program becomes active again.
  const int32_t now = int32_t(frame.now);
  list.Rotated(menu, MenuPictures::Emblem, kEmblemX, kEmblemY, kEmblemW, kEmblemH, 0.5, 0.5, frame.ticks,
               Opacity(frame.ticks));
  const int32_t wave = int32_t(uint32_t(frame.ticks) * 5u);
  if (menu.Has(MenuPictures::Logo))
    list.Wavy(menu, 7 + GlowStep(now / 25), kLogoX, kLogoY, menu.Width(MenuPictures::Logo), menu.Height(MenuPictures::Logo),
              kLogoSwing, 73, wave);
  for (int32_t item = 1; item <= kMenuItems; ++item) {
    if (item != frame.highlighted)
      list.Picture(menu, item, kMenuLeft, MenuItemTop(item));
    else
      list.Picture(menu, 7 + 10 * item + GlowStep(now / 10), kMenuLeft + kHighlightShift, MenuItemTop(item));
  }
}
