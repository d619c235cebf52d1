#include "platform/display.h"

#include "platform/dialogs.h"
#include "platform/platform.h"

void TDXDraw::TextOut(int32_t x, int32_t y, const std::string& utf8) {
  Platform->DrawText(Surface, x, y, utf8, FontSize, FontColor);
}

void TDXDraw::Flip() {
  const std::vector<TRect> changed = flipped_.Update(Surface);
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
