// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// F1 on any screen shows that screen's keys (shell/help_frame.h) over its
// frame, which stands still: the screen does not tick while the help shows,
// so in play no rule ticks and a game plays, records and replays tick for
// tick as without it. A key pressed while it shows (F1 again, or any other)
// or a click hides it and does nothing else; neither F1 nor that key reaches
// the screen, the game's recording or the next tick's held keys.
#include <cstdint>

#include "platform/draw_list.h"
#include "platform/surface.h"
#include "shell/screen.h"

struct TFormParts;

class THelpOverlay {
 public:
  explicit THelpOverlay(TFormParts& parts) : parts_(parts) {}

  // The screen whose keys show, None while the help is hidden.
  TScreen Shown() const { return shownOn_; }
  void Hide() { shownOn_ = TScreen::None; }
  // A key pressed on the screen `running` (`fresh`: a press, not a key's
  // automatic repeat): true when the help took it.
  bool Key(TScreen running, uint16_t key, bool fresh);
  // A click: true when it hid the help.
  bool MouseDown();
  // The tick of the screen `running`: true when the help took it and drew
  // its frame.
  bool Tick(TScreen running);

 private:
  TFormParts& parts_;
  TScreen shownOn_ = TScreen::None;
  // The screen's frame as F1 found it: the list it was flipped from, or,
  // after a flip of the back surface itself (the pause), its pixels.
  bool underIsList_ = false;
  TDrawList under_;
  TSurface underPixels_;
};
