// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main form, at the top of the shell: the parts the screens share
// (TFormParts, shell/form_parts.h), each screen's clock, and the screens
// themselves, each a unit of its own with its state and handlers:
//   title.h          title screen (menu, end pictures)
//   play_screen.h    play tick and keys, room start, the way out of a game
//   editor_screen.h  editor tick and keys, its dialogs and the save
//   options.h, info.h
//   scores_screen.h  the best games and room times, their recordings
// The screens table (shell/screens.cpp) gives each screen its clock, music
// and pointer, sends the keys, the mouse and the ticks to the screen that
// runs, and makes the moves between screens the screens ask for
// (TScreenMoves, shell/screen.h). Start-up is shell/startup.cpp. The rules of
// play are in world/, creatures/, weapons/, play/ and rooms/; the drawing of
// play and of the editor in view/.
#include <cstdint>
#include <string>

#include "platform/app.h"
#include "shell/editor_screen.h"
#include "shell/form_parts.h"
#include "shell/help.h"
#include "shell/info.h"
#include "shell/keyboard.h"
#include "shell/options.h"
#include "shell/play_screen.h"
#include "shell/scores_screen.h"
#include "shell/screen.h"
#include "shell/title.h"
#include "world/place.h"

class TMain : public TForm, public TFormParts, public TScreenMoves {
 public:
  // ---- the screens' clocks -------------------------------------------------
  TTimer playTimer;         // play screen
  TTimer titleTimer{true};  // title screen; fires only while the program is active
  TTimer editorTimer;        // editor screen
  TTimer infoTimer;      // info screen
  TTimer optionsTimer;         // options screen
  TTimer scoresTimer;    // scores screen

  // ---- the screens -----------------------------------------------------------
  TTitleScreen title{*this, *this};
  TPlayScreen play{*this, *this};
  TEditorScreen editor{*this, *this};
  TOptionsScreen options{*this, *this, title.animCounter};
  TInfoScreen info{*this, *this, title.animCounter};
  TScoresScreen scores{*this, *this, play};
  // F1: the running screen's keys over its frame (shell/help.h).
  THelpOverlay help{*this};

  // ---- program start (shell/startup.cpp) -----------------------------------
  // Gives each screen's clock its tick, and loads the sound device. Then FormCreate.
  void CreateComponents();
  void FormCreate();
  void FormActivate() override;
  // Each screen's clock ticks its screen (shell/screens.cpp).
  void ConnectClocks();

  // ---- events, sent to the screen that runs (shell/screens.cpp) -------------
  // A key the player presses during a replay only stops it; Alt+Enter only
  // switches full screen there too.
  void KeyDown(uint16_t key, bool alt) override {
    if (tape.OnScreen() && !FullScreenKey(key, alt)) tape.StopReplay(play);
    else ScreenKeyDown(key, alt);
  }
  // A key tapped between two refreshes of the input states still counts.
  // The press comes just before its key event: the help tells a press from
  // a key's repeat by it.
  void KeyPressed(uint16_t key) override {
    inputDevice.Pressed(key);
    freshKey_ = key;
  }
  void MouseMove(int32_t x, int32_t y) override { ScreenMouseMove(x, y); }
  void MouseDown(int32_t x, int32_t y) override { ScreenMouseDown(x, y); }
  void MouseRightDown(int32_t x, int32_t y) override { ScreenMouseDown(x, y, true); }
  // Closing the window: the editor (or its try) with unsaved changes asks
  // whether to save first.
  bool CloseQuery() override;
  void ScreenKeyDown(uint16_t& key, bool alt);
  void ScreenMouseMove(int32_t x, int32_t y);
  void ScreenMouseDown(int32_t x, int32_t y, bool right = false);

  // ---- the moves between screens (shell/screens.cpp) -----------------------
  TScreen Running() const override;
  bool Runs(TScreen screen) const override;
  void Switch(TScreen screen) override;
  void Choose(TScreen screen) override;
  void Start(TScreen screen) override;
  void ShowOnTitle(TTitleShows::Kind shows) override { title.Show(shows); }
  void StartNextRoom() override { play.StartNextRoom(); }
  void EndGame(bool toTitle) override { play.EndGame(toTitle); }
  void OpenEditor() override { editor.Open(); }
  bool MayClose() override { return CloseQuery(); }

  // The recorder is handed the form as its deck: the play screen.
  operator TTapeDeck&() { return play; }

 private:
  uint16_t freshKey_ = 0;  // the key whose press came last, until its key event
};

inline TMain Main;
