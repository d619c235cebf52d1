#include "platform/sdl/sdl_text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>

namespace {

// The coverage of each pixel of a rendering, which the blended renderer
// keeps in the alpha channel (its colour channels are the text colour).
TCoverage CoverageOf(SDL_Surface* rendered) {
  TCoverage coverage;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return coverage;
  coverage.width = argb->w;
  coverage.height = argb->h;
  coverage.alpha.resize(size_t(argb->w) * size_t(argb->h));
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                        size_t(y) * size_t(argb->pitch));
    for (int x = 0; x < argb->w; ++x)
      coverage.alpha[size_t(y) * size_t(argb->w) + size_t(x)] = uint8_t(row[x] >> 24);
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return coverage;
}

}  // namespace

TSdlText::~TSdlText() {
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
  if (started_) TTF_Quit();
}

TTF_Font* TSdlText::Font(int32_t size) {
  if (failed_ || size <= 0) return nullptr;
  if (const auto found = fonts_.find(size); found != fonts_.end()) return found->second;
  if (!started_) {
    if (TTF_Init() != 0) {
      failed_ = true;
      std::fprintf(stderr, "Pelnorat: teksto rašyti negalima (%s); žaidžiama be jo.\n",
                   TTF_GetError());
      return nullptr;
    }
    started_ = true;
  }
  TTF_Font* font = TTF_OpenFontDPI(fontPath_.c_str(), size, TSdlText::kHorizontalDpi, TSdlText::kDpi);
  if (!font) {
    // Without the font the screens show no text, but the game goes on.
    failed_ = true;
    std::fprintf(stderr, "Pelnorat: nepavyko atidaryti šrifto %s (%s); žaidžiama be teksto.\n",
                 fontPath_.c_str(), TTF_GetError());
    return nullptr;
  }
  fonts_.emplace(size, font);
  return font;
}

bool TSdlText::Render(const std::string& utf8, int32_t size, TCoverage& line) {
  TTF_Font* font = Font(size);
  if (!font) return false;
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) return false;
  line = CoverageOf(rendered);
  SDL_FreeSurface(rendered);
  return true;
}

int32_t TSdlText::Measure(const std::string& utf8, int32_t size) {
  if (utf8.empty()) return 0;
  TTF_Font* font = Font(size);
  int w = 0, h = 0;
  if (!font || TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) return 0;
  return w;
}

int32_t TSdlText::Height(int32_t size) {
  if (TTF_Font* font = Font(size)) return TTF_FontHeight(font);
  return HeightWithoutFont(size);
}
