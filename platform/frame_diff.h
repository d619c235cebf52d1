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
  // As after a black frame of this size was shown; its pixels are made only
  // when a frame is first compared with it.
  TFrameDiff(int32_t width, int32_t height) : blackWidth_(width), blackHeight_(height), known_(true) {}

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
  // Whether the pixels of a frame shown are held to compare with (not only
  // the black frame a diff starts from).
  bool HoldsFrame() const { return known_ && blackWidth_ == 0; }
  const TSurface& Shown() const {
    MakeBlack();
    return shown_;
  }

 private:
  // The black frame a diff starts from, made when first needed.
  void MakeBlack() const;
  mutable TSurface shown_;
  mutable int32_t blackWidth_ = 0, blackHeight_ = 0;
  bool known_ = false;
};

// The pixels of a frame within some boxes, kept before the frame is drawn on
// there: what the drawing changed is then told as TFrameDiff::UpdateWithin
// tells it, with no copy of the whole frame shown.
class TBoxesBefore {
 public:
  TBoxesBefore(const TSurface& frame, const std::vector<TRect>& boxes);
  // The changed rectangles of `frame` within the boxes, narrowed as
  // UpdateWithin narrows them (a pixel in two boxes is told once).
  std::vector<TRect> Changed(const TSurface& frame);

 private:
  std::vector<TRect> boxes_;  // cut to the frame, empty ones left out
  std::vector<TSurface> before_;
};
