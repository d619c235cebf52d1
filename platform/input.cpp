// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/input.h"

#include "platform/platform.h"

// Space sits in the slots of buttons 1, 3 and 9, so holding it turns all three states on.
TInputDevice::TInputDevice() {
  Bind(isUp, {vk::Up, 0, 0});
  Bind(isDown, {vk::Down, 0, 0});
  Bind(isLeft, {vk::Left, 0, 0});
  Bind(isRight, {vk::Right, 0, 0});
  Bind(isButton1, {vk::Letter('Z'), vk::Space, 0});
  Bind(isButton2, {vk::Letter('X'), vk::Tab, 0});
  Bind(isButton3, {vk::Return, vk::Space, 0});
  Bind(isButton5, {vk::Letter('A'), 0, 0});
  Bind(isButton6, {vk::Letter('D'), 0, 0});
  Bind(isButton7, {vk::Letter('W'), 0, 0});
  Bind(isButton8, {vk::Letter('S'), 0, 0});
  Bind(isButton9, {vk::Space, 0, 0});
  Bind(isButton32, {vk::Escape, 0, 0});
}

void TInputDevice::Pressed(uint16_t key) {
  // Codes of 256 and up are dropped, as is any press made while Platform is null.
  if (key >= pressed_.size() || !Platform) return;
  // A fresh press ends a taken press, so the key counts again.
  taken_[key] = false;
  pressed_[key] = true;
  pressedAt_[key] = Platform->Milliseconds();
}

void TInputDevice::TakePress(uint16_t key) {
  if (key >= taken_.size()) return;
  taken_[key] = true;
  pressed_[key] = false;
}

void TInputDevice::Update() {
  // The steps run in this order: taken keys that are up are released, the states are set from held
  // or tapped keys, pressed_ is cleared so that a tap counts at one refresh only, and the joystick
  // comes last and only turns states on.
  if (!Platform || !Platform->IsActive()) return;
  const uint32_t now = Platform->Milliseconds();
  for (uint16_t key = 0; key < taken_.size(); ++key)
    if (taken_[key] && !Platform->KeyHeld(key)) taken_[key] = false;
  auto tapped = [&](uint16_t key) {
    // With the press at 1000 ms, a refresh at 1080 still sees the tap (80 <= kPressLife), while
    // one at 1081 has forgotten it.
    return key < pressed_.size() && pressed_[key] && now - pressedAt_[key] <= kPressLife;
  };
  for (int s = 0; s < isStateCount; ++s) {
    bool on = false;
    for (uint16_t key : keys_[s])
      if (key != 0 && key < taken_.size() && !taken_[key] && (Platform->KeyHeld(key) || tapped(key))) on = true;
    on_[s] = on;
  }
  pressed_.fill(false);
  // The joystick sets the same states outside a dead zone of half of each
  // axis's half-range; only the sign counts.
  const TJoystickState joy = Platform->Joystick();
  if (!joy.present) return;
  constexpr int32_t kDeadZone = 500;
  if (joy.x < -kDeadZone) on_[isLeft] = true;
  if (joy.x > kDeadZone) on_[isRight] = true;
  if (joy.y < -kDeadZone) on_[isUp] = true;
  if (joy.y > kDeadZone) on_[isDown] = true;
  for (int b = 0; b < 32; ++b)
    if (joy.buttons & (1u << b)) on_[isButton1 + b] = true;
}
