// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/web_text.h"

#include <cstdio>

#include "platform/errors.h"
#include "platform/text_file.h"

// tried_ is set before the read, so a missing atlas is reported once and never read again; Loaded
// then says whether the atlas holds anything.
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

bool TWebText::Render(const std::string& utf8, int32_t size, TCoverage& line) {
  if (!Loaded()) return false;
  line = atlas_.Render(utf8, size);
  return true;
}

int32_t TWebText::Measure(const std::string& utf8, int32_t size) {
  // Empty text, a size of zero or less, or no atlas measures 0.
  if (utf8.empty() || size <= 0 || !Loaded()) return 0;
  return atlas_.Width(utf8, size);
}

int32_t TWebText::Height(int32_t size) {
  // With no usable atlas, heights still come from HeightWithoutFont.
  if (size > 0 && Loaded()) return atlas_.Height(size);
  return HeightWithoutFont(size);
}
