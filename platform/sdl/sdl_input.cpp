// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/sdl_input.h"

#include <SDL.h>

#include "platform/event_queue.h"
#include "platform/keymap.h"
#include "platform/pad_keys.h"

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

// SDL's gamepad buttons as the shared mapping names them (platform/pad_keys.h).
TPadButton PadButtonOf(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return TPadButton::South;
    case SDL_CONTROLLER_BUTTON_B: return TPadButton::East;
    case SDL_CONTROLLER_BUTTON_X: return TPadButton::West;
    case SDL_CONTROLLER_BUTTON_Y: return TPadButton::North;
    case SDL_CONTROLLER_BUTTON_BACK: return TPadButton::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE: return TPadButton::Guide;
    case SDL_CONTROLLER_BUTTON_START: return TPadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return TPadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return TPadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return TPadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return TPadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return TPadButton::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return TPadButton::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return TPadButton::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return TPadButton::Right;
    default: return TPadButton::Count;
  }
}

uint16_t PadKey(int button) {
  const TPadButton b = PadButtonOf(button);
  return b == TPadButton::Count ? 0 : PadButtonKey(b);
}

// A gamepad's buttons and left stick as they are now.
TPadState PadStateOf(SDL_GameController* pad) {
  TPadState state;
  for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
    if (const TPadButton button = PadButtonOf(b);
        button != TPadButton::Count && SDL_GameControllerGetButton(pad, SDL_GameControllerButton(b)))
      state.Press(button);
  state.stickX = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
  state.stickY = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
  return state;
}

bool IsPad(int deviceIndex) {
  return SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_IsGameController(deviceIndex);
}

// The first joystick plugged in that is not a gamepad, or -1.
int FirstPlainJoystick() {
  if (!SDL_WasInit(SDL_INIT_JOYSTICK)) return -1;
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (!IsPad(i)) return i;
  return -1;
}

}  // namespace

TSdlInput::~TSdlInput() {
  CloseJoystick();
  while (!pads_.empty()) ClosePad(pads_.back().id);
}

void TSdlInput::Start() {
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER))
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (IsPad(i)) OpenPad(i);
  if (const int plain = FirstPlainJoystick(); plain >= 0) OpenJoystick(plain);
  SDL_StartTextInput();
}

void TSdlInput::OpenPad(int deviceIndex) {
  const int32_t id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  for (const TPad& pad : pads_)
    if (pad.id == id) return;  // told at start-up and again by its plugging event
  if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex))
    pads_.push_back({controller, id, 0, 0});
}

void TSdlInput::ClosePad(int32_t id) {
  for (auto pad = pads_.begin(); pad != pads_.end(); ++pad)
    if (pad->id == id) {
      SDL_GameControllerClose(pad->controller);
      pads_.erase(pad);
      return;
    }
}

// A button gives the key it stands for; the stick gives a direction key
// when it is pushed into a new direction, so a quick flick is a tap.
bool TSdlInput::PadEvent(const SDL_Event& sdl, TEvent& event) {
  event.kind = TEvent::KeyDown;
  if (sdl.type == SDL_CONTROLLERBUTTONDOWN) {
    event.key = PadKey(sdl.cbutton.button);
    return event.key != 0;
  }
  const bool vertical = sdl.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY;
  if (!vertical && sdl.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX) return false;
  for (TPad& pad : pads_) {
    if (pad.id != sdl.caxis.which) continue;
    int8_t& was = vertical ? pad.stickY : pad.stickX;
    const int8_t now = StickDirection(sdl.caxis.value);
    if (now == was) return false;
    was = now;
    event.key = StickKey(vertical, now);
    return event.key != 0;
  }
  return false;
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
      event = KeyDownEvent(KeyOf(sdl.key.keysym.scancode, sdl.key.keysym.sym),
                           (sdl.key.keysym.mod & KMOD_ALT) != 0, sdl.key.repeat != 0);
      if (event.key == 0) return false;
      // The text the key typed follows its press: it goes with the press.
      if (SDL_Event next; SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
                          next.type == SDL_TEXTINPUT &&
                          SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT) == 1)
        event.text = next.text.text;
      return true;
    case SDL_TEXTINPUT:
      event.kind = TEvent::Text;
      event.text = sdl.text.text;
      return !event.text.empty();
    case SDL_MOUSEMOTION:
      event = MouseEvent(TEvent::MouseMove, sdl.motion.x, sdl.motion.y);
      return true;
    case SDL_MOUSEBUTTONDOWN:
      // Any button counts; the right one is told apart for who wants it.
      event = MouseEvent(TEvent::MouseDown, sdl.button.x, sdl.button.y);
      event.rightButton = sdl.button.button == SDL_BUTTON_RIGHT;
      return true;
    case SDL_JOYDEVICEADDED:
      if (!joystick_ && !IsPad(sdl.jdevice.which)) OpenJoystick(sdl.jdevice.which);
      return false;
    case SDL_JOYDEVICEREMOVED:
      if (joystick_ && sdl.jdevice.which == joystickId_) {
        CloseJoystick();
        // Another joystick still plugged in takes its place.
        if (const int plain = FirstPlainJoystick(); plain >= 0) OpenJoystick(plain);
      }
      return false;
    case SDL_CONTROLLERDEVICEADDED:
      OpenPad(sdl.cdevice.which);
      return false;
    case SDL_CONTROLLERDEVICEREMOVED:
      ClosePad(sdl.cdevice.which);
      return false;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERAXISMOTION:
      return PadEvent(sdl, event);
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
  for (const TPad& pad : pads_)
    if (PadHoldsKey(PadStateOf(pad.controller), key)) return true;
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
