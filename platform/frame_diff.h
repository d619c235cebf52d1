// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a new frame changed against the frame last shown, so that a window
// is sent only that: nothing for a frame equal to the one shown, otherwise the
// bands of changed rows, each narrowed to the columns that changed in it.
#include <cstdint>
#include <vector>

#include "platform/surface.h"

class TFrameDiff {
 public:
  // Unchanged rows this close between two changed ones join them into one
  // band: one larger rectangle costs less than two small ones.
  static constexpr int32_t kJoinGap = 8;

  TFrameDiff() = default;
  // As after a black frame of this size was shown.
  TFrameDiff(int32_t width, int32_t height) : shown_(width, height), known_(true) {}

  // The changed rectangles of `frame` (none when it equals the frame shown),
  // and `frame` becomes the frame shown. A first frame, one of another size or
  // one after Forget is changed everywhere.
  std::vector<TRect> Update(const TSurface& frame);
  // As Update for a frame known to differ from the one shown only within
  // `within`: only there is it compared, and the changes found are narrowed
  // as Update narrows them (a pixel in two boxes is told once).
  std::vector<TRect> UpdateWithin(const TSurface& frame, const std::vector<TRect>& within);
  // As Update for a frame known to differ from the one shown only within
  // `changed`: only those rows are looked at, and `changed` is returned.
  std::vector<TRect> Take(const TSurface& frame, const std::vector<TRect>& changed);
  // The window lost its picture: the next frame is sent whole.
  void Forget() { known_ = false; }
  const TSurface& Shown() const { return shown_; }

 private:
  TSurface shown_;
  bool known_ = false;
};
