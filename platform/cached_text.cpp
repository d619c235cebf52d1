// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/cached_text.h"

#include <utility>

// A width is looked up by text and size together; on a miss the back end's Measure gives it and it
// is kept in widths_, so a layout repeated every tick measures each line only once.
int32_t TCachedText::Width(const std::string& utf8, int32_t size) {
  TKey key{utf8, size};
  if (const int32_t* known = widths_.Find(key)) return *known;
  const int32_t width = Measure(utf8, size);
  return widths_.Insert(std::move(key), width);
}

void TCachedText::Draw(TSurface& dst, int32_t x, int32_t y, const std::string& utf8, int32_t size,
                       TColor16 colour) {
  if (utf8.empty() || size <= 0) return;
  const TKey key{utf8, size};
  const TCoverage* line = cache_.Find(key);
  if (!line) {
    TCoverage rendered;
    // When Render fails (no font), nothing is kept, so a later Draw of the same line tries to set
    // it again.
    if (!Render(utf8, size, rendered)) return;
    line = &cache_.Insert(key, std::move(rendered));
  }
  BlendCoverage(dst, x, y, *line, colour);
}
