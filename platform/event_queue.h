#pragma once
// Events a back end gathers before the game asks for them: the browser's
// handlers and a test's script queue them, the game takes them oldest first.
// Every back end makes its key and mouse events alike.
#include <cstdint>
#include <deque>

#include "platform/platform.h"

using TEventQueue = std::deque<TEvent>;

// Takes the oldest waiting event; false when none is waiting.
bool PopEvent(TEventQueue& queue, TEvent& event);

// A key pressed, by its virtual key code.
TEvent KeyDownEvent(uint16_t key, bool alt, bool repeat);
// The mouse moved or clicked (`kind`) at (x, y).
TEvent MouseEvent(TEvent::Kind kind, int32_t x, int32_t y);
