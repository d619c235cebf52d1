// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/help.h"

#include "shell/form_parts.h"
#include "shell/help_frame.h"

bool THelpOverlay::Key(TScreen running, uint16_t key, bool fresh) {
  if (shownOn_ != TScreen::None) {
    // Held keys repeat: only a fresh press hides the help, and it counts as
    // up until it is let go, so that it neither moves nor fires afterwards.
    if (fresh) {
      Hide();
      parts_.inputDevice.TakePress(key);
    }
    return true;
  }
  if (key != vk::F1 || !fresh || running == TScreen::None) return false;
  shownOn_ = running;
  // The frame under the help is the one on screen.
  const TDrawList* shown = parts_.display.ShownList();
  underIsList_ = shown != nullptr;
  if (shown)
    under_ = *shown;
  else
    underPixels_ = parts_.display.LastFrame();
  return true;
}

bool THelpOverlay::MouseDown() {
  if (shownOn_ == TScreen::None) return false;
  Hide();
  return true;
}

bool THelpOverlay::Tick(TScreen running) {
  if (shownOn_ == TScreen::None) return false;
  if (running != shownOn_) {
    Hide();
    return false;
  }
  parts_.LoopMusic();
  TDisplay& display = parts_.display;
  if (underIsList_) {
    TDrawList& frame = display.StartFrame();
    frame = under_;
    DrawHelpPanel(frame, shownOn_);
    display.FlipFrame();
  } else {
    display.Surface = underPixels_;
    TDrawList panel;
    DrawHelpPanel(panel, shownOn_);
    panel.Draw(display.Surface);
    display.Flip();
  }
  return true;
}
