// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/draw_list.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "platform/draw.h"
#include "platform/platform.h"
#include "platform/text_fit.h"

namespace {

// A glyph may lean a pixel or two out of the box its font gives the text.
constexpr int32_t kTextMargin = 2;
// An entry missing from one list is looked for this far ahead in the
// other: an item taken or a creature gone shifts the rest by one.
constexpr size_t kLookAhead = 8;
// Boxes this close are drawn as one: one larger box costs less than two.
constexpr int32_t kJoinGap = 8;
// Past this many separate boxes the whole surface is drawn.
constexpr size_t kMostBoxes = 64;

bool Near(const TRect& a, const TRect& b) {
  return a.left <= b.right + kJoinGap && b.left <= a.right + kJoinGap && a.top <= b.bottom + kJoinGap &&
         b.top <= a.bottom + kJoinGap;
}

// Joins boxes that meet or nearly meet until no two do.
void Join(std::vector<TRect>& boxes) {
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < boxes.size(); ++i)
      for (size_t j = i + 1; j < boxes.size();) {
        if (Near(boxes[i], boxes[j])) {
          boxes[i] = Union(boxes[i], boxes[j]);
          boxes.erase(boxes.begin() + std::ptrdiff_t(j));
          joined = true;
        } else {
          ++j;
        }
      }
  }
}

void CopyRect(const TSurface& from, int32_t fromX, int32_t fromY, TSurface& to, int32_t toX, int32_t toY,
              int32_t width, int32_t height) {
  for (int32_t r = 0; r < height; ++r)
    std::memcpy(to.Row(toY + r) + toX, from.Row(fromY + r) + fromX, size_t(width) * sizeof(TColor16));
}

// Text knows no clip: it is drawn on a copy of the clipped pixels, which
// then go back.
void DrawTextIn(TSurface& dst, int32_t x, int32_t y, const std::string& utf8, int32_t size, TColor16 colour,
                const TRect& clip) {
  const int32_t w = clip.right - clip.left, h = clip.bottom - clip.top;
  TSurface part(w, h);
  CopyRect(dst, clip.left, clip.top, part, 0, 0, w, h);
  Platform->DrawText(part, x - clip.left, y - clip.top, utf8, size, colour);
  CopyRect(part, 0, 0, dst, clip.left, clip.top, w, h);
}

bool Inside(const TRect& inner, const TRect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

}  // namespace

// Two entries are the same when they draw the same: only the fields their
// kind sets are compared, the box first, since it differs most often.
bool TDrawList::Same(const TDrawList& la, const TEntry& a, const TDrawList& lb, const TEntry& b) {
  if (a.box != b.box || a.kind != b.kind) return false;
  const auto samePicture = [&] {
    return a.list == b.list && a.listChanges == b.listChanges && a.index == b.index && a.x == b.x && a.y == b.y;
  };
  switch (a.kind) {
    case TEntry::Fill: return a.colour == b.colour;
    case TEntry::Picture:
      return samePicture() && a.covers == b.covers && (!a.covers || la.shapes_[a.more] == lb.shapes_[b.more]);
    case TEntry::Text:
      return a.colour == b.colour && a.index == b.index && a.x == b.x && a.y == b.y &&
             la.texts_[a.more] == lb.texts_[b.more];
    case TEntry::Rotated:
    case TEntry::Wavy: return samePicture() && la.shapes_[a.more] == lb.shapes_[b.more];
  }
  return false;
}

void TDrawList::Grow() { entries_.resize(std::max<size_t>(256, 2 * entries_.size())); }

void TDrawList::Fill(TColor16 colour) {
  constexpr int32_t kFar = 1 << 30;
  FillRect({-kFar, -kFar, kFar, kFar}, colour);
}

// The four sides as the surface draws them.
void TDrawList::FrameRect(const TRect& r, TColor16 pen) {
  if (IsEmpty(r)) return;
  FillRect({r.left, r.top, r.right, r.top + 1}, pen);
  FillRect({r.left, r.bottom - 1, r.right, r.bottom}, pen);
  FillRect({r.left, r.top, r.left + 1, r.bottom}, pen);
  FillRect({r.right - 1, r.top, r.right, r.bottom}, pen);
}

