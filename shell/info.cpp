// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/info.h"

#include <cstdint>

#include "shell/form_parts.h"
#include "shell/info_frame.h"

void TInfoScreen::Tick() {
  TFormParts& m = parts_;
  m.LoopMusic();
  DrawInfoFrame(m.display.StartFrame(), {page, ticks_}, {m.Figures, m.WeaponPictures, m.Blocks, m.ItemPictures});
  // The animated pages move their pictures on by one tick.
  if (page >= 2 && page <= 5) ticks_ = int32_t(uint32_t(ticks_) + 1u);
  m.display.FlipFrame();
}

bool TInfoScreen::Key(uint16_t key) {
  if (key == vk::Escape) moves_.Switch(TScreen::Title);
  // Enter or the backquote key steps to the next page; so do Space and
  // Right (a gamepad's A and D-pad), and Left steps back.
  if (key == vk::Return || key == vk::Backquote || key == vk::Space || key == vk::Right) page = (page + 1) % kPages;
  if (key == vk::Left) page = (page + kPages - 1) % kPages;
  return false;
}
