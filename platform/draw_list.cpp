// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/draw_list.h"

#include <algorithm>
#include <cstring>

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

// Two entries are equal when they draw the same: only the fields their kind
// sets are compared (the others keep their first values in every entry of
// that kind), the box first, since it differs most often.
bool TDrawList::TEntry::operator==(const TEntry& o) const {
  if (box != o.box || kind != o.kind) return false;
  const auto samePicture = [&] { return list == o.list && listChanges == o.listChanges && index == o.index; };
  const auto sameShape = [&] {
    return samePicture() && x == o.x && y == o.y && w == o.w && h == o.h && turn == o.turn && alpha == o.alpha;
  };
  switch (kind) {
    case Fill: return colour == o.colour;
    case Picture: return samePicture() && x == o.x && y == o.y && covers == o.covers && w == o.w && h == o.h;
    case Text: return colour == o.colour && index == o.index && x == o.x && y == o.y && text == o.text;
    case Rotated: return sameShape() && cx == o.cx && cy == o.cy;
    case Wavy: return sameShape() && amplitude == o.amplitude && length == o.length && mix == o.mix;
  }
  return false;
}

void TDrawList::Fill(TColor16 colour) {
  constexpr int32_t kFar = 1 << 30;
  FillRect({-kFar, -kFar, kFar, kFar}, colour);
}

void TDrawList::FillRect(const TRect& r, TColor16 brush) {
  if (IsEmpty(r)) return;
  TEntry& e = entries_.emplace_back();
  e.kind = TEntry::Fill;
  e.box = r;
  e.colour = brush;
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
  TEntry& e = entries_.emplace_back();
  e.kind = TEntry::Picture;
  e.box = {x, y, x + list.Width(index), y + list.Height(index)};
  e.list = &list;
  e.listChanges = list.Changes();
  e.index = index;
  e.x = x;
  e.y = y;
}

void TDrawList::Backdrop(const TPictureList& list, int32_t index, int32_t width, int32_t height) {
  if (!list.Has(index)) return;
  Picture(list, index, 0, 0);
  if (!CoversSurface(list, index, width, height)) return;
  TEntry& e = entries_.back();
  e.covers = true;
  e.w = width;
  e.h = height;
}

void TDrawList::Text(int32_t x, int32_t y, const std::string& utf8, int32_t size, TColor16 colour) {
  size = FittedTextSize(x, utf8, size);
  TEntry& e = entries_.emplace_back();
  e.kind = TEntry::Text;
  e.box = {x - kTextMargin, y - kTextMargin, x + Platform->TextWidth(utf8, size) + kTextMargin,
           y + Platform->TextHeight(size) + kTextMargin};
  e.colour = colour;
  e.index = size;
  e.x = x;
  e.y = y;
  e.text = utf8;
}

TDrawList::TEntry& TDrawList::AddShaped(TEntry::Kind kind, const TRect& box, const TPictureList& list, int32_t index,
                                        int32_t x, int32_t y, int32_t w, int32_t h, int32_t turn, int32_t alpha) {
  TEntry& e = entries_.emplace_back();
  e.kind = kind;
  e.box = box;
  e.list = &list;
  e.listChanges = list.Changes();
  e.index = index;
  e.x = x;
  e.y = y;
  e.w = w;
  e.h = h;
  e.turn = turn;
  e.alpha = std::min(alpha, 255);
  return e;
}

void TDrawList::Rotated(const TPictureList& list, int32_t index, int32_t x, int32_t y, int32_t w, int32_t h,
                        double cx, double cy, int32_t angle, int32_t alpha) {
  if (alpha <= 0 || !list.Has(index)) return;
  TEntry& e = AddShaped(TEntry::Rotated, RotatedBox(x, y, w, h, cx, cy, angle), list, index, x, y, w, h, angle, alpha);
  e.cx = cx;
  e.cy = cy;
}

