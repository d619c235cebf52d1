// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lettering for the title pictures: a text line rendered with a DejaVu face
// into a coverage mask, then painted with a shadow, an outline, a gradient
// fill and a shine on its upper half.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetc/canvas.h"

struct TMask {
  int32_t width = 0, height = 0;
  std::vector<float> cover;  // 0..1, row by row
  float At(int32_t x, int32_t y) const {
    return x < 0 || y < 0 || x >= width || y >= height ? 0.0f : cover[size_t(y) * size_t(width) + size_t(x)];
  }
};

// face: "sans", "sans-bold", "serif-bold"; size in pixels per em. Throws
// TAssetError when the face is unknown or its font file cannot be opened.
TMask RenderText(const std::string& utf8, const std::string& face, int32_t size);

// The inked part of a mask (cover above a trace), edges included; all zero
// for a mask with no ink.
struct TInkBox {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};
TInkBox InkBox(const TMask& mask);

// The mask grown by radius pixels with a soft rim, a frame of radius pixels
// added on every side.
TMask Dilate(const TMask& mask, int32_t radius);

struct TLetteringStyle {
  TRgba top{1, 1, 1, 1}, bottom{1, 1, 1, 1};  // fill, top of the letters to their foot
  TRgba outline{0, 0, 0, 1};
  int32_t outlineWidth = 0;
  TRgba shadow{0, 0, 0, 0.6f};
  int32_t shadowX = 0, shadowY = 0;  // no shadow when both are 0
  float shine = 0;                   // strength of the light on the upper half
};

// The width the lettering takes with its outline and shadow.
int32_t LetteringWidth(const TMask& mask, const TLetteringStyle& style);

// Paints the lettering with its outer top-left corner at (x, y).
void DrawLettering(TCanvas& canvas, const TMask& mask, int32_t x, int32_t y,
                   const TLetteringStyle& style);

// Closes the fonts that RenderText opened.
void CloseFonts();