void TDrawList::Picture(const TPictureList& list, int32_t index, int32_t x, int32_t y) {
  if (!list.Has(index)) return;
  Add({{x, y, x + list.Width(index), y + list.Height(index)}, &list, list.Changes(), index, x, y, 0, 0, TEntry::Picture,
       false});
}

void TDrawList::Backdrop(const TPictureList& list, int32_t index, int32_t width, int32_t height) {
  if (!list.Has(index)) return;
  Picture(list, index, 0, 0);
  if (!CoversSurface(list, index, width, height)) return;
  TEntry& e = entries_[count_ - 1];
  e.covers = true;
  e.more = uint32_t(shapes_.size());
  TShape& surface = shapes_.emplace_back();
  surface.w = width;
  surface.h = height;
}

void TDrawList::Text(int32_t x, int32_t y, const std::string& utf8, int32_t size, TColor16 colour) {
  size = FittedTextSize(x, utf8, size);
  const TRect box{x - kTextMargin, y - kTextMargin, x + Platform->TextWidth(utf8, size) + kTextMargin,
                  y + Platform->TextHeight(size) + kTextMargin};
  Add({box, nullptr, 0, size, x, y, uint32_t(texts_.size()), colour, TEntry::Text, false});
  texts_.push_back(utf8);
}

void TDrawList::AddShaped(TEntry::Kind kind, const TRect& box, const TPictureList& list, int32_t index, int32_t x,
                          int32_t y, const TShape& shape) {
  Add({box, &list, list.Changes(), index, x, y, uint32_t(shapes_.size()), 0, kind, false});
  shapes_.push_back(shape);
  shapes_.back().alpha = std::min(shape.alpha, 255);
}

void TDrawList::Rotated(const TPictureList& list, int32_t index, int32_t x, int32_t y, int32_t w, int32_t h,
                        double cx, double cy, int32_t angle, int32_t alpha) {
  if (alpha <= 0 || !list.Has(index)) return;
  TShape shape;
  shape.w = w;
  shape.h = h;
  shape.cx = cx;
  shape.cy = cy;
  shape.turn = angle;
  shape.alpha = alpha;
  AddShaped(TEntry::Rotated, RotatedBox(x, y, w, h, cx, cy, angle), list, index, x, y, shape);
}

void TDrawList::Wavy(const TPictureList& list, int32_t index, int32_t x, int32_t y, int32_t w, int32_t h,
                     int32_t amplitude, int32_t length, int32_t phase, TWaveMix mix, int32_t alpha,
                     int32_t firstRow) {
  if (mix == TWaveMix::Copy) alpha = 255;
  if (alpha <= 0 || !list.Has(index)) return;
  TShape shape;
  shape.w = w;
  shape.h = h;
  shape.turn = phase;
  shape.amplitude = amplitude;
  shape.length = length;
  shape.alpha = alpha;
  shape.mix = mix;
  shape.firstRow = firstRow;
  AddShaped(TEntry::Wavy, WavyBox(x, y, w, h, amplitude, length, phase, firstRow), list, index, x, y, shape);
}

void TDrawList::DrawEntry(TSurface& dst, const TEntry& e, const TRect& clip) const {
  const TRect whole{0, 0, dst.Width(), dst.Height()};
  switch (e.kind) {
    case TEntry::Fill:
      dst.FillRect(Intersection(e.box, clip), e.colour);
      return;
    case TEntry::Picture:
      if (clip == whole)
        DrawPicture(dst, *e.list, e.index, e.x, e.y);
      else
        DrawPictureIn(dst, *e.list, e.index, e.x, e.y, clip);
      return;
    case TEntry::Text:
      if (clip == whole || Inside(e.box, clip))
        Platform->DrawText(dst, e.x, e.y, texts_[e.more], e.index, e.colour);
      else
        DrawTextIn(dst, e.x, e.y, texts_[e.more], e.index, e.colour, clip);
      return;
    case TEntry::Rotated: {
      const TShape& s = shapes_[e.more];
      DrawRotatedIn(dst, *e.list, e.index, e.x, e.y, s.w, s.h, s.cx, s.cy, s.turn, s.alpha, clip);
      return;
    }
    case TEntry::Wavy: {
      const TShape& s = shapes_[e.more];
      DrawWavyIn(dst, *e.list, e.index, e.x, e.y, s.w, s.h, s.amplitude, s.length, s.turn, s.mix, s.alpha, clip,
                 s.firstRow);
      return;
    }
  }
}

