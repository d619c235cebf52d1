#pragma once
// The main form: its components (display, screen timers, input, picture
// lists, sound, media player), the world of the game it owns, the state of
// its screens, and the methods that are the program's event handlers and the
// flows between screens. Each method is implemented with its screen:
//   startup.cpp        start-up, resources, music
//   title.cpp          title screen, WalpaperAct
//   play_screen.cpp    play tick, room start, map
//   editor_screen.cpp  editor tick, its dialogs and the save
//   keyboard.cpp, options.cpp, info.cpp
// The rules of play are in world/, creatures/, weapons/, play/ and rooms/;
// the drawing of play and of the editor in view/.
#include <cstdint>
#include <string>

#include "platform/app.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/media_player.h"
#include "platform/picture_list.h"
#include "platform/platform.h"
#include "platform/sound_list.h"
#include "shell/editor_session.h"
#include "shell/game_tape.h"
#include "view/pictures.h"
#include "world/world.h"

class TMain : public TForm {
 public:
  // ---- components --------------------------------------------------------
  TDXDraw DXDraw;
  TTimer DXTimer;           // play screen
  TDXInput DXInput;
  TPictureList Zmogai, Siena, Ginklai;
  TTimer Walpaper{true};    // title screen; fires only while the program is active
  TPictureList Pradziai;
  TTimer DXTimer1;          // editor screen
  TPictureList Rinkimui;
  TTimer info_clock;        // info screen
  TSoundList DXWaveList1;
  TDXSound DXSound1;
  TPictureList fonai;
  TTimer OPTIONS;           // options screen
  TMediaPlayer MediaPlayer;
  TPictureList desk;
  TGameTape tape;           // every game recorded; a recording played back
  TTimer scores_clock;      // scores screen (shell/scores_screen.cpp)

  // ---- the game and the screens ---------------------------------------------
  World world;
  int32_t animCounter = 0;  // ticks of the title, options and info screens
  int32_t hoverItem = 0;    // title menu item under the pointer, 0 none
  uint8_t titleScreen = 0;  // 0 the menu, 1 game over, 2 all rooms done
  TEditSession edit;        // the editor's room name, last save, grid and try

  // The picture lists a frame of play or of the editor is drawn from.
  TPictures Pictures() const { return {Zmogai, Siena, Ginklai, Rinkimui, fonai}; }

  // ---- program start (shell/startup.cpp) -----------------------------------
  // Loads the components: sound device, timers' handlers. Then FormCreate.
  void CreateComponents();
  void FormCreate();
  void FormActivate() override;
  void Close();  // closing the form ends the program
  // Closing the window: the editor (or its try) with unsaved changes asks
  // whether to save first (shell/editor_screen.cpp).
  bool CloseQuery() override;
  void SetPointer(TPointer pointer);
  void PlayMusic(const std::string& name);
  void LoopMusic();

  // ---- events ------------------------------------------------------------
  // A key the player presses during a replay only stops it; Alt+Enter only
  // switches full screen there too.
  void KeyDown(uint16_t key, bool alt) override {
    if (tape.OnScreen() && !FullScreenKey(key, alt)) tape.StopReplay(*this);
    else DXDrawKeyDown(key, alt);
  }
  static bool FullScreenKey(uint16_t key, bool alt) { return key == vk::Return && alt; }
  // A key tapped between two refreshes of the input states still counts.
  void KeyPressed(uint16_t key) override { DXInput.Pressed(key); }
  void MouseMove(int32_t x, int32_t y) override { DXDrawMouseMove(x, y); }
  void MouseDown(int32_t x, int32_t y) override { DXDrawMouseDown(x, y); }
  void DXDrawKeyDown(uint16_t& key, bool alt);     // shell/keyboard.cpp
  void DXDrawMouseMove(int32_t x, int32_t y);      // shell/title.cpp
  void DXDrawMouseDown(int32_t x, int32_t y);      // shell/title.cpp (title part)
  void OptionsMouseDown(int32_t x, int32_t y);     // shell/options.cpp (options part)

  // ---- screen ticks ------------------------------------------------------
  void WalpaperTimer();    // shell/title.cpp
  void DXTimerTimer();     // shell/play_screen.cpp
  void DXTimer1Timer();    // shell/editor_screen.cpp
  void OPTIONSTimer();     // shell/options.cpp
  void info_clockTimer();  // shell/info.cpp

  // ---- operations --------------------------------------------------------
  void WalpaperAct(bool toTitle);                   // shell/title.cpp
  void i_zaidima();                                 // shell/play_screen.cpp
  void MAPAS(bool showHero);
  void taskas(int32_t x, int32_t y, TColor16 colour);
  void random_ka(bool toGame);
  // The sounds the rules reported, played in their order and taken off the list.
  void PlayEventSounds();
  // A death the rules recorded, acted on once: WalpaperAct(false). False
  // when there was none.
  bool ActOnDeath();
  bool ar_jau_yra_kas(int32_t x, int32_t y);        // shell/editor_screen.cpp
  void i_kurima();
  void tikrink(int32_t x, int32_t y);
  void kurti_nauja_kambari(const std::string& name);
  void redaguoti(const std::string& name);
  // The editor's own keys (grid, open, save, try) and Esc in a try; true when
  // the key was taken (shell/editor_screen.cpp).
  bool EditorKey(uint16_t key);
  // The editor's room played as the only room of a list, its start again
  // after a death (shell/play_screen.cpp), and the way back (EndTry switches
  // to the editor, whose next tick or key puts its world back).
  void NextTry();
  void EndTry();
  void ReturnFromTry();

  // The cell a pixel position lies in.
  TCell& CellAt(int32_t x, int32_t y) { return world.CellAt(x, y); }
};

inline TMain Main;

// cos(2 pi (i mod 256) / 256) from a table of 256 values; only the lowest 8
// bits of i are used, so -1 gives the same as 255.
double turnCos(int32_t i);
