#pragma once
// Text in the game's font from the glyph atlas the native build rendered with
// its font engine: the same letters and the same widths as the native build.
// Each line is set once and kept, since every screen draws the same lines
// again at every tick.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/glyph_atlas.h"
#include "platform/lru_cache.h"
#include "platform/surface.h"
#include "platform/text_coverage.h"

class TWebText {
 public:
  static constexpr size_t kCachedTexts = 512;

  explicit TWebText(std::string atlasPath) : atlasPath_(std::move(atlasPath)) {}

  void Draw(TSurface& dst, int32_t x, int32_t y, const std::string& utf8, int32_t size, TColor16 colour);
  int32_t Width(const std::string& utf8, int32_t size);
  int32_t Height(int32_t size);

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

  // False when the atlas cannot be read (said once): the game runs without text.
  bool Loaded();

  std::string atlasPath_;
  bool tried_ = false;
  TGlyphAtlas atlas_;
  TLruCache<TKey, TCoverage, TKeyHash> cache_{kCachedTexts};
};
