#pragma once
// Text in the game's font, DejaVu Sans, through SDL2_ttf. Sizes are points of
// a 96 DPI desktop, the sizes the screens were laid out for. Each size's font
// is opened once, and each text is rendered once into a coverage box that
// stays cached, since every screen draws the same texts again at every tick.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "platform/lru_cache.h"
#include "platform/surface.h"
#include "platform/text_coverage.h"

typedef struct _TTF_Font TTF_Font;

class TSdlText {
 public:
  static constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr size_t kCachedTexts = 512;
  // Point sizes are those of a 96 DPI desktop: size 20 is about 27 pixels
  // high. The screens were laid out for a narrower face than DejaVu Sans, so
  // its letters are set a sixth narrower than they are high; the longest
  // lines ("Kambariai atsitiktiniai:" before its answer, the info footer)
  // then fit where they stand.
  static constexpr unsigned kDpi = 96;
  static constexpr unsigned kHorizontalDpi = 80;

  explicit TSdlText(std::string fontPath = kFontPath) : fontPath_(std::move(fontPath)) {}
  TSdlText(const TSdlText&) = delete;
  TSdlText& operator=(const TSdlText&) = delete;
  ~TSdlText();

  void Draw(TSurface& dst, int32_t x, int32_t y, const std::string& utf8, int32_t size,
            TColor16 colour);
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

  // The font at this size, or null when the font cannot be used (said once).
  TTF_Font* Font(int32_t size);
  const TCoverage* Rendered(const std::string& utf8, int32_t size);

  std::string fontPath_;
  bool started_ = false;
  bool failed_ = false;
  std::map<int32_t, TTF_Font*> fonts_;
  TLruCache<TKey, TCoverage, TKeyHash> cache_{kCachedTexts};
};
