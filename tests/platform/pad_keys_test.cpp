// SPDX-License-Identifier: GPL-3.0-or-later
// The one gamepad mapping both back ends use: a pad's state to the keys it
// presses and holds, and the browser's standard mapping to that state.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/pad_keys.h"
#include "platform/platform.h"

namespace {
// The browser's standard mapping, button by button: what a press gives.
struct TButtonCase {
  int standardIndex;
  uint16_t key;
};
const TButtonCase kButtons[] = {
    {0, vk::Space},  {1, vk::Escape}, {2, vk::Return}, {3, vk::Back},           {4, vk::Return},
    {5, vk::Return}, {6, 0},          {7, 0},          {8, vk::Escape},         {9, vk::Letter('P')},
    {10, 0},         {11, vk::Letter('R')},            {12, vk::Up},            {13, vk::Down},
    {14, vk::Left},  {15, vk::Right}, {16, 0},
};

TPadState Standard(std::vector<int> buttons, std::vector<double> axes = {}) {
  return StandardPadState(buttons.data(), int(buttons.size()), axes.data(), int(axes.size()));
}

std::vector<int> OnlyButton(int index) {
  std::vector<int> buttons(17, 0);
  buttons[size_t(index)] = 1;
  return buttons;
}
}  // namespace

TEST(PadKeys, EachStandardButtonPressesAndHoldsTheKeyOfItsCommand) {
  const TPadState idle = Standard(std::vector<int>(17, 0), {0, 0, 0, 0});
  for (const TButtonCase& c : kButtons) {
    const TPadState pressed = Standard(OnlyButton(c.standardIndex), {0, 0, 0, 0});
    const std::vector<uint16_t> keys = PadPresses(idle, pressed);
    EXPECT_EQ(keys, c.key ? std::vector<uint16_t>{c.key} : std::vector<uint16_t>{}) << "button " << c.standardIndex;
    if (c.key) {
      EXPECT_TRUE(PadHoldsKey(pressed, c.key)) << "button " << c.standardIndex;
      EXPECT_FALSE(PadHoldsKey(idle, c.key)) << "button " << c.standardIndex;
    }
    // Held down, it presses nothing more; let go, nothing either.
    EXPECT_TRUE(PadPresses(pressed, pressed).empty()) << "button " << c.standardIndex;
    EXPECT_TRUE(PadPresses(pressed, idle).empty()) << "button " << c.standardIndex;
  }
}

TEST(PadKeys, TheLeftShoulderAlsoHoldsShift) {
  const TPadState left = Standard(OnlyButton(4));
  EXPECT_TRUE(PadHoldsKey(left, vk::Shift));
  EXPECT_TRUE(PadHoldsKey(left, vk::Return));
  EXPECT_FALSE(PadHoldsKey(Standard(OnlyButton(5)), vk::Shift));
  EXPECT_FALSE(PadHoldsKey(left, 0));
}

TEST(PadKeys, TheStickIsADirectionKeyPastHalfItsReach) {
  struct TCase {
    double x, y;
    std::vector<uint16_t> pressed;
  };
  const TCase cases[] = {
      {0.0, 0.0, {}},
      {0.49, -0.49, {}},
      {0.51, 0.0, {vk::Right}},
      {-0.51, 0.0, {vk::Left}},
      {0.0, -1.0, {vk::Up}},
      {0.0, 1.0, {vk::Down}},
      {-0.9, 0.9, {vk::Left, vk::Down}},
      {2.0, -5.0, {vk::Right, vk::Up}},
      {std::nan(""), 0.0, {}},
  };
  const TPadState idle;
  for (const TCase& c : cases) {
    const TPadState now = Standard({}, {c.x, c.y});
    EXPECT_EQ(PadPresses(idle, now), c.pressed) << c.x << "," << c.y;
    for (const uint16_t key : c.pressed) EXPECT_TRUE(PadHoldsKey(now, key)) << c.x << "," << c.y;
    // A stick kept pointing presses no more.
    EXPECT_TRUE(PadPresses(now, now).empty()) << c.x << "," << c.y;
  }
  // Swung straight from left to right, it presses right; back to the middle, nothing.
  EXPECT_EQ(PadPresses(Standard({}, {-1.0, 0.0}), Standard({}, {1.0, 0.0})), std::vector<uint16_t>{vk::Right});
  EXPECT_TRUE(PadPresses(Standard({}, {1.0, 0.0}), Standard({}, {0.0, 0.0})).empty());
}

TEST(PadKeys, SeveralButtonsAtOnceGiveTheirKeysInButtonOrder) {
  std::vector<int> buttons(17, 0);
  buttons[15] = buttons[0] = buttons[9] = 1;
  EXPECT_EQ(PadPresses(TPadState{}, Standard(buttons, {0.0, 1.0})),
            (std::vector<uint16_t>{vk::Space, vk::Letter('P'), vk::Right, vk::Down}));
  // Buttons beyond the standard ones, and a pad with fewer, are taken as they are.
  std::vector<int> many(40, 1);
  EXPECT_EQ(Standard(many).buttons, (1u << unsigned(TPadButton::Count)) - 1);
  EXPECT_EQ(Standard({1}).buttons, 1u);
}
