// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keyboard, typed text, mouse, focus and gamepad from the browser. Keys are
// known by KeyboardEvent.code (their place) and the character they type, and
// get the same codes as in the native build; typed letters, Lithuanian ones
// too, come from a hidden text field on the page, since a letter typed
// through an input method or pasted sends no key press.
#include <cstdint>
#include <set>
#include <string>

#include "platform/event_queue.h"
#include "platform/platform.h"

class TWebInput {
 public:
  // Listens to the page's events.
  void Start();

  bool PollEvent(TEvent& event) { return PopEvent(events_, event); }
  bool IsActive() const { return active_; }
  bool KeyHeld(uint16_t key) const { return held_.count(key) != 0; }
  TJoystickState Joystick() const;

  // Called from the browser's event handlers.
  // `typesText`: the browser types the key's character into the text field.
  void KeyDown(const std::string& code, const std::string& key, bool alt, bool repeat, bool typesText);
  void KeyUp(const std::string& code, const std::string& key);
  void Typed(const std::string& utf8);
  void Mouse(TEvent::Kind kind, int32_t x, int32_t y);
  void Focus(bool active);

 private:
  TEventQueue events_;
  std::set<uint16_t> held_;
  bool active_ = true;
  bool keyTypes_ = false;  // the last key press waits for the letter it typed
};
