#include "platform/cached_text.h"

#include <utility>

void TCachedText::Draw(TSurface& dst, int32_t x, int32_t y, const std::string& utf8, int32_t size,
                       TColor16 colour) {
  if (utf8.empty() || size <= 0) return;
  const TKey key{utf8, size};
  const TCoverage* line = cache_.Find(key);
  if (!line) {
    TCoverage rendered;
    if (!Render(utf8, size, rendered)) return;
    line = &cache_.Insert(key, std::move(rendered));
  }
  BlendCoverage(dst, x, y, *line, colour);
}
