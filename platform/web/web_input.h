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
#include <vector>

#include "platform/event_queue.h"
#include "platform/pad_keys.h"
#include "platform/platform.h"

class TWebInput {
 public:
  // Listens to the page's events.
  void Start();

  // The gamepads are looked at whenever the events so far are taken.
  bool PollEvent(TEvent& event) {
    if (events_.empty()) SamplePads();
    return PopEvent(events_, event);
  }
  bool IsActive() const { return active_; }
  bool KeyHeld(uint16_t key) const;
  // A gamepad the browser maps in its standard layout stands for keys, as a
  // gamepad SDL knows does in the native game (platform/pad_keys.h); the
  // first other gamepad plugged in is the joystick.
  TJoystickState Joystick() const;

  // Called from the browser's event handlers.
  // `typesText`: the browser types the key's character into the text field.
  void KeyDown(const std::string& code, const std::string& key, bool alt, bool repeat, bool typesText);
  void KeyUp(const std::string& code, const std::string& key);
  void Typed(const std::string& utf8);
  void Mouse(TEvent::Kind kind, int32_t x, int32_t y);
  void Focus(bool active);

 private:
  // Gives the keys the standard gamepads pressed since they were last looked at.
  void SamplePads();

  TEventQueue events_;
  std::vector<TPadState> pads_;  // the standard gamepads as last looked at, by the browser's index
  std::set<uint16_t> held_;
  bool active_ = true;
  bool keyTypes_ = false;  // the last key press waits for the letter it typed
};
