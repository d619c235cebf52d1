#pragma once
// The main form: its components (display, screen timers, input, picture
// lists, sound, media player), its own fields, and the methods that are the
// game's event handlers and operations. Each method is implemented with the
// subsystem it belongs to:
//   shell/   start-up, music, title, keyboard, options, info
//   world/   room start, game tick, map, room generator
//   rooms/   room file writer and list writer, editor
#include <cstdint>
#include <string>

#include "platform/app.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/media_player.h"
#include "platform/picture_list.h"
#include "platform/platform.h"
#include "platform/sound_list.h"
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

  // ---- fields ------------------------------------------------------------
  int32_t animCounter = 0;  // ticks of the title, options and info screens
  int32_t hoverItem = 0;    // title menu item under the pointer, 0 none
  int32_t selection = 0;    // weapon in play, tool in the editor, page on the info screen
  TCell cells[kGridSize][kGridSize]{};  // [column][row]
  std::string roomFiles[65536];         // 1..roomCount
  uint16_t roomCount = 0;
  uint16_t roomNumber = 0;
  uint8_t itemCount = 0;
  TItem items[256]{};  // 1..itemCount
  uint8_t collected = 0;
  uint16_t cameraX = 0, cameraY = 0;
  uint8_t mapScale = 0;
  uint8_t paused = 0;
  int32_t auxX = 0, auxY = 0;
  uint8_t difficulty = 0;
  uint8_t lives = 0;
  uint16_t kills = 0;

  // ---- program start (shell/startup.cpp) -----------------------------------
  // Loads the components: sound device, timers' handlers. Then FormCreate.
  void CreateComponents();
  void FormCreate();
  void FormActivate() override;
  void Close();  // closing the form ends the program
  void SetPointer(TPointer pointer);
  void PlayMusic(const std::string& name);
  void LoopMusic();

  // ---- events ------------------------------------------------------------
  void KeyDown(uint16_t key, bool alt) override { DXDrawKeyDown(key, alt); }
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
  void DXTimerTimer();     // world/game_tick.cpp
  void DXTimer1Timer();    // rooms/editor.cpp
  void OPTIONSTimer();     // shell/options.cpp
  void info_clockTimer();  // shell/info.cpp

  // ---- operations --------------------------------------------------------
  void WalpaperAct(bool toTitle);                   // shell/title.cpp
  void i_zaidima();                                 // world/room_start.cpp
  void MAPAS(bool showHero);                        // world/map_view.cpp
  void taskas(int32_t x, int32_t y, TColor16 colour);
  void random_ka(bool toGame);                      // world/room_generator.cpp
  bool ar_jau_yra_kas(int32_t x, int32_t y);
  void i_kurima();                                  // rooms/editor.cpp
  void tikrink(int32_t x, int32_t y);
  void kurti_nauja_kambari(const std::string& name);  // rooms/room_file.cpp
  void redaguoti(const std::string& name);

  // The cell a pixel position lies in.
  TCell& CellAt(int32_t x, int32_t y) { return cells[x / kBlock + 1][y / kBlock + 1]; }
};

inline TMain Main;

// cos(2 pi (i mod 256) / 256) from a table of 256 values; only the lowest 8
// bits of i are used, so -1 gives the same as 255.
double turnCos(int32_t i);
