// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture lists a frame of play or of the editor is drawn from; the
// shell owns them and lends them to the view.
#include "platform/picture_list.h"

struct TPictures {
  const TPictureList& Figures;    // the hero and the creatures
  const TPictureList& Blocks;     // blocks and the side column
  const TPictureList& WeaponPictures;   // weapons
  const TPictureList& ItemPictures;  // collectibles
  const TPictureList& Backgrounds;     // backgrounds, maybe none
};
