#include "platform/display.h"

#include "platform/dialogs.h"
#include "platform/platform.h"

void TDXDraw::TextOut(int32_t x, int32_t y, const std::string& utf8) {
  Platform->DrawText(Surface, x, y, utf8, FontSize, FontColor);
}

void TDXDraw::Flip() { Show(flipped_.Update(Surface)); }

void TDXDraw::FlipChanged(const std::vector<TRect>& changed) { Show(flipped_.UpdateWithin(Surface, changed)); }

TDrawList& TDXDraw::StartFrame() {
  next_.Clear();
  return next_;
}

void TDXDraw::FlipFrame() {
  if (listShown_ && shownListFlip_ == flips_) {
    const std::vector<TRect> changed = next_.ChangedSince(shownList_, kWidth, kHeight);
    next_.DrawIn(Surface, changed);
    Show(flipped_.UpdateWithin(Surface, changed));
  } else {
    next_.Draw(Surface);
    Show(flipped_.Update(Surface));
  }
  std::swap(next_, shownList_);
  listShown_ = true;
  shownListFlip_ = flips_;
}

void TDXDraw::Show(const std::vector<TRect>& changed) {
  ++flips_;
  if (!DialogOpen() && windowHasFlip_) {
    Platform->PresentChanged(flipped_.Shown(), changed);
    return;
  }
  Reshow();
}

void TDXDraw::Reshow() {
  if (!DialogOpen()) {
    Platform->Present(flipped_.Shown());
    windowHasFlip_ = true;
    return;
  }
  TSurface frame = flipped_.Shown();
  DrawOpenDialog(frame);
  Platform->Present(frame);
  windowHasFlip_ = false;
}

void TDXDraw::ToggleFullScreen() { Platform->ToggleFullScreen(); }
