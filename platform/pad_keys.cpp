// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pad_keys.h"

#include "platform/platform.h"

namespace {

// The keys each button stands for; a button's first key is the one its press
// gives, every key of it is held while it is down.
struct TPadKey {
  TPadButton button;
  uint16_t key;
};
constexpr TPadKey kPadKeys[] = {
    {TPadButton::Up, vk::Up},
    {TPadButton::Down, vk::Down},
    {TPadButton::Left, vk::Left},
    {TPadButton::Right, vk::Right},
    // South: the weapon, the editor's tool, a box's focused button.
    {TPadButton::South, vk::Space},
    // West and the shoulders: the next weapon, tool or page. The left
    // shoulder also holds Shift while it is down: Shift+Enter, the editor's
    // tool before.
    {TPadButton::West, vk::Return},
    {TPadButton::LeftShoulder, vk::Return},
    {TPadButton::LeftShoulder, vk::Shift},
    {TPadButton::RightShoulder, vk::Return},
    // North: give up this life and start the room again.
    {TPadButton::North, vk::Back},
    {TPadButton::Start, vk::Letter('P')},
    // East and Back: Esc, back out of a screen or a box.
    {TPadButton::East, vk::Escape},
    {TPadButton::Back, vk::Escape},
    // The right stick pressed: R, the best games from the title.
    {TPadButton::RightStick, vk::Letter('R')},
};

constexpr int32_t kStickDeadZone = 16384;

}  // namespace

uint16_t PadButtonKey(TPadButton button) {
  for (const TPadKey& k : kPadKeys)
    if (k.button == button) return k.key;
  return 0;
}

int8_t StickDirection(int32_t value) {
  return value < -kStickDeadZone ? -1 : value > kStickDeadZone ? 1 : 0;
}

uint16_t StickKey(bool vertical, int8_t direction) {
  if (direction == 0) return 0;
  if (vertical) return direction < 0 ? vk::Up : vk::Down;
  return direction < 0 ? vk::Left : vk::Right;
}

bool PadHoldsKey(const TPadState& pad, uint16_t key) {
  if (key == 0) return false;
  for (const TPadKey& k : kPadKeys)
    if (k.key == key && pad.Down(k.button)) return true;
  return StickKey(false, StickDirection(pad.stickX)) == key || StickKey(true, StickDirection(pad.stickY)) == key;
}

std::vector<uint16_t> PadPresses(const TPadState& before, const TPadState& now) {
  std::vector<uint16_t> keys;
  for (unsigned b = 0; b < unsigned(TPadButton::Count); ++b) {
    const TPadButton button = TPadButton(b);
    if (now.Down(button) && !before.Down(button))
      if (const uint16_t key = PadButtonKey(button)) keys.push_back(key);
  }
  const int8_t x = StickDirection(now.stickX), y = StickDirection(now.stickY);
  if (x != StickDirection(before.stickX) && x != 0) keys.push_back(StickKey(false, x));
  if (y != StickDirection(before.stickY) && y != 0) keys.push_back(StickKey(true, y));
  return keys;
}

TPadState StandardPadState(const int* buttonsDown, int buttons, const double* axes, int axisCount) {
  TPadState state;
  for (int b = 0; b < buttons && b < int(TPadButton::Count); ++b)
    if (buttonsDown[b]) state.Press(TPadButton(b));
  auto axis = [&](int i) {
    const double v = i < axisCount ? axes[i] : 0.0;
    // NaN and values beyond the ends count as the ends or the middle.
    return !(v == v) ? 0 : v <= -1.0 ? -32768 : v >= 1.0 ? 32767 : int32_t(v * 32767.0);
  };
  state.stickX = axis(0);
  state.stickY = axis(1);
  return state;
}
