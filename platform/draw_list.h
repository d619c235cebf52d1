// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A frame kept as the list of what draws it, bottom first, instead of as
// pixels. Two lists are compared in a few hundred steps, so a screen that
// draws the same frame again draws and sends nothing, and one where a
// creature took a step draws again only the box around the step.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/draw.h"
#include "platform/picture_list.h"
#include "platform/surface.h"

class TDrawList {
 public:
  void Clear() { entries_.clear(); }

  // The same drawing operations as the surface's and draw.h's. Fill covers
  // the whole surface the list is drawn on, whatever its size.
  void Fill(TColor16 colour);
  void FillRect(const TRect& r, TColor16 brush);
  void FrameRect(const TRect& r, TColor16 pen);
  void Rectangle(const TRect& r, TColor16 pen, TColor16 brush) {
    FillRect(r, brush);
    FrameRect(r, pen);
  }
  void Picture(const TPictureList& list, int32_t index, int32_t x, int32_t y);
  // Picture `index` with its top-left corner at (0, 0), under everything
  // else. Where it covers a `width` x `height` surface with pixels of its own
  // (CoversSurface), the list begins with it as with a fill of the whole
  // surface; where it has holes, the pixels before show through them.
  void Backdrop(const TPictureList& list, int32_t index, int32_t width, int32_t height);
  // Text in the game's font, as TPlatform::DrawText draws it.
  void Text(int32_t x, int32_t y, const std::string& utf8, int32_t size, TColor16 colour);
  // A turned picture as DrawRotatedAlpha draws it (alpha 255: DrawRotated).
  void Rotated(const TPictureList& list, int32_t index, int32_t x, int32_t y, int32_t w, int32_t h, double cx,
               double cy, int32_t angle, int32_t alpha = 255);
  // A waving picture as DrawWavy, DrawWavyAdd or DrawWavyAlpha draws it
  // (alpha is the strength of the last two).
  void Wavy(const TPictureList& list, int32_t index, int32_t x, int32_t y, int32_t w, int32_t h,
            int32_t amplitude, int32_t length, int32_t phase, TWaveMix mix = TWaveMix::Copy, int32_t alpha = 255);

  // Draws every entry onto `dst`, in order.
  void Draw(TSurface& dst) const;
  // The same, only within `clips`, boxes that do not overlap: the pixels
  // there come out exactly as a whole Draw makes them, the pixels outside
  // are left alone. Entries are drawn in their order, as Draw draws them.
  void DrawIn(TSurface& dst, const std::vector<TRect>& clips) const;

  // Where a frame drawn from this list can differ from one drawn from
  // `before`, within a `width` x `height` surface. A list that does not
  // begin with a fill of the whole surface leaves pixels as they were, so
  // it differs everywhere. Otherwise: the boxes of the entries
  // that are not in both lists' common beginning and common end, joined
  // where they meet or overlap. An entry covers its pixels in both lists alike only if
  // everything under and over it does too, which the common beginning and
  // end guarantee; entries reordered in the middle are inside the boxes.
  std::vector<TRect> ChangedSince(const TDrawList& before, int32_t width, int32_t height) const;

 private:
  struct TEntry {
    enum Kind : uint8_t { Fill, Picture, Text, Rotated, Wavy };
    Kind kind = Fill;
    TWaveMix mix = TWaveMix::Copy;       // Wavy
    TRect box{};            // every pixel the entry may touch
    TColor16 colour = 0;    // Fill, Text
    const TPictureList* list = nullptr;  // the pictures' kinds
    uint32_t listChanges = 0;            // the pictures' kinds: the list as it was when recorded
    int32_t index = 0;                   // the pictures' kinds: picture index; Text: size
    int32_t x = 0, y = 0;                // Picture, Text, Rotated, Wavy: where it is placed
    int32_t w = 0, h = 0;                // Rotated, Wavy: the size it is scaled to
    double cx = 0, cy = 0;               // Rotated: the turning point, in parts of w and h
    int32_t turn = 0;                    // Rotated: the angle; Wavy: the phase
    int32_t amplitude = 0, length = 0;   // Wavy
    int32_t alpha = 255;                 // Rotated, Wavy
    bool covers = false;                 // Picture: a backdrop with no hole over the w x h surface
    std::string text;                    // Text
    bool operator==(const TEntry& other) const;
  };

  // A new entry of picture `index` of `list` scaled to w x h at x, y, turned
  // or waved by `turn`, covering `box`: what Rotated and Wavy entries share.
  TEntry& AddShaped(TEntry::Kind kind, const TRect& box, const TPictureList& list, int32_t index, int32_t x, int32_t y,
                    int32_t w, int32_t h, int32_t turn, int32_t alpha);
  void DrawEntry(TSurface& dst, const TEntry& e, const TRect& clip) const;

  std::vector<TEntry> entries_;
};
