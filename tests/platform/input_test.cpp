// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/input.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/app.h"
#include "support/test_support.h"

namespace {

class InputStates : public ::testing::Test {
 protected:
  void SetUp() override {
    h_ = &Headless();
    h_->held.clear();
    h_->events.clear();
    h_->joystick = {};
    h_->active = true;
  }
  void TearDown() override { Application = TApplication{}; }

  // One refresh a tick later.
  bool RightAfterTick() {
    h_->now += TTimer::kInterval;
    input_.Update();
    return input_.Held(isRight);
  }

  THeadlessPlatform* h_ = nullptr;
  TInputDevice input_;
};

TEST_F(InputStates, ATapBetweenTwoRefreshesCountsAtTheNextOneOnly) {
  input_.Update();
  input_.Pressed(vk::Right);  // down and up again before the refresh
  EXPECT_TRUE(RightAfterTick());
  EXPECT_FALSE(RightAfterTick());
  EXPECT_FALSE(RightAfterTick());
}

TEST_F(InputStates, AHeldKeyIsOnAtEveryRefreshAndOffOnceLetGo) {
  input_.Pressed(vk::Right);
  h_->held.insert(vk::Right);
  EXPECT_TRUE(RightAfterTick());
  EXPECT_TRUE(RightAfterTick());
  EXPECT_TRUE(RightAfterTick());
  h_->held.erase(vk::Right);
  EXPECT_FALSE(RightAfterTick());
}

TEST_F(InputStates, APressFromBeforeThePollerRanIsForgotten) {
  // Pressed on another screen, or in a pause: by the first refresh it is
  // more than two ticks old.
  input_.Pressed(vk::Space);
  h_->now += 3 * TTimer::kInterval;
  input_.Update();
  EXPECT_FALSE(input_.Held(isButton1));
}

TEST_F(InputStates, ATapSetsEveryStateItsKeyIsBoundTo) {
  input_.Pressed(vk::Space);  // button 1, 3 and 9
  h_->now += TTimer::kInterval;
  input_.Update();
  EXPECT_TRUE(input_.Held(isButton1));
  EXPECT_TRUE(input_.Held(isButton3));
  EXPECT_TRUE(input_.Held(isButton9));
  EXPECT_FALSE(input_.Held(isButton2));
}

// The form hears of fresh presses only; a key's automatic repeats come while
// it is held anyway, and one just before the key is let go must not keep it
// on for another tick.
class PressRecorder : public TForm {
 public:
  void KeyPressed(uint16_t key) override { input.Pressed(key); }
  TInputDevice input;
};

TEST_F(InputStates, TheMessageLoopTellsFreshPressesButNotRepeats) {
  for (const bool repeat : {false, true}) {
    SCOPED_TRACE(repeat ? "repeat" : "fresh press");
    Application = TApplication{};
    PressRecorder form;
    TEvent key;
    key.kind = TEvent::KeyDown;
    key.key = vk::Right;
    key.repeat = repeat;
    TEvent quit;
    quit.kind = TEvent::Quit;
    h_->events = {key, quit};
    Application.Run(form);
    form.input.Update();
    EXPECT_EQ(form.input.Held(isRight), !repeat);
  }
}

// A press a handler took for itself counts as up until the key is let go;
// the key's next fresh press counts again.
TEST_F(InputStates, ATakenPressCountsOnlyOnceTheKeyWasLetGo) {
  const struct {
    const char* what;
    int32_t heldTicks;  // refreshes with the key still held after the press was taken
    bool pressedAgain;  // a fresh press once it was let go
    std::vector<bool> states;  // at each refresh from the one after the taking
  } cases[] = {
      {"a tap", 0, false, {false, false}},
      {"held over three ticks", 3, false, {false, false, false, false, false}},
      {"held, let go and pressed again", 2, true, {false, false, false, true, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TInputDevice input;
    input.Update();
    input.Pressed(vk::Right);
    if (c.heldTicks > 0) h_->held.insert(vk::Right);
    input.TakePress(vk::Right);
    std::vector<bool> states;
    for (size_t i = 0; i < c.states.size(); ++i) {
      if (int32_t(i) == c.heldTicks) h_->held.erase(vk::Right);
      if (c.pressedAgain && int32_t(i) == c.heldTicks + 1) input.Pressed(vk::Right);
      h_->now += TTimer::kInterval;
      input.Update();
      states.push_back(input.Held(isRight));
    }
    EXPECT_EQ(states, c.states);
  }
}

}  // namespace
