// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text in the game's font, DejaVu Sans, through SDL2_ttf. Each size's font is
// opened once; the lines set are kept as every back end's text keeps them.
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "platform/cached_text.h"

typedef struct _TTF_Font TTF_Font;

class TSdlText : public TCachedText {
 public:
  static constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  // The screens were laid out for a narrower face than DejaVu Sans, so its
  // letters are set a sixth narrower than they are high; the longest lines
  // ("Kambariai atsitiktiniai:" before its answer, the info footer) then fit
  // where they stand.
  static constexpr unsigned kHorizontalDpi = 80;

  explicit TSdlText(std::string fontPath = kFontPath) : fontPath_(std::move(fontPath)) {}
  TSdlText(const TSdlText&) = delete;
  TSdlText& operator=(const TSdlText&) = delete;
  ~TSdlText() override;

  int32_t Height(int32_t size) override;

 protected:
  int32_t Measure(const std::string& utf8, int32_t size) override;
  bool Render(const std::string& utf8, int32_t size, TCoverage& line) override;

 private:
  // The font at this size, or null when the font cannot be used (said once).
  TTF_Font* Font(int32_t size);

  std::string fontPath_;
  bool started_ = false;
  bool failed_ = false;
  std::map<int32_t, TTF_Font*> fonts_;
};
