// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A headless back end that draws text: the headless back end draws none, so
// a frame test that must see a text moved, recoloured or drawn twice installs
// this one instead.
#include <cstdint>
#include <string>

#include "platform/headless/headless_platform.h"

// Text as blocks of pixels mixed into what is below them, one shade per
// letter and row: the same text drawn twice cancels out, and text drawn over
// the wrong pixels comes out different.
class TTextPixelsPlatform : public THeadlessPlatform {
 public:
  void DrawText(TSurface& dst, int32_t x, int32_t y, const std::string& utf8, int32_t size,
                TColor16 colour) override;
};
