// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The display component: the 800x600 back surface, its canvas (font size and
// colour for text with a transparent background) and the flip that shows it.
#include <cstdint>
#include <string>

#include "platform/draw_list.h"
#include "platform/frame_diff.h"
#include "platform/surface.h"

class TDisplay {
 public:
  static constexpr int32_t kWidth = 800, kHeight = 600;

  TSurface Surface{kWidth, kHeight};
  int32_t FontSize = 10;
  TColor16 FontColor = colours::Black;

  void Fill(TColor16 colour) { Surface.Fill(colour); }
  // Text at (x, y) in the canvas font size and colour.
  void TextOut(int32_t x, int32_t y, const std::string& utf8);
  // Shows the back surface, with the open dialog (if any) drawn over it.
  void Flip();
  // As Flip, for a back surface that the screen knows differs from the
  // frame flipped last only within `changed` (it drew only there): only
  // those boxes are compared, and what changed in them is sent.
  void FlipChanged(const std::vector<TRect>& changed);
  // A frame given as a draw list: StartFrame gives the list empty, FlipFrame
  // draws it on the back surface and shows it as Flip does. When the flip
  // before was one of these too, only where the two lists differ is drawn
  // and sent, and an equal list draws and sends nothing.
  TDrawList& StartFrame();
  void FlipFrame();
  // Shows the last flipped frame again with the open dialog over it (used
  // while a dialog is open and no screen tick draws).
  void Reshow();
  void ToggleFullScreen();
  uint32_t Flips() const { return flips_; }
  const TSurface& LastFrame() const { return flipped_.Shown(); }
  // The list of the frame shown now, when FlipFrame showed it; null after
  // any other flip.
  const TDrawList* ShownList() const { return listShown_ && shownListFlip_ == flips_ ? &shownList_ : nullptr; }

 private:
  // Counts the flip and shows the flipped frame, sending the window only
  // `changed` when it already shows the flip before.
  void Show(const std::vector<TRect>& changed);

  // The last flipped frame, and which rows each flip changed, so that the
  // window is told only those.
  TFrameDiff flipped_{kWidth, kHeight};
  // The window shows the last flipped frame as it is (no dialog over it):
  // the next flip needs to send only what it changed.
  bool windowHasFlip_ = false;
  // While a dialog is open the window shows this: the last flipped frame
  // with the box over it, covering `boxCovers_`. Empty while none is shown
  // (the window then reads the flipped frame itself).
  TSurface boxed_;
  TRect boxCovers_{};
  // Sends the flip under an open box: the window already shows the frame
  // before with the box, so only where the flip changed and where the box
  // lay or lies are sent.
  void ShowUnderBox(const std::vector<TRect>& changed);
  uint32_t flips_ = 0;
  // The list of the last frame flipped by FlipFrame, and the flip it was:
  // while no other flip came after it, the back surface still holds it.
  TDrawList next_, shownList_;
  uint32_t shownListFlip_ = 0;
  bool listShown_ = false;
};
