#include "platform/event_queue.h"

#include <utility>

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
