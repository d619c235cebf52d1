// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/sdl_text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>

namespace {

// SDL2_ttf, with the font engine and the shaping libraries it brings, is
// opened the first time a line of text is set, not when the program starts:
// the title, the first screen, has no text, and the libraries cost memory and
// time at start. The functions the game uses are taken from it by name, with
// the types its header gives them.
struct TTtfLibrary {
  void* library = nullptr;
  decltype(&TTF_Init) init = nullptr;
  decltype(&TTF_Quit) quit = nullptr;
  decltype(&TTF_OpenFontDPI) openFontDpi = nullptr;
  decltype(&TTF_CloseFont) closeFont = nullptr;
  decltype(&TTF_RenderUTF8_Blended) renderUtf8Blended = nullptr;
  decltype(&TTF_SizeUTF8) sizeUtf8 = nullptr;
  decltype(&TTF_FontHeight) fontHeight = nullptr;
};

constexpr const char* kTtfLibrary = "libSDL2_ttf-2.0.so.0";

template <typename Function>
bool Take(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
  return function != nullptr;
}

// The library, opened once; null when it cannot be (SDL_GetError says why).
const TTtfLibrary* Ttf() {
  static TTtfLibrary ttf;
  static bool tried = false;
  if (tried) return ttf.library ? &ttf : nullptr;
  tried = true;
  void* library = SDL_LoadObject(kTtfLibrary);
  if (!library) return nullptr;
  if (!Take(library, "TTF_Init", ttf.init) || !Take(library, "TTF_Quit", ttf.quit) ||
      !Take(library, "TTF_OpenFontDPI", ttf.openFontDpi) || !Take(library, "TTF_CloseFont", ttf.closeFont) ||
      !Take(library, "TTF_RenderUTF8_Blended", ttf.renderUtf8Blended) ||
      !Take(library, "TTF_SizeUTF8", ttf.sizeUtf8) || !Take(library, "TTF_FontHeight", ttf.fontHeight)) {
    SDL_UnloadObject(library);
    return nullptr;
  }
  ttf.library = library;
  return &ttf;
}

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
  if (!started_) return;
  for (auto& [size, font] : fonts_) Ttf()->closeFont(font);
  Ttf()->quit();
}

TTF_Font* TSdlText::Font(int32_t size) {
  if (failed_ || size <= 0) return nullptr;
  if (const auto found = fonts_.find(size); found != fonts_.end()) return found->second;
  if (!started_) {
    if (!Ttf() || Ttf()->init() != 0) {
      failed_ = true;
      std::fprintf(stderr, "Pelnorat: teksto rašyti negalima (%s); žaidžiama be jo.\n",
                   TTF_GetError());
      return nullptr;
    }
    started_ = true;
  }
  TTF_Font* font = Ttf()->openFontDpi(fontPath_.c_str(), size, TSdlText::kHorizontalDpi, TSdlText::kDpi);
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
  SDL_Surface* rendered = Ttf()->renderUtf8Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) return false;
  line = CoverageOf(rendered);
  SDL_FreeSurface(rendered);
  return true;
}

int32_t TSdlText::Measure(const std::string& utf8, int32_t size) {
  if (utf8.empty()) return 0;
  TTF_Font* font = Font(size);
  int w = 0, h = 0;
  if (!font || Ttf()->sizeUtf8(font, utf8.c_str(), &w, &h) != 0) return 0;
  return w;
}

int32_t TSdlText::Height(int32_t size) {
  if (TTF_Font* font = Font(size)) return Ttf()->fontHeight(font);
  return HeightWithoutFont(size);
}
