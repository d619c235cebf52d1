// The events a back end gathers are handed to the game oldest first, whole.
#include "platform/event_queue.h"

#include <gtest/gtest.h>

namespace {

TEST(EventQueue, EventsComeOutOldestFirstAndThenNone) {
  TEventQueue queue;
  TEvent event;
  event.key = vk::Left;
  event.alt = event.repeat = true;
  queue.push_back(event);
  event = TEvent{};
  event.kind = TEvent::Text;
  event.text = "ą";
  queue.push_back(event);
  event = TEvent{};
  event.kind = TEvent::MouseDown;
  event.x = 799;
  event.y = -1;
  queue.push_back(event);
  event = TEvent{};
  ASSERT_TRUE(PopEvent(queue, event));
  EXPECT_EQ(event.kind, TEvent::KeyDown);
  EXPECT_EQ(event.key, vk::Left);
  EXPECT_TRUE(event.alt);
  EXPECT_TRUE(event.repeat);
  ASSERT_TRUE(PopEvent(queue, event));
  EXPECT_EQ(event.kind, TEvent::Text);
  EXPECT_EQ(event.text, "ą");
  ASSERT_TRUE(PopEvent(queue, event));
  EXPECT_EQ(event.kind, TEvent::MouseDown);
  EXPECT_EQ(event.x, 799);
  EXPECT_EQ(event.y, -1);
  EXPECT_TRUE(event.text.empty());
  EXPECT_FALSE(PopEvent(queue, event));
  EXPECT_EQ(event.kind, TEvent::MouseDown) << "no event waiting leaves the last one as it was";
}

}  // namespace
