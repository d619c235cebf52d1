// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing operations of every screen. Each draws picture `index` of a
// list onto a surface, leaving out the picture's transparent colour and
// clipping at the surface's edges. An index that the list does not hold
// draws nothing.
#include <cstdint>

#include "platform/picture_list.h"
#include "platform/surface.h"

// The picture with its top-left corner at (x, y).
void DrawPicture(TSurface& dst, const TPictureList& list, int32_t index, int32_t x, int32_t y);
// The same, only within `clip` (right and bottom exclusive).
void DrawPictureIn(TSurface& dst, const TPictureList& list, int32_t index, int32_t x, int32_t y,
                   const TRect& clip);

// The picture scaled to w x h and turned by `angle` 256ths of a full turn about
// its point (cx * w, cy * h), which is placed at (x, y). A growing angle turns
// clockwise on screen.
void DrawRotated(TSurface& dst, const TPictureList& list, int32_t index, int32_t x, int32_t y,
                 int32_t w, int32_t h, double cx, double cy, int32_t angle);
// As DrawRotated, blended over what is below with opacity alpha / 255
// (alpha <= 0 draws nothing, alpha >= 255 draws at full strength).
void DrawRotatedAlpha(TSurface& dst, const TPictureList& list, int32_t index, int32_t x,
                      int32_t y, int32_t w, int32_t h, double cx, double cy, int32_t angle,
                      int32_t alpha);
// As DrawRotatedAlpha, only within `clip` (inside the surface): the pixels
// there come out exactly as the whole picture draws them.
void DrawRotatedIn(TSurface& dst, const TPictureList& list, int32_t index, int32_t x, int32_t y,
                   int32_t w, int32_t h, double cx, double cy, int32_t angle, int32_t alpha,
                   const TRect& clip);
// Every pixel a picture turned so may touch, on a surface of any size.
TRect RotatedBox(int32_t x, int32_t y, int32_t w, int32_t h, double cx, double cy, int32_t angle);

// The picture scaled to w x h with its top-left corner at (x, y); row r (0 at
// the top) is shifted right by round(amplitude * sin(2 pi (phase + 256 r /
// length) / 256)) pixels.
void DrawWavy(TSurface& dst, const TPictureList& list, int32_t index, int32_t x, int32_t y,
              int32_t w, int32_t h, int32_t amplitude, int32_t length, int32_t phase);
// As DrawWavy, the picture's colours added to those below, scaled by alpha / 255.
void DrawWavyAdd(TSurface& dst, const TPictureList& list, int32_t index, int32_t x, int32_t y,
                 int32_t w, int32_t h, int32_t amplitude, int32_t length, int32_t phase,
                 int32_t alpha);
// As DrawWavy, blended over what is below with opacity alpha / 255.
void DrawWavyAlpha(TSurface& dst, const TPictureList& list, int32_t index, int32_t x, int32_t y,
                   int32_t w, int32_t h, int32_t amplitude, int32_t length, int32_t phase,
                   int32_t alpha);
// How a waving picture's pixels meet those below: as DrawWavy, DrawWavyAdd
// or DrawWavyAlpha.
enum class TWaveMix : uint8_t { Copy, Add, Blend };
// One of the three, only within `clip` (inside the surface): the pixels
// there come out exactly as the whole picture draws them.
void DrawWavyIn(TSurface& dst, const TPictureList& list, int32_t index, int32_t x, int32_t y,
                int32_t w, int32_t h, int32_t amplitude, int32_t length, int32_t phase, TWaveMix mix,
                int32_t alpha, const TRect& clip);
// Every pixel a waving picture may touch, on a surface of any size: its rows
// from the least to the most shifted.
TRect WavyBox(int32_t x, int32_t y, int32_t w, int32_t h, int32_t amplitude, int32_t length, int32_t phase);

// Whether picture `index` of the list, placed at (0, 0), covers a width x
// height surface with pixels of its own: none missing, none transparent. The
// answer for the last picture asked about is kept until its list changes.
bool CoversSurface(const TPictureList& list, int32_t index, int32_t width, int32_t height);
