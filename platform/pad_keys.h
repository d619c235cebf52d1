// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A gamepad stands for keys: its buttons and its left stick are the keys of
// the same commands, pressed and held, so that every screen and every box
// answers it as it answers the keyboard. One mapping for every back end: the
// SDL back end names its buttons by SDL's gamepad layout, the browser's by
// the Gamepad API's standard mapping, both turned into TPadButton.
#include <cstdint>
#include <vector>

// The buttons of a gamepad laid out like the common ones, numbered as the
// Gamepad API's standard mapping numbers them.
enum class TPadButton : uint8_t {
  South, East, West, North,  // A, B, X, Y on many pads
  LeftShoulder, RightShoulder, LeftTrigger, RightTrigger,
  Back, Start, LeftStick, RightStick,  // the sticks pressed in
  Up, Down, Left, Right,               // the direction pad
  Guide,
  Count
};

// A gamepad at one moment.
struct TPadState {
  uint32_t buttons = 0;            // bit b: button b (a TPadButton) is down
  int32_t stickX = 0, stickY = 0;  // the left stick, -32768..32767, right and down positive

  bool Down(TPadButton b) const { return (buttons >> unsigned(b)) & 1u; }
  void Press(TPadButton b) { buttons |= 1u << unsigned(b); }
};

// A gamepad the browser lays out in its standard mapping: its buttons by
// number (down or not), its axes from -1 to 1 (the left stick first, x then y).
TPadState StandardPadState(const int* buttonsDown, int buttons, const double* axes, int axisCount);

// The key a press of the button gives, or 0 for a button standing for none.
uint16_t PadButtonKey(TPadButton button);

// -1, 0 or 1: where a stick axis points past the dead zone (half of each
// half of the axis).
int8_t StickDirection(int32_t value);
// The direction key of a stick pointing that way along an axis, or 0.
uint16_t StickKey(bool vertical, int8_t direction);

// Whether the pad holds the key down: a button standing for it (the left
// shoulder also holds Shift) or the stick pointing its way.
bool PadHoldsKey(const TPadState& pad, uint16_t key);

// The keys pressed by the pad's change from `before` to `now`: a button
// newly down gives its key, the stick pushed into a new direction its
// direction key (so a quick flick is a tap). In the order of the buttons,
// the stick's horizontal then vertical direction after them.
std::vector<uint16_t> PadPresses(const TPadState& before, const TPadState& now);
