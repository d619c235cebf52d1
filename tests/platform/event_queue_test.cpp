// SPDX-License-Identifier: GPL-3.0-or-later
// The events a back end gathers are handed to the game oldest first, whole.
#include "platform/event_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Letters typed into the page's text field come after the key press that
// typed them: they join that press when it is the last event waiting and
// its key types text, so that whoever takes the press takes its letter too.
TEST(EventQueue, TypedTextJoinsThePressThatTypedIt) {
  struct TStep {
    enum { Key, Move, Text } what;
    uint16_t key;       // Key
    bool types;         // Key: the key types a letter into the field
    std::string text;   // Text
  };
  struct TOut {
    TEvent::Kind kind;
    uint16_t key;
    std::string text;
    bool operator==(const TOut&) const = default;
  };
  const struct {
    const char* what;
    std::vector<TStep> steps;
    std::vector<TOut> events;
  } cases[] = {
      {"a letter", {{TStep::Key, 'S', true, ""}, {TStep::Text, 0, false, "s"}}, {{TEvent::KeyDown, 'S', "s"}}},
      {"a Lithuanian letter", {{TStep::Key, '1', true, ""}, {TStep::Text, 0, false, "ą"}},
       {{TEvent::KeyDown, '1', "ą"}}},
      {"text after a key that types none", {{TStep::Key, vk::Escape, false, ""}, {TStep::Text, 0, false, "x"}},
       {{TEvent::KeyDown, vk::Escape, ""}, {TEvent::Text, 0, "x"}}},
      {"text alone", {{TStep::Text, 0, false, "ž"}}, {{TEvent::Text, 0, "ž"}}},
      {"a second text after the press", {{TStep::Key, 'A', true, ""}, {TStep::Text, 0, false, "a"}, {TStep::Text, 0, false, "b"}},
       {{TEvent::KeyDown, 'A', "a"}, {TEvent::Text, 0, "b"}}},
      {"text after the pointer moved", {{TStep::Key, 'A', true, ""}, {TStep::Move, 0, false, ""}, {TStep::Text, 0, false, "a"}},
       {{TEvent::KeyDown, 'A', ""}, {TEvent::MouseMove, 0, ""}, {TEvent::Text, 0, "a"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TEventQueue queue;
    bool keyTypes = false;
    for (const TStep& s : c.steps) {
      if (s.what == TStep::Key) {
        queue.push_back(KeyDownEvent(s.key, false, false));
        keyTypes = s.types;
      }
      if (s.what == TStep::Move) queue.push_back(MouseEvent(TEvent::MouseMove, 1, 2));
      if (s.what == TStep::Text) QueueTyped(queue, s.text, keyTypes);
    }
    std::vector<TOut> events;
    for (TEvent e; PopEvent(queue, e);) events.push_back({e.kind, e.key, e.text});
    EXPECT_EQ(events, c.events);
  }
}

}  // namespace
