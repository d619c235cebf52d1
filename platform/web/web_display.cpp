// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/web_display.h"

#include <emscripten/emscripten.h>

#include <cstring>

namespace {

// RGB565 widened the way SDL widens it: each channel's high bits repeat
// into its new low bits, so white stays white.
uint32_t Rgba(TColor16 c) {
  const uint32_t r5 = (c >> 11) & 31, g6 = (c >> 5) & 63, b5 = c & 31;
  const uint32_t r = (r5 << 3) | (r5 >> 2), g = (g6 << 2) | (g6 >> 4), b = (b5 << 3) | (b5 >> 2);
  return r | (g << 8) | (b << 16) | 0xFF000000u;  // bytes R, G, B, A in memory
}

}  // namespace

EM_JS(void, web_show_rows, (const uint32_t* rgba, int32_t width, int32_t height, int32_t top, int32_t bottom), {
  const page = Module.pelnorat;
  const canvas = Module.canvas;
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
    page.context = null;
  }
  if (!page.context) page.context = canvas.getContext('2d', {alpha: false});
  // A view of the program's memory, made again each time since memory may grow.
  const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
  page.context.putImageData(new ImageData(pixels, width, height), 0, 0, 0, top, width, bottom - top);
  page.frameShown();
});

// The whole stage goes full screen; the page scales the canvas in it with its
// shape kept. A browser allows it only shortly after the player's own key or
// click; refused, it is asked again at the player's next one.
EM_JS(void, web_toggle_full_screen, (), { Module.pelnorat.toggleFullScreen(); });

EM_JS(void, web_set_cursor, (int hidden), { Module.canvas.style.cursor = hidden ? 'none' : 'pointer'; });

void TWebDisplay::Present(const TSurface& frame) {
  const int32_t w = frame.Width(), h = frame.Height();
  if (w <= 0 || h <= 0) return;
  const size_t area = size_t(w) * size_t(h);
  bool all = false;
  if (w != width_ || h != height_) {
    width_ = w;
    height_ = h;
    shown_.assign(area, 0);
    rgba_.assign(area, 0);
    all = true;
  }
  int32_t top = h, bottom = 0;
  const TColor16* pixels = frame.Pixels();
  for (int32_t y = 0; y < h; ++y) {
    const size_t row = size_t(y) * size_t(w);
    if (!all && std::memcmp(&shown_[row], pixels + row, size_t(w) * sizeof(TColor16)) == 0) continue;
    for (size_t i = row; i < row + size_t(w); ++i)
      if (all || shown_[i] != pixels[i]) {
        shown_[i] = pixels[i];
        rgba_[i] = Rgba(pixels[i]);
      }
    if (y < top) top = y;
    bottom = y + 1;
  }
  // An unchanged frame still counts as shown; nothing is copied.
  if (top >= bottom) top = bottom = 0;
  web_show_rows(rgba_.data(), w, h, top, bottom);
}

void TWebDisplay::ToggleFullScreen() { web_toggle_full_screen(); }

void TWebDisplay::SetPointer(TPointer pointer) { web_set_cursor(pointer == TPointer::Hidden ? 1 : 0); }
