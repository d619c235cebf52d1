// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keyboard, mouse, gamepads and joystick: SDL's events turned into the
// game's events, held keys read through the same key codes.
//
// A gamepad SDL knows (its built-in mappings, and the player's own given in
// SDL_GAMECONTROLLERCONFIG) stands in for keys: its buttons and directions
// are the keys of the same commands, pressed and held, so that every screen
// and every box answers it as it answers the keyboard. Every gamepad plugged
// in steers, and they may come and go while the game runs. A joystick SDL
// does not know as a gamepad is read as before: the first one plugged in
// sets the input states through its axes and numbered buttons.
#include <cstdint>
#include <vector>

#include "platform/platform.h"

union SDL_Event;
struct _SDL_Joystick;
typedef struct _SDL_Joystick SDL_Joystick;
struct _SDL_GameController;
typedef struct _SDL_GameController SDL_GameController;

class TSdlInput {
 public:
  TSdlInput() = default;
  TSdlInput(const TSdlInput&) = delete;
  TSdlInput& operator=(const TSdlInput&) = delete;
  ~TSdlInput();

  // Opens the gamepads and the first other joystick plugged in, and starts
  // text input so that dialogs get the typed letters, Lithuanian ones included.
  void Start();

  // The game's event for an SDL event: keys, typed text, mouse, a gamepad's
  // button or a stick pushed into a direction. Plugging is handled here and
  // gives no event. False when the SDL event means nothing to the game. The
  // text a key press typed (the SDL event right after it) comes with the press.
  bool Translate(const SDL_Event& sdl, TEvent& event);

  bool KeyHeld(uint16_t key) const;
  TJoystickState Joystick() const;

 private:
  struct TPad {
    SDL_GameController* controller;
    int32_t id;
    int8_t stickX, stickY;  // -1, 0 or 1: the left stick's direction past the dead zone
  };

  void OpenJoystick(int deviceIndex);
  void CloseJoystick();
  void OpenPad(int deviceIndex);
  void ClosePad(int32_t id);
  bool PadEvent(const SDL_Event& sdl, TEvent& event);

  SDL_Joystick* joystick_ = nullptr;
  int32_t joystickId_ = -1;
  std::vector<TPad> pads_;
};
