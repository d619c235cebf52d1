#pragma once
// Keyboard, mouse and joystick: SDL's events turned into the game's events,
// held keys read through the same key codes, and joystick 0 (opened when it
// is plugged in, let go when it is pulled out).
#include <cstdint>

#include "platform/platform.h"

union SDL_Event;
struct _SDL_Joystick;
typedef struct _SDL_Joystick SDL_Joystick;

class TSdlInput {
 public:
  TSdlInput() = default;
  TSdlInput(const TSdlInput&) = delete;
  TSdlInput& operator=(const TSdlInput&) = delete;
  ~TSdlInput();

  // Opens joystick 0 if one is plugged in, and starts text input so that
  // dialogs get the typed letters, Lithuanian ones included.
  void Start();

  // The game's event for an SDL event: keys, typed text, mouse. Joystick
  // plugging is handled here and gives no event. False when the SDL event
  // means nothing to the game.
  bool Translate(const SDL_Event& sdl, TEvent& event);

  bool KeyHeld(uint16_t key) const;
  TJoystickState Joystick() const;

 private:
  void OpenJoystick(int deviceIndex);
  void CloseJoystick();

  SDL_Joystick* joystick_ = nullptr;
  int32_t joystickId_ = -1;
};
