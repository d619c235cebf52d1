#pragma once
// The display component: the 800x600 back surface, its canvas (font size and
// colour for text with a transparent background) and the flip that shows it.
#include <cstdint>
#include <string>

#include "platform/frame_diff.h"
#include "platform/surface.h"

class TDXDraw {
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
  // Shows the last flipped frame again with the open dialog over it (used
  // while a dialog is open and no screen tick draws).
  void Reshow();
  void ToggleFullScreen();
  uint32_t Flips() const { return flips_; }
  const TSurface& LastFrame() const { return flipped_.Shown(); }

 private:
  // The last flipped frame, and which rows each flip changed, so that the
  // window is told only those.
  TFrameDiff flipped_ = [] {
    TFrameDiff diff;
    diff.Update(TSurface(kWidth, kHeight));
    return diff;
  }();
  // The window shows the last flipped frame as it is (no dialog over it):
  // the next flip needs to send only what it changed.
  bool windowHasFlip_ = false;
  uint32_t flips_ = 0;
};
