// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/frame_diff.h"

#include <algorithm>
#include <cstring>

namespace {

// The first and one past the last column where two rows differ, or an empty
// span when they are equal; four pixels compared at a time.
void ChangedColumns(const TColor16* a, const TColor16* b, int32_t width, int32_t& left, int32_t& right) {
  auto sameFour = [&](int32_t at) { return std::memcmp(a + at, b + at, 4 * sizeof(TColor16)) == 0; };
  left = 0;
  while (left + 4 <= width && sameFour(left)) left += 4;
  while (left < width && a[left] == b[left]) ++left;
  right = width;
  while (right - 4 >= left && sameFour(right - 4)) right -= 4;
  while (right > left && a[right - 1] == b[right - 1]) --right;
}

// Adds to `changed` the bands of rows of `frame` within `r` that differ from
// the pixels before (`before(y)`: row y's pixels before, from column r.left),
// each narrowed to the columns that changed; the pixels before take the new
// ones. Bands start at `changed`'s end: those of other boxes are not joined.
template <class BeforeRow>
void ChangedRowsOfBox(const TSurface& frame, const TRect& r, BeforeRow before, std::vector<TRect>& changed) {
  const size_t first = changed.size();
  const size_t spanBytes = size_t(r.right - r.left) * sizeof(TColor16);
  for (int32_t y = r.top; y < r.bottom; ++y) {
    TColor16* beforeSpan = before(y);
    const TColor16* span = frame.Row(y) + r.left;
    if (std::memcmp(beforeSpan, span, spanBytes) == 0) continue;
    int32_t left, right;
    ChangedColumns(beforeSpan, span, r.right - r.left, left, right);
    std::memcpy(beforeSpan, span, spanBytes);
    left += r.left, right += r.left;
    if (changed.size() > first && y - changed.back().bottom <= TFrameDiff::kJoinGap) {
      TRect& band = changed.back();
      band.left = std::min(band.left, left);
      band.right = std::max(band.right, right);
      band.bottom = y + 1;
    } else {
      changed.push_back({left, y, right, y + 1});
    }
  }
}

}  // namespace

void TFrameDiff::MakeBlack() const {
  if (blackWidth_ == 0) return;
  shown_ = TSurface(blackWidth_, blackHeight_);
  blackWidth_ = blackHeight_ = 0;
}

std::vector<TRect> TFrameDiff::Update(const TSurface& frame) {
  return UpdateWithin(frame, {TRect{0, 0, frame.Width(), frame.Height()}});
}

std::vector<TRect> TFrameDiff::UpdateWithin(const TSurface& frame, const std::vector<TRect>& within) {
  const int32_t width = frame.Width(), height = frame.Height();
  MakeBlack();
  if (!known_ || shown_.Width() != width || shown_.Height() != height) {
    shown_ = frame;
    known_ = true;
    if (width <= 0 || height <= 0) return {};
    return {TRect{0, 0, width, height}};
  }
  std::vector<TRect> changed;
  for (const TRect& box : within) {
    const TRect r = Intersection(box, {0, 0, width, height});
    if (IsEmpty(r)) continue;
    ChangedRowsOfBox(frame, r, [&](int32_t y) { return shown_.Row(y) + r.left; }, changed);
  }
  return changed;
}

TBoxesBefore::TBoxesBefore(const TSurface& frame, const std::vector<TRect>& boxes) {
  for (const TRect& box : boxes) {
    const TRect r = Intersection(box, {0, 0, frame.Width(), frame.Height()});
    if (IsEmpty(r)) continue;
    TSurface before(r.right - r.left, r.bottom - r.top);
    for (int32_t y = r.top; y < r.bottom; ++y)
      std::memcpy(before.Row(y - r.top), frame.Row(y) + r.left, size_t(r.right - r.left) * sizeof(TColor16));
    boxes_.push_back(r);
    before_.push_back(std::move(before));
  }
}

std::vector<TRect> TBoxesBefore::Changed(const TSurface& frame) {
  std::vector<TRect> changed;
  for (size_t i = 0; i < boxes_.size(); ++i) {
    const TRect r = boxes_[i];
    ChangedRowsOfBox(frame, r, [&](int32_t y) { return before_[i].Row(y - r.top); }, changed);
    // A pixel in two boxes is told once: the later boxes take what this
    // one has told as their pixels before.
    for (size_t j = i + 1; j < boxes_.size(); ++j) {
      const TRect both = Intersection(r, boxes_[j]);
      for (int32_t y = both.top; y < both.bottom && both.left < both.right; ++y)
        std::memcpy(before_[j].Row(y - boxes_[j].top) + (both.left - boxes_[j].left), frame.Row(y) + both.left,
                    size_t(both.right - both.left) * sizeof(TColor16));
    }
  }
  return changed;
}

std::vector<TRect> TFrameDiff::Take(const TSurface& frame, const std::vector<TRect>& changed) {
  MakeBlack();
  if (!known_ || shown_.Width() != frame.Width() || shown_.Height() != frame.Height()) return Update(frame);
  for (const TRect& r : changed) {
    const int32_t top = std::max(r.top, 0), bottom = std::min(r.bottom, frame.Height());
    const int32_t left = std::max(r.left, 0), right = std::min(r.right, frame.Width());
    for (int32_t y = top; y < bottom && left < right; ++y)
      std::memcpy(shown_.Row(y) + left, frame.Row(y) + left, size_t(right - left) * sizeof(TColor16));
  }
  return changed;
}
