#include "platform/display.h"

#include "platform/dialogs.h"
#include "platform/platform.h"

void TDXDraw::TextOut(int32_t x, int32_t y, const std::string& utf8) {
  Platform->DrawText(Surface, x, y, utf8, FontSize, FontColor);
}

void TDXDraw::Flip() {
  shown_ = Surface;
  ++flips_;
  Reshow();
}

void TDXDraw::Reshow() {
  if (!DialogOpen()) {
    Platform->Present(shown_);
    return;
  }
  TSurface frame = shown_;
  DrawOpenDialog(frame);
  Platform->Present(frame);
}

void TDXDraw::ToggleFullScreen() { Platform->ToggleFullScreen(); }
