// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/surface.h"

#include <algorithm>
#include <cstring>

TSurface::TSurface(int32_t width, int32_t height, TColor16 fill)
    : width_(width), height_(height), pixels_(size_t(width) * size_t(height), fill) {}

void TSurface::Fill(TColor16 c) {
  // A colour of two equal bytes (black above all, every screen's clear) is
  // filled byte by byte, the fastest way memory is filled.
  if ((c & 0xFF) == (c >> 8))
    std::memset(pixels_.data(), c & 0xFF, pixels_.size() * sizeof(TColor16));
  else
    std::fill(pixels_.begin(), pixels_.end(), c);
}

void TSurface::FillRect(const TRect& r, TColor16 brush) {
  const int32_t left = std::max(r.left, 0), right = std::min(r.right, width_);
  const int32_t top = std::max(r.top, 0), bottom = std::min(r.bottom, height_);
  if (left >= right) return;
  for (int32_t y = top; y < bottom; ++y) std::fill(Row(y) + left, Row(y) + right, brush);
}

void TSurface::FrameRect(const TRect& r, TColor16 pen) {
  if (r.right <= r.left || r.bottom <= r.top) return;
  FillRect({r.left, r.top, r.right, r.top + 1}, pen);
  FillRect({r.left, r.bottom - 1, r.right, r.bottom}, pen);
  FillRect({r.left, r.top, r.left + 1, r.bottom}, pen);
  FillRect({r.right - 1, r.top, r.right, r.bottom}, pen);
}