void TDrawList::Wavy(const TPictureList& list, int32_t index, int32_t x, int32_t y, int32_t w, int32_t h,
                     int32_t amplitude, int32_t length, int32_t phase, TWaveMix mix, int32_t alpha) {
  if (mix == TWaveMix::Copy) alpha = 255;
  if (alpha <= 0 || !list.Has(index)) return;
  TEntry& e = AddShaped(TEntry::Wavy, WavyBox(x, y, w, h, amplitude, length, phase), list, index, x, y, w, h, phase, alpha);
  e.mix = mix;
  e.amplitude = amplitude;
  e.length = length;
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
        Platform->DrawText(dst, e.x, e.y, e.text, e.index, e.colour);
      else
        DrawTextIn(dst, e.x, e.y, e.text, e.index, e.colour, clip);
      return;
    case TEntry::Rotated:
      DrawRotatedIn(dst, *e.list, e.index, e.x, e.y, e.w, e.h, e.cx, e.cy, e.turn, e.alpha, clip);
      return;
    case TEntry::Wavy:
      DrawWavyIn(dst, *e.list, e.index, e.x, e.y, e.w, e.h, e.amplitude, e.length, e.turn, e.mix, e.alpha, clip);
      return;
  }
}

void TDrawList::Draw(TSurface& dst) const {
  const TRect whole{0, 0, dst.Width(), dst.Height()};
  for (const TEntry& e : entries_) DrawEntry(dst, e, whole);
}

void TDrawList::DrawIn(TSurface& dst, const std::vector<TRect>& clips) const {
  std::vector<TRect> within;
  for (const TRect& clip : clips)
    if (const TRect r = Intersection(clip, {0, 0, dst.Width(), dst.Height()}); !IsEmpty(r)) within.push_back(r);
  for (const TEntry& e : entries_)
    for (const TRect& clip : within)
      if (!IsEmpty(Intersection(e.box, clip))) DrawEntry(dst, e, clip);
}

std::vector<TRect> TDrawList::ChangedSince(const TDrawList& before, int32_t width, int32_t height) const {
  const TRect whole{0, 0, width, height};
  const std::vector<TEntry>& a = before.entries_;
  const std::vector<TEntry>& b = entries_;
  // The first entry covers every pixel: a fill of the whole surface, or a
  // backdrop with no hole over it.
  auto grounded = [&](const std::vector<TEntry>& list) {
    if (list.empty()) return false;
    const TEntry& first = list[0];
    if (first.kind == TEntry::Fill) return Inside(whole, first.box);
    return first.kind == TEntry::Picture && first.covers && width <= first.w && height <= first.h;
  };
  if (!grounded(a) || !grounded(b)) return {whole};
  std::vector<TRect> boxes;
  auto changed = [&](const TEntry& e) {
    const TRect box = Intersection(e.box, whole);
    if (!IsEmpty(box)) boxes.push_back(box);
  };
  // Walks both lists together, pairing equal entries in order; an entry left
  // unpaired marks its box as changed.
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (a[i] == b[j]) {
      ++i, ++j;
      continue;
    }
    size_t skip = 1;
    while (skip <= kLookAhead && !(i + skip < a.size() && a[i + skip] == b[j]) &&
           !(j + skip < b.size() && a[i] == b[j + skip]))
      ++skip;
    if (skip > kLookAhead) {  // one entry replaced by another
      changed(a[i++]);
      changed(b[j++]);
    } else if (i + skip < a.size() && a[i + skip] == b[j]) {  // entries gone from the new list
      while (skip-- > 0) changed(a[i++]);
    } else {  // entries new in it
      while (skip-- > 0) changed(b[j++]);
    }
    if (boxes.size() > 4 * kMostBoxes) return {whole};
  }
  for (; i < a.size(); ++i) changed(a[i]);
  for (; j < b.size(); ++j) changed(b[j]);
  if (boxes.size() > 4 * kMostBoxes) return {whole};
  Join(boxes);
  if (boxes.size() > kMostBoxes) return {whole};
  return boxes;
}
