// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/web_input.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cmath>

#include "platform/codepage.h"
#include "platform/display.h"
#include "platform/keymap.h"

namespace {

// The character a key types (KeyboardEvent.key when it is one character).
char32_t CharacterOf(const std::string& key) {
  const std::u32string c = DecodeUtf8(key);
  return c.size() == 1 ? c[0] : 0;
}

uint16_t KeyOf(const std::string& code, const std::string& key) {
  return VirtualKeyOf(UsageOfKeyName(code), CharacterOf(key));
}

// Keys whose browser action would disturb the game (scrolling, leaving the
// page's focus, going back) are kept from the browser; keys typing a
// character reach the hidden text field, and the browser's own keys
// (F5, F11, F12) keep working.
bool KeptFromBrowser(const EmscriptenKeyboardEvent& e) {
  const std::string code = e.code;
  if (code == "F5" || code == "F11" || code == "F12") return false;
  return CharacterOf(e.key) == 0 || e.ctrlKey || e.metaKey;
}

TWebInput* input = nullptr;

EM_BOOL OnKeyDown(int, const EmscriptenKeyboardEvent* e, void*) {
  const bool kept = KeptFromBrowser(*e);
  // A character key the browser is left to types into the text field.
  input->KeyDown(e->code, e->key, e->altKey, e->repeat, !kept && CharacterOf(e->key) != 0);
  return kept;
}

EM_BOOL OnKeyUp(int, const EmscriptenKeyboardEvent* e, void*) {
  input->KeyUp(e->code, e->key);
  return KeptFromBrowser(*e);
}

// Mouse positions in the picture's own 800x600 pixels, however large the
// canvas is shown.
EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void*) {
  double shownWidth = 0, shownHeight = 0;

  if (emscripten_get_element_css_size("#canvas", &shownWidth, &shownHeight) != EMSCRIPTEN_RESULT_SUCCESS ||
      shownWidth <= 0 || shownHeight <= 0)
    return EM_FALSE;
  const int32_t x = int32_t(std::floor(double(e->targetX) * TDisplay::kWidth / shownWidth));
  const int32_t y = int32_t(std::floor(double(e->targetY) * TDisplay::kHeight / shownHeight));
  input->Mouse(type == EMSCRIPTEN_EVENT_MOUSEDOWN ? TEvent::MouseDown : TEvent::MouseMove, x, y);
  return EM_FALSE;
}

EM_BOOL OnFocus(int type, const EmscriptenFocusEvent*, void*) {
  input->Focus(type == EMSCRIPTEN_EVENT_FOCUS);
  return EM_FALSE;
}

int32_t ScaledAxis(double value) {
  const int32_t scaled = int32_t(value * 1000.0);
  return scaled < -1000 ? -1000 : scaled > 1000 ? 1000 : scaled;
}

}  // namespace

// Letters typed into the hidden text field, handed on as they arrive.
extern "C" EMSCRIPTEN_KEEPALIVE void pelnorat_typed(const char* utf8) {
  if (input && utf8) input->Typed(utf8);
}

EM_JS(void, web_listen_to_text, (), { Module.pelnorat.listenToText(); });

void TWebInput::Start() {
  input = this;
  const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
  emscripten_set_keydown_callback(window, nullptr, EM_FALSE, OnKeyDown);
  emscripten_set_keyup_callback(window, nullptr, EM_FALSE, OnKeyUp);
  emscripten_set_mousedown_callback("#canvas", nullptr, EM_FALSE, OnMouse);
  emscripten_set_mousemove_callback("#canvas", nullptr, EM_FALSE, OnMouse);
  emscripten_set_focus_callback(window, nullptr, EM_FALSE, OnFocus);
  emscripten_set_blur_callback(window, nullptr, EM_FALSE, OnFocus);
  web_listen_to_text();
}

void TWebInput::KeyDown(const std::string& code, const std::string& key, bool alt, bool repeat, bool typesText) {
  const uint16_t vkey = KeyOf(code, key);
  keyTypes_ = false;
  if (vkey == 0) return;
  held_.insert(vkey);
  events_.push_back(KeyDownEvent(vkey, alt, repeat));
  keyTypes_ = typesText;
}

void TWebInput::KeyUp(const std::string& code, const std::string& key) {
  // The key is let go whatever it typed when it went down (Shift may have
  // changed in between): its place decides.
  const uint16_t vkey = KeyOf(code, key);
  held_.erase(vkey);
  held_.erase(VirtualKeyOf(UsageOfKeyName(code), 0));
}

// The field's input event comes right after the key's keydown, in the same
// turn of the browser: the letter goes with the key press that typed it.
void TWebInput::Typed(const std::string& utf8) { QueueTyped(events_, utf8, keyTypes_); }

void TWebInput::Mouse(TEvent::Kind kind, int32_t x, int32_t y) {
  events_.push_back(MouseEvent(kind, x, y));
}

void TWebInput::Focus(bool active) {
  // A page that loses the focus never hears its keys come up.
  if (!active) held_.clear();
  if (active == active_) return;
  active_ = active;
  TEvent event;
  event.kind = active ? TEvent::Activate : TEvent::Deactivate;
  events_.push_back(event);
}

TJoystickState TWebInput::Joystick() const {
  TJoystickState joy;
  if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return joy;
  const int count = emscripten_get_num_gamepads();
  for (int pad = 0; pad < count; ++pad) {
    EmscriptenGamepadEvent state;
    if (emscripten_get_gamepad_status(pad, &state) != EMSCRIPTEN_RESULT_SUCCESS || !state.connected) continue;
    // The first gamepad plugged in is the joystick.
    joy.present = true;
    if (state.numAxes > 0) joy.x = ScaledAxis(state.axis[0]);
    if (state.numAxes > 1) joy.y = ScaledAxis(state.axis[1]);
    if (state.numAxes > 2) joy.z = ScaledAxis(state.axis[2]);
    for (int b = 0; b < state.numButtons && b < 32; ++b)
      if (state.digitalButton[b]) joy.buttons |= 1u << b;
    break;
  }
  return joy;
}
