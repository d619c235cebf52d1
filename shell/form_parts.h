// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the screens share, below all of them: the form's components (display,
// input, picture lists, sound, media player), the world of the game, the
// editor's session and the game tape, and the few operations on them that
// every screen uses (music, pointer, the end of the program). The screens'
// clocks and the table that dispatches to them are above, in TMain
// (shell/main_form.h).
#include <cstdint>
#include <string>

#include "platform/display.h"
#include "platform/input.h"
#include "platform/media_player.h"
#include "platform/picture_list.h"
#include "platform/platform.h"
#include "platform/sound_list.h"
#include "shell/editor_session.h"
#include "shell/game_tape.h"
#include "shell/key_bindings.h"
#include "view/pictures.h"
#include "world/world.h"

struct TFormParts {
  TDisplay display;
  TInputDevice inputDevice;
  TPictureList Figures, Blocks, WeaponPictures;
  TPictureList MenuPictures;
  TPictureList ItemPictures;
  TSoundList soundEffects;
  TSoundDevice soundOut;
  TPictureList Backgrounds;
  TMediaPlayer MediaPlayer;
  TPictureList Backdrops;
  TGameTape tape;  // every game recorded; a recording played back
  TKeyBindings keys;  // the player's keys of play (none: the usual ones)

  World world;
  TEditSession edit;  // the editor's room name, last save, grid and try

  // The picture lists a frame of play or of the editor is drawn from.
  TPictures Pictures() const { return {Figures, Blocks, WeaponPictures, ItemPictures, Backgrounds}; }
  // The cell a pixel position lies in.
  TCell& CellAt(int32_t x, int32_t y) { return world.CellAt(x, y); }

  void Close();  // closing the form ends the program
  void SetPointer(TPointer pointer);
  void PlayMusic(const std::string& name);
  void LoopMusic();
};

// cos(2 pi (i mod 256) / 256) from a table of 256 values; only the lowest 8
// bits of i are used, so -1 gives the same as 255.
double turnCos(int32_t i);