void TDrawList::Draw(TSurface& dst) const {
  const TRect whole{0, 0, dst.Width(), dst.Height()};
  for (size_t i = 0; i < count_; ++i) DrawEntry(dst, entries_[i], whole);
}

void TDrawList::DrawIn(TSurface& dst, const std::vector<TRect>& clips) const {
  std::vector<TRect> within;
  for (const TRect& clip : clips)
    if (const TRect r = Intersection(clip, {0, 0, dst.Width(), dst.Height()}); !IsEmpty(r)) within.push_back(r);
  for (size_t i = 0; i < count_; ++i)
    for (const TEntry& e = entries_[i]; const TRect& clip : within)
      if (!IsEmpty(Intersection(e.box, clip))) DrawEntry(dst, e, clip);
}

std::vector<TRect> TDrawList::ChangedSince(const TDrawList& before, int32_t width, int32_t height) const {
  const TRect whole{0, 0, width, height};
  const TEntry* a = before.entries_.data();
  const TEntry* b = entries_.data();
  const size_t aSize = before.count_, bSize = count_;
  // The first entry covers every pixel: a fill of the whole surface, or a
  // backdrop with no hole over it.
  auto grounded = [&](const TDrawList& list) {
    if (list.count_ == 0) return false;
    const TEntry& first = list.entries_[0];
    if (first.kind == TEntry::Fill) return Inside(whole, first.box);
    return first.kind == TEntry::Picture && first.covers && width <= list.shapes_[first.more].w &&
           height <= list.shapes_[first.more].h;
  };
  if (!grounded(before) || !grounded(*this)) return {whole};
  // Whether entry i of the list before draws what entry j of this one does.
  // Fills and pictures other than covering backdrops set every field of
  // their entries, with nothing between the fields: their bytes say it all.
  static_assert(std::has_unique_object_representations_v<TEntry>);
  const auto same = [&](size_t i, size_t j) {
    const TEntry &x = a[i], &y = b[j];
    if (x.kind <= TEntry::Picture && !x.covers) return std::memcmp(&x, &y, sizeof(TEntry)) == 0;
    return Same(before, x, *this, y);
  };
  std::vector<TRect> boxes;
  auto changed = [&](const TEntry& e) {
    const TRect box = Intersection(e.box, whole);
    if (!IsEmpty(box)) boxes.push_back(box);
  };
  // Walks both lists together, pairing equal entries in order; an entry left
  // unpaired marks its box as changed.
  size_t i = 0, j = 0;
  while (i < aSize && j < bSize) {
    if (same(i, j)) {
      ++i, ++j;
      continue;
    }
    size_t skip = 1;
    while (skip <= kLookAhead && !(i + skip < aSize && same(i + skip, j)) &&
           !(j + skip < bSize && same(i, j + skip)))
      ++skip;
    if (skip > kLookAhead) {  // one entry replaced by another
      changed(a[i++]);
      changed(b[j++]);
    } else if (i + skip < aSize && same(i + skip, j)) {  // entries gone from the new list
      while (skip-- > 0) changed(a[i++]);
    } else {  // entries new in it
      while (skip-- > 0) changed(b[j++]);
    }
    if (boxes.size() > 4 * kMostBoxes) return {whole};
  }
  for (; i < aSize; ++i) changed(a[i]);
  for (; j < bSize; ++j) changed(b[j]);
  if (boxes.size() > 4 * kMostBoxes) return {whole};
  Join(boxes);
  if (boxes.size() > kMostBoxes) return {whole};
  return boxes;
}
