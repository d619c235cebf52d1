#include "platform/web/web_text.h"

#include <cstdio>

#include "platform/errors.h"
#include "platform/text_file.h"

bool TWebText::Loaded() {
  if (!tried_) {
    tried_ = true;
    try {
      atlas_.Load(ReadFileBytes(atlasPath_), atlasPath_);
    } catch (const EGameError& error) {
      std::fprintf(stderr, "Pelnorat: no text can be drawn (%s); the game runs without it.\n", error.what());
    }
  }
  return !atlas_.Empty();
}

void TWebText::Draw(TSurface& dst, int32_t x, int32_t y, const std::string& utf8, int32_t size, TColor16 colour) {
  if (utf8.empty() || size <= 0 || !Loaded()) return;
  const TKey key{utf8, size};
  const TCoverage* line = cache_.Find(key);
  if (!line) line = &cache_.Insert(key, atlas_.Render(utf8, size));
  BlendCoverage(dst, x, y, *line, colour);
}

int32_t TWebText::Width(const std::string& utf8, int32_t size) {
  if (utf8.empty() || size <= 0 || !Loaded()) return 0;
  return atlas_.Width(utf8, size);
}

int32_t TWebText::Height(int32_t size) {
  if (size > 0 && Loaded()) return atlas_.Height(size);
  // Without the atlas, the height the font would have had (96 DPI points),
  // so that layouts made from it keep their shape.
  return size > 0 ? size * 96 / 72 : 0;
}
