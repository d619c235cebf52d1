// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/sdl_input.h"

#include <SDL.h>

#include "platform/event_queue.h"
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

// The key each gamepad button stands for.
struct TPadKey {
  SDL_GameControllerButton button;
  uint16_t key;
};
constexpr TPadKey kPadKeys[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, vk::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, vk::Down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, vk::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, vk::Right},
    // South: the weapon, the editor's tool, a box's focused button.
    {SDL_CONTROLLER_BUTTON_A, vk::Space},
    // West and the shoulders: the next weapon, tool or page. The left
    // shoulder also holds Shift while it is down: Shift+Enter, the editor's
    // tool before.
    {SDL_CONTROLLER_BUTTON_X, vk::Return},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, vk::Return},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, vk::Shift},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, vk::Return},
    // North: give up this life and start the room again.
    {SDL_CONTROLLER_BUTTON_Y, vk::Back},
    {SDL_CONTROLLER_BUTTON_START, vk::Letter('P')},
    // East and Back: Esc, back out of a screen or a box.
    {SDL_CONTROLLER_BUTTON_B, vk::Escape},
    {SDL_CONTROLLER_BUTTON_BACK, vk::Escape},
    // The right stick pressed: R, the best games from the title.
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, vk::Letter('R')},
};

uint16_t PadKey(int button) {
  for (const TPadKey& k : kPadKeys)
    if (k.button == button) return k.key;
  return 0;
}

// The left stick counts as a direction key outside the same dead zone as a
// joystick's axes: half of each axis's half-range.
constexpr Sint16 kStickDeadZone = 16384;

int8_t StickDirection(Sint16 value) {
  return value < -kStickDeadZone ? -1 : value > kStickDeadZone ? 1 : 0;
}

uint16_t StickKey(bool vertical, int8_t direction) {
  if (direction == 0) return 0;
  if (vertical) return direction < 0 ? vk::Up : vk::Down;
  return direction < 0 ? vk::Left : vk::Right;
}

bool StickHeld(SDL_GameController* pad, uint16_t key) {
  const int8_t x = StickDirection(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX));
  const int8_t y = StickDirection(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY));
  return key != 0 && (StickKey(false, x) == key || StickKey(true, y) == key);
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
  for (const TPad& pad : pads_) {
    for (const TPadKey& k : kPadKeys)
      if (k.key == key && SDL_GameControllerGetButton(pad.controller, k.button)) return true;
    if (StickHeld(pad.controller, key)) return true;
  }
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
