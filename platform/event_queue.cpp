// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/event_queue.h"

#include <utility>

// The front event is moved out before it is popped, so its text is not copied.
bool PopEvent(TEventQueue& queue, TEvent& event) {
  if (queue.empty()) return false;
  event = std::move(queue.front());
  queue.pop_front();
  return true;
}

TEvent KeyDownEvent(uint16_t key, bool alt, bool repeat) {
  TEvent event;
  event.kind = TEvent::KeyDown;
  event.key = key;
  event.alt = alt;
  event.repeat = repeat;
  return event;
}

TEvent MouseEvent(TEvent::Kind kind, int32_t x, int32_t y) {
  TEvent event;
  event.kind = kind;
  event.x = x;
  event.y = y;
  return event;
}

// Empty text returns at once and leaves `keyTypes` as it was. Any other text clears the flag
// whether or not it joins, so only the first text after a press can ever join that press.
void QueueTyped(TEventQueue& queue, const std::string& utf8, bool& keyTypes) {
  if (utf8.empty()) return;
  const bool joins = keyTypes && !queue.empty() && queue.back().kind == TEvent::KeyDown && queue.back().text.empty();
  keyTypes = false;
  if (joins) {
    queue.back().text = utf8;
    return;
  }
  TEvent event;
  event.kind = TEvent::Text;
  event.text = utf8;
  queue.push_back(std::move(event));
}
