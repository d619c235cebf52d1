// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Input states: up, down, left, right and buttons 1..32, each on while any of
// its (up to six) keys is held or the joystick sets it. The states are
// refreshed only when a poller calls Update, and only while the program is
// the active application; between refreshes they keep their values.
//
// A key that went down since the last refresh counts as held at the next one
// even when it is already up again, so a tap shorter than a tick is never
// lost; it counts once, since the refresh after that sees it up. A press older
// than two ticks (made while no poller ran: on another screen, in a pause)
// is forgotten, as a key let go before the refresh always was.
#include <array>
#include <cstdint>

enum TInputState : uint8_t {
  isUp, isDown, isLeft, isRight,
  isButton1, isButton2, isButton3, isButton4, isButton5, isButton6, isButton7, isButton8,
  isButton9, isButton10, isButton11, isButton12, isButton13, isButton14, isButton15,
  isButton16, isButton17, isButton18, isButton19, isButton20, isButton21, isButton22,
  isButton23, isButton24, isButton25, isButton26, isButton27, isButton28, isButton29,
  isButton30, isButton31, isButton32,
  isStateCount
};

class TInputDevice {
 public:
  static constexpr int kSlots = 6;
  TInputDevice();  // the game's key bindings

  // Binds up to six keys (virtual key codes, 0 = empty slot) to a state.
  void Bind(TInputState state, std::array<uint16_t, kSlots> keys) { keys_[state] = keys; }
  const std::array<uint16_t, kSlots>& Keys(TInputState state) const { return keys_[state]; }
  void Update();
  // A fresh key press (not a key's automatic repeat), as it reaches the form.
  void Pressed(uint16_t key);
  bool Held(TInputState state) const { return on_[state]; }
  // A press a key handler took for itself (the Esc that ends a try): the key
  // counts as up at every refresh until it has been let go, so the screen
  // that comes next does not take the same press as its own. A fresh press
  // of it counts again.
  void TakePress(uint16_t key);
  // For tests and scripted runs: sets a state as a refresh would.
  void Set(TInputState state, bool on) { on_[state] = on; }

 private:
  std::array<std::array<uint16_t, kSlots>, isStateCount> keys_{};
  std::array<bool, isStateCount> on_{};
  // Keys pressed since the last refresh, by virtual key code, and when.
  static constexpr uint32_t kPressLife = 80;  // ms: two ticks
  std::array<bool, 256> pressed_{};
  std::array<uint32_t, 256> pressedAt_{};
  std::array<bool, 256> taken_{};  // keys held since a handler took their press
};
