// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page's canvas: frames converted from RGB565 to the canvas' RGBA, row by
// row and only the rows that changed since the frame before; the pointer over
// it; full screen.
#include <cstdint>
#include <vector>

#include "platform/platform.h"
#include "platform/surface.h"

class TWebDisplay {
 public:
  void Present(const TSurface& frame);
  void ToggleFullScreen();
  void SetPointer(TPointer pointer);

 private:
  int32_t width_ = 0, height_ = 0;
  std::vector<TColor16> shown_;  // the frame on the canvas
  std::vector<uint32_t> rgba_;
};
