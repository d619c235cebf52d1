// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text in the game's font from the glyph atlas the native build rendered with
// its font engine: the same letters and the same widths as the native build.
// The lines set are kept as every back end's text keeps them.
#include <cstdint>
#include <string>
#include <utility>

#include "platform/cached_text.h"
#include "platform/glyph_atlas.h"

class TWebText : public TCachedText {
 public:
  explicit TWebText(std::string atlasPath) : atlasPath_(std::move(atlasPath)) {}

  int32_t Height(int32_t size) override;

 protected:
  int32_t Measure(const std::string& utf8, int32_t size) override;
  bool Render(const std::string& utf8, int32_t size, TCoverage& line) override;

 private:
  // False when the atlas cannot be read (said once): the game runs without text.
  bool Loaded();

  std::string atlasPath_;
  bool tried_ = false;
  TGlyphAtlas atlas_;
};
