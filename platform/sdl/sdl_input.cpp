#include "platform/sdl/sdl_input.h"

#include <SDL.h>

#include "platform/keymap.h"

namespace {

// The character a key types without modifiers: SDL names a key that types
// one by the character itself, any other key by its place with a high bit.
char32_t CharacterOf(SDL_Keycode code) {
  return (code & SDLK_SCANCODE_MASK) ? 0 : char32_t(code);
}

// SDL's scancodes are the USB HID keyboard usage numbers.
uint16_t KeyOf(SDL_Scancode scancode, SDL_Keycode code) {
  return VirtualKeyOf(uint32_t(scancode), CharacterOf(code));
}

int32_t ScaledAxis(Sint16 value) {
  const int32_t scaled = int32_t(value) * 1000 / 32767;
  return scaled < -1000 ? -1000 : scaled;
}

}  // namespace

TSdlInput::~TSdlInput() { CloseJoystick(); }

void TSdlInput::Start() {
  if (SDL_WasInit(SDL_INIT_JOYSTICK) && SDL_NumJoysticks() > 0) OpenJoystick(0);
  SDL_StartTextInput();
}

void TSdlInput::OpenJoystick(int deviceIndex) {
  CloseJoystick();
  joystick_ = SDL_JoystickOpen(deviceIndex);
  joystickId_ = joystick_ ? SDL_JoystickInstanceID(joystick_) : -1;
}

void TSdlInput::CloseJoystick() {
  if (joystick_) SDL_JoystickClose(joystick_);
  joystick_ = nullptr;
  joystickId_ = -1;
}

bool TSdlInput::Translate(const SDL_Event& sdl, TEvent& event) {
  event = TEvent{};
  switch (sdl.type) {
    case SDL_KEYDOWN:
      event.kind = TEvent::KeyDown;
      event.key = KeyOf(sdl.key.keysym.scancode, sdl.key.keysym.sym);
      event.alt = (sdl.key.keysym.mod & KMOD_ALT) != 0;
      event.repeat = sdl.key.repeat != 0;
      return event.key != 0;
    case SDL_TEXTINPUT:
      event.kind = TEvent::Text;
      event.text = sdl.text.text;
      return !event.text.empty();
    case SDL_MOUSEMOTION:
      event.kind = TEvent::MouseMove;
      event.x = sdl.motion.x;
      event.y = sdl.motion.y;
      return true;
    case SDL_MOUSEBUTTONDOWN:
      // Any button counts.
      event.kind = TEvent::MouseDown;
      event.x = sdl.button.x;
      event.y = sdl.button.y;
      return true;
    case SDL_JOYDEVICEADDED:
      if (!joystick_) OpenJoystick(sdl.jdevice.which);
      return false;
    case SDL_JOYDEVICEREMOVED:
      if (joystick_ && sdl.jdevice.which == joystickId_) {
        CloseJoystick();
        // Another joystick still plugged in takes its place.
        if (SDL_NumJoysticks() > 0) OpenJoystick(0);
      }
      return false;
    default:
      return false;
  }
}

bool TSdlInput::KeyHeld(uint16_t key) const {
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  for (int scancode = 0; scancode < count; ++scancode)
    if (state[scancode] &&
        KeyOf(SDL_Scancode(scancode), SDL_GetKeyFromScancode(SDL_Scancode(scancode))) == key)
      return true;
  return false;
}

TJoystickState TSdlInput::Joystick() const {
  TJoystickState joy;
  if (!joystick_) return joy;
  joy.present = true;
  const int axes = SDL_JoystickNumAxes(joystick_);
  if (axes > 0) joy.x = ScaledAxis(SDL_JoystickGetAxis(joystick_, 0));
  if (axes > 1) joy.y = ScaledAxis(SDL_JoystickGetAxis(joystick_, 1));
  if (axes > 2) joy.z = ScaledAxis(SDL_JoystickGetAxis(joystick_, 2));
  const int buttons = SDL_JoystickNumButtons(joystick_);
  for (int b = 0; b < buttons && b < 32; ++b)
    if (SDL_JoystickGetButton(joystick_, b)) joy.buttons |= 1u << b;
  return joy;
}
