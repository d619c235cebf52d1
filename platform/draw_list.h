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
  void Clear() {
    count_ = 0;
    shapes_.clear();
    texts_.clear();
  }

  // The same drawing operations as the surface's and draw.h's. Fill covers
  // the whole surface the list is drawn on, whatever its size.
  void Fill(TColor16 colour);
  void FillRect(const TRect& r, TColor16 brush) {
    if (!IsEmpty(r)) Add({r, nullptr, 0, 0, 0, 0, 0, brush, TEntry::Fill, false});
  }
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
  // (alpha is the strength of the last two); a picture cut from a taller one
  // waves as its rows did there (DrawWavyIn's firstRow).
  void Wavy(const TPictureList& list, int32_t index, int32_t x, int32_t y, int32_t w, int32_t h,
            int32_t amplitude, int32_t length, int32_t phase, TWaveMix mix = TWaveMix::Copy, int32_t alpha = 255,
            int32_t firstRow = 0);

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
  // An entry is kept small, the same for every kind, since a frame makes
  // thousands of them: what only a few kinds need (a text's letters, the
  // scaling, turn and wave of a turned or waving picture, the surface a
  // backdrop covers) is kept beside the entries, at the entry's `more`.
  struct TEntry {
    enum Kind : uint8_t { Fill, Picture, Text, Rotated, Wavy };
    TRect box;                     // every pixel the entry may touch
    const TPictureList* list;      // the pictures' kinds
    uint32_t listChanges;          // the pictures' kinds: the list as it was when recorded
    int32_t index;                 // the pictures' kinds: picture index; Text: size
    int32_t x, y;                  // all but Fill: where it is placed
    uint32_t more;                 // Text: its place in texts_; Rotated, Wavy, a covering Picture: in shapes_
    TColor16 colour;               // Fill, Text
    Kind kind;
    bool covers;                   // Picture: a backdrop with no hole over the shape's w x h surface
  };
  // What turned and waving pictures add, and the surface a backdrop covers.
  struct TShape {
    int32_t w = 0, h = 0;               // Rotated, Wavy: the size it is scaled to; a covering Picture: the surface
    double cx = 0, cy = 0;              // Rotated: the turning point, in parts of w and h
    int32_t turn = 0;                   // Rotated: the angle; Wavy: the phase
    int32_t amplitude = 0, length = 0;  // Wavy
    int32_t alpha = 255;                // Rotated, Wavy
    TWaveMix mix = TWaveMix::Copy;      // Wavy
    int32_t firstRow = 0;               // Wavy: the row of the whole picture its first row was
    bool operator==(const TShape&) const = default;
  };

  // Puts `e` at the end of the list.
  void Add(const TEntry& e) {
    if (count_ == entries_.size()) Grow();
    entries_[count_++] = e;
  }
  // Makes room for more entries.
  void Grow();
  // Whether entry `a` of list `la` draws what entry `b` of list `lb` does.
  static bool Same(const TDrawList& la, const TEntry& a, const TDrawList& lb, const TEntry& b);
  // A new entry of picture `index` of `list` at x, y, turned or waved as
  // `shape` says, covering `box`: what Rotated and Wavy entries share.
  void AddShaped(TEntry::Kind kind, const TRect& box, const TPictureList& list, int32_t index, int32_t x, int32_t y,
                 const TShape& shape);
  void DrawEntry(TSurface& dst, const TEntry& e, const TRect& clip) const;

  // The list is the first count_ entries; those after them are room kept
  // from earlier frames, so that a frame like the one before allocates nothing.
  std::vector<TEntry> entries_;
  size_t count_ = 0;
  std::vector<TShape> shapes_;
  std::vector<std::string> texts_;
};
