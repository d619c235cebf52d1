// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Events a back end gathers before the game asks for them: the browser's
// handlers and a test's script queue them, the game takes them oldest first.
// Every back end makes its key and mouse events alike.
#include <cstdint>
#include <deque>
#include <string>

#include "platform/platform.h"

using TEventQueue = std::deque<TEvent>;

// Takes the oldest waiting event; false when none is waiting.
bool PopEvent(TEventQueue& queue, TEvent& event);

// A key pressed, by its virtual key code.
TEvent KeyDownEvent(uint16_t key, bool alt, bool repeat);
// The mouse moved or clicked (`kind`) at (x, y).
TEvent MouseEvent(TEvent::Kind kind, int32_t x, int32_t y);

// Text typed after a key press: it joins that press when the press is still
// the last event waiting and its key types text (`keyTypes`, set with the
// press and used up here), so that whoever takes the press takes its letter
// too. Other text (an input method's, a pasted one) waits as a Text event.
void QueueTyped(TEventQueue& queue, const std::string& utf8, bool& keyTypes);
