// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The title's own pictures: its backdrops (Backdrops) and the logo, the menu items
// and the emblem with their glow frames (MenuPictures). No other screen draws
// them, so they are held only while the title shows: leaving the title lets
// go of them and showing it again reads them anew. Of the backdrops only the
// ones the title screen showing draws are held. Every title frame draws a
// glow frame of the logo, so the logo's are made with the list; a menu item's
// are made the first time the pointer highlights it.
#include <array>
#include <cstdint>
#include <functional>

#include "shell/screen.h"

struct TFormParts;
class TPictureList;

// The glow frames after the seven pictures of a freshly read MenuPictures: the
// logo's made, the items' left empty until MakeGlowFrames asks for them.
// Picture 7 + 10 i + (j - 1) is title picture i after j glows.
void LayGlowFrames(TPictureList& pictures);
// Makes the glow frames of title picture `source` (0 the logo, 1..5 the
// items) where they are still empty.
void MakeGlowFrames(TPictureList& pictures, int32_t source);

// Which pictures of the backdrops (Backdrops) the title draws showing `shows`:
// start-up reads only those, and the title reads the others when it comes to
// draw them.
std::function<bool(int32_t)> TitleDeskPictures(TTitleShows::Kind shows);

// The title's two lists (Backdrops and MenuPictures) and what the title last
// did with each: a list changed since by anything else is left alone.
class TTitleLists {
 public:
  TTitleLists();
  // Start-up has read the lists: they are the title's to let go and read again.
  void Hold(TFormParts& main);
  // The title shows or ticks, showing `shows`: lists it let go are read again
  // (a file that cannot be read any more is reported, and the title shows
  // without it).
  void Show(TFormParts& main, TTitleShows::Kind shows);
  // The title is left, or another screen chosen: lists as the title read them
  // are let go. Lists put together otherwise (as a test does) stay.
  void Leave(TFormParts& main);
  // The glow frames of a highlighted menu item, made the first time.
  void MakeItemGlow(TFormParts& main, int32_t item);

 private:
  // One list, where it is read from, what follows the reading, and what the
  // title last did with it: `changes` is the list's count of changes then.
  // `wanted`, when a list has it, says which of its pictures the title draws
  // now (bit i for picture i); only those are read and held, and `holding`
  // says which were.
  struct TKept {
    TPictureList TFormParts::*list;
    const char* file;
    void (*afterReading)(TPictureList&);
    uint32_t (*wanted)(TTitleShows::Kind);
    bool held = false, letGo = false;
    uint32_t changes = 0;
    uint32_t holding = 0;
  };
  static bool Untouched(const TKept& kept, const TFormParts& main);

  std::array<TKept, 2> kept_;
};
