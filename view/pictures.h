#pragma once
// The picture lists a frame of play or of the editor is drawn from; the
// shell owns them and lends them to the view.
#include "platform/picture_list.h"

struct TPictures {
  const TPictureList& Zmogai;    // the hero and the creatures
  const TPictureList& Siena;     // blocks and the side column
  const TPictureList& Ginklai;   // weapons
  const TPictureList& Rinkimui;  // collectibles
  const TPictureList& fonai;     // backgrounds, maybe none
};
