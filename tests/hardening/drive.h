// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives the game the way the program's message loop does, one 40 ms tick at
// a time: the events the test queued go to the main form, each under the
// application's guard (an error of the game shows its box and the next event
// goes on), and then the running screen's timer fires.
#include "shell/main_form.h"
#include "support/test_support.h"

inline void DeliverQueuedEvents() {
  THeadlessPlatform& h = Headless();
  while (!h.events.empty() && !Application.Terminated()) {
    const TEvent e = h.events.front();
    h.events.pop_front();
    switch (e.kind) {
      case TEvent::KeyDown: Application.Guard([&] { Main.KeyDown(e.key, e.alt); }); break;
      case TEvent::MouseMove: Application.Guard([&] { Main.MouseMove(e.x, e.y); }); break;
      case TEvent::MouseDown: Application.Guard([&] { Main.MouseDown(e.x, e.y); }); break;
      default: break;
    }
  }
}

// The queued events, then n ticks of the running screen.
inline void PlayerTicks(int n = 1) {
  DeliverQueuedEvents();
  Ticks(n);
}
