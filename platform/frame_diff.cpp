// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/frame_diff.h"

#include <algorithm>
#include <cstring>

namespace {

// The first and one past the last column where two rows differ, or an empty
// span when they are equal; four pixels compared at a time.
void ChangedColumns(const TColor16* a, const TColor16* b, int32_t width, int32_t& left, int32_t& right) {
  // Example: width 10 with only column 5 differing. Left skips columns 0–3 four at a time, then
  // column 4 one at a time, and stops at 5. Right finds 6–9 equal in one step, then stops at 6.
  // The result is [5, 6).
  auto sameFour = [&](int32_t at) { return std::memcmp(a + at, b + at, 4 * sizeof(TColor16)) == 0; };
  left = 0;
  while (left + 4 <= width && sameFour(left)) left += 4;
  while (left < width && a[left] == b[left]) ++left;
  right = width;
  while (right - 4 >= left && sameFour(right - 4)) right -= 4;
  while (right > left && a[right - 1] == b[right - 1]) --right;
}

}  // namespace

// The whole surface is passed as a single box.
std::vector<TRect> TFrameDiff::Update(const TSurface& frame) {
  return UpdateWithin(frame, {TRect{0, 0, frame.Width(), frame.Height()}});
}

std::vector<TRect> TFrameDiff::UpdateWithin(const TSurface& frame, const std::vector<TRect>& within) {
  const int32_t width = frame.Width(), height = frame.Height();
  // With no frame known, or with a size change, the whole frame is copied and reported changed. A
  // surface with no pixels reports nothing.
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
    // A band may only join bands found in the same box, so boxes far apart never merge into one
    // rectangle.
    const size_t first = changed.size();
    const size_t spanBytes = size_t(r.right - r.left) * sizeof(TColor16);
    for (int32_t y = r.top; y < r.bottom; ++y) {
      TColor16* shownSpan = shown_.Row(y) + r.left;
      const TColor16* span = frame.Row(y) + r.left;
      if (std::memcmp(shownSpan, span, spanBytes) == 0) continue;
      int32_t left, right;
      ChangedColumns(shownSpan, span, r.right - r.left, left, right);
      // The shown copy is updated row by row. A second overlapping box then compares against
      // pixels that are already up to date, so it finds nothing new there.
      std::memcpy(shownSpan, span, spanBytes);
      left += r.left, right += r.left;
      // Example: a band ending at row 10 and a changed row 18 give 18 − 10 = 8 ≤ kJoinGap. The
      // band grows to end at 19, which takes in the unchanged rows 10–17.
      if (changed.size() > first && y - changed.back().bottom <= kJoinGap) {
        TRect& band = changed.back();
        band.left = std::min(band.left, left);
        band.right = std::max(band.right, right);
        band.bottom = y + 1;
      } else {
        changed.push_back({left, y, right, y + 1});
      }
    }
  }
  return changed;
}

// The rows are copied without being compared. Each box is clipped to the frame for the copy, but
// `changed` is returned exactly as passed.
std::vector<TRect> TFrameDiff::Take(const TSurface& frame, const std::vector<TRect>& changed) {
  if (!known_ || shown_.Width() != frame.Width() || shown_.Height() != frame.Height()) return Update(frame);
  for (const TRect& r : changed) {
    const int32_t top = std::max(r.top, 0), bottom = std::min(r.bottom, frame.Height());
    const int32_t left = std::max(r.left, 0), right = std::min(r.right, frame.Width());
    for (int32_t y = top; y < bottom && left < right; ++y)
      std::memcpy(shown_.Row(y) + left, frame.Row(y) + left, size_t(right - left) * sizeof(TColor16));
  }
  return changed;
}
