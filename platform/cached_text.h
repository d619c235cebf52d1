// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text in the game's font as a back end sets it: each line is set once into a
// coverage box and kept, since every screen draws the same lines again at
// every tick. A back end says how a line is set and how wide and high the
// letters are; the font is DejaVu Sans in both the window and the browser.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/lru_cache.h"
#include "platform/surface.h"
#include "platform/text_coverage.h"

class TCachedText {
 public:
  static constexpr size_t kCachedTexts = 512;
  // Sizes are points of a 96 DPI desktop, the sizes the screens were laid
  // out for: size 20 is about 27 pixels high.
  static constexpr unsigned kDpi = 96;

  virtual ~TCachedText() = default;

  // The line in `colour` with its box's top-left corner at (x, y); nothing
  // when the line cannot be set.
  void Draw(TSurface& dst, int32_t x, int32_t y, const std::string& utf8, int32_t size, TColor16 colour);
  // The width of the line, measured once and kept: a screen that lays out
  // its text every tick asks for the same lines again.
  int32_t Width(const std::string& utf8, int32_t size);
  virtual int32_t Height(int32_t size) = 0;

 protected:
  virtual int32_t Measure(const std::string& utf8, int32_t size) = 0;
  // Sets a line that is not kept yet; false when it cannot be set (no font),
  // and then it is not kept either.
  virtual bool Render(const std::string& utf8, int32_t size, TCoverage& line) = 0;
  // Without the font, the height the font would have had, so that layouts
  // made from it keep their shape.
  static int32_t HeightWithoutFont(int32_t size) { return size > 0 ? size * int32_t(kDpi) / 72 : 0; }

 private:
  struct TKey {
    std::string text;
    int32_t size;
    bool operator==(const TKey&) const = default;
  };
  struct TKeyHash {
    size_t operator()(const TKey& k) const {
      return std::hash<std::string>()(k.text) * 31u + std::hash<int32_t>()(k.size);
    }
  };

  TLruCache<TKey, TCoverage, TKeyHash> cache_{kCachedTexts};
  TLruCache<TKey, int32_t, TKeyHash> widths_{kCachedTexts};
};
