// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Picture lists (".dxg"): the pictures of one list in index order, each with
// its own transparent colour. The file format is described in docs/formats.md.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/surface.h"

struct TPicture {
  TSurface image;
  TColor16 transparent = 0;  // colour key: pixels of this colour are not drawn
};

// A 24-bit copy of a picture, the working copy of the glow frames' blurs.
struct TBitmap24 {
  int32_t width = 0, height = 0;
  std::vector<uint8_t> rgb;  // width * height * 3, row by row, R G B

  // Blurs the bitmap in place with the given radius (a box blur of that
  // radius, horizontal then vertical, at 24 bits per pixel).
  void Blur(int32_t radius);
  // A glow: blurs with the given radius, then keeps for every channel the
  // brighter of the value before and after. Bright lettering on black stays
  // sharp while a soft light spreads around it, and repeated glows widen
  // the light without ever dimming the lettering.
  void Glow(int32_t radius);
};

// The picture holding a bitmap, black as its transparent colour.
TPicture PictureOf(const TBitmap24& bitmap);

class TPictureList {
 public:
  // Replaces the list with the pictures of a ".dxg" file. Throws EInOutError
  // naming the file when it cannot be opened or is not a valid picture list.
  void LoadFromFile(const std::string& path);
  // The same, holding only the pictures `keep` takes (by index): the others
  // are checked as they are read and left empty (no size, no pixels), so the
  // list keeps its count and every picture its index.
  void LoadFromFile(const std::string& path, const std::function<bool(int32_t)>& keep);
  // The same from bytes already in memory; name is used in error messages.
  void LoadFromBytes(const std::vector<uint8_t>& bytes, const std::string& name);
  // Reads and checks the file as LoadFromFile does, keeping its count, but
  // holds none of its pixels until a picture or a size is first asked for:
  // then the list is read whole from the file again. A list no screen has
  // drawn yet costs no memory. A file that no longer gives the same count
  // then is refused (EInOutError) and the list stays without pixels.
  void LoadWhenDrawn(const std::string& path);
  // Whether the pixels are in memory (false only between LoadWhenDrawn and
  // the first picture asked for).
  bool Holding() const { return waiting_.empty(); }

  int32_t Count() const { return int32_t(items_.size()); }
  int32_t Width(int32_t i) const { return Held()[size_t(i)].image.Width(); }
  int32_t Height(int32_t i) const { return Held()[size_t(i)].image.Height(); }
  const TPicture& operator[](int32_t i) const { return Held()[size_t(i)]; }
  bool Has(int32_t i) const { return i >= 0 && i < Count(); }

  void Add(TPicture picture) {
    Held();
    items_.push_back(std::move(picture));
    Changed();
  }
  // Puts a picture in place of picture i.
  void Set(int32_t i, TPicture picture) {
    Held();
    items_[size_t(i)] = std::move(picture);
    Changed();
  }
  // A 24-bit copy of picture i; its transparent pixels are black in the copy.
  TBitmap24 Bitmap24(int32_t i) const;
  // Appends a new picture holding the bitmap, black as its transparent colour.
  void AddBitmap24(const TBitmap24& bitmap) { Add(PictureOf(bitmap)); }
  void Clear() {
    waiting_.clear();
    items_.clear();
    Changed();
  }
  // A mark that every change of the list renews, with a number no list has
  // had before: a screen that keeps what it drew from it can tell when that
  // is out of date, even when another list comes to lie where it lay.
  uint32_t Changes() const { return changes_; }

  // The bytes of a ".dxg" file holding this list (used by the asset compiler).
  std::vector<uint8_t> SaveToBytes() const;

 private:
  void Changed();
  // The pictures, read first when they are still waiting in their file.
  const std::vector<TPicture>& Held() const {
    if (!waiting_.empty()) ReadWaiting();
    return items_;
  }
  void ReadWaiting() const;

  // Reading the pixels a list was waiting for changes none of its pictures as
  // the screens see them, so it is done from the const accessors.
  mutable std::vector<TPicture> items_;
  mutable std::string waiting_;  // the file whose pixels are not read yet
  uint32_t changes_ = 0;
};
