// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/display.h"

#include <algorithm>

#include "platform/dialog_box.h"
#include "platform/platform.h"
#include "platform/text_fit.h"

void TDisplay::TextOut(int32_t x, int32_t y, const std::string& utf8) {
  Platform->DrawText(Surface, x, y, utf8, FittedTextSize(x, utf8, FontSize, kWidth), FontColor);
}

void TDisplay::Flip() { Show(flipped_.Update(Surface)); }

void TDisplay::FlipChanged(const std::vector<TRect>& changed) { Show(flipped_.UpdateWithin(Surface, changed)); }

TDrawList& TDisplay::StartFrame() {
  next_.Clear();
  return next_;
}

void TDisplay::FlipFrame() {
  // Partial drawing holds only when the shown list came from the flip just before: Show raises
  // flips_, so any Flip or FlipChanged in between breaks the match and forces a full draw.
  if (listShown_ && shownListFlip_ == flips_) {
    const std::vector<TRect> changed = next_.ChangedSince(shownList_, kWidth, kHeight);
    next_.DrawIn(Surface, changed);
    Show(flipped_.UpdateWithin(Surface, changed));
  } else {
    next_.Draw(Surface);
    Show(flipped_.Update(Surface));
  }
  // The drawn list becomes the shown one, and the old list moves to next_, which StartFrame
  // clears.
  std::swap(next_, shownList_);
  listShown_ = true;
  shownListFlip_ = flips_;
}

void TDisplay::Show(const std::vector<TRect>& changed) {
  ++flips_;
  if (!DialogOpen() && windowHasFlip_) {
    Platform->PresentChanged(flipped_.Shown(), changed);
    return;
  }
  // A non-empty boxed_ means the window already shows the boxed frame; otherwise Reshow rebuilds
  // it.
  if (DialogOpen() && boxed_.Width() > 0) {
    ShowUnderBox(changed);
    return;
  }
  Reshow();
}

void TDisplay::ShowUnderBox(const std::vector<TRect>& changed) {
  std::vector<TRect> put = changed;
  // The box's old area is restored from the flipped frame, since the dialog may move or shrink.
  if (!IsEmpty(boxCovers_)) put.push_back(boxCovers_);
  const TSurface& flipped = flipped_.Shown();
  for (const TRect& box : put) {
    const TRect r = Intersection(box, {0, 0, kWidth, kHeight});
    for (int32_t y = r.top; y < r.bottom && r.left < r.right; ++y)
      std::copy(flipped.Row(y) + r.left, flipped.Row(y) + r.right, boxed_.Row(y) + r.left);
  }
  boxCovers_ = DrawOpenDialog(boxed_);
  // The newly drawn box area is sent along with the changed parts.
  if (!IsEmpty(boxCovers_)) put.push_back(boxCovers_);
  Platform->PresentChanged(boxed_, put);
}

void TDisplay::Reshow() {
  if (!DialogOpen()) {
    Platform->Present(flipped_.Shown());
    windowHasFlip_ = true;
    // With boxed_ empty, a dialog opening later takes the Reshow path in Show.
    boxed_ = TSurface();  // the window no longer reads it
    boxCovers_ = {};
    return;
  }
  boxed_ = flipped_.Shown();
  boxCovers_ = DrawOpenDialog(boxed_);
  Platform->Present(boxed_);
  windowHasFlip_ = false;
}

void TDisplay::ToggleFullScreen() { Platform->ToggleFullScreen(); }
