#include "tools/assetc/lettering.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "tools/assetc/source_text.h"

namespace {

const char* FontFile(const std::string& face) {
  if (face == "sans") return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  if (face == "sans-bold") return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  if (face == "serif-bold") return "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
  return nullptr;
}

std::map<std::pair<std::string, int32_t>, TTF_Font*>& Fonts() {
  static std::map<std::pair<std::string, int32_t>, TTF_Font*> fonts;
  return fonts;
}

TTF_Font* OpenFont(const std::string& face, int32_t size) {
  auto key = std::make_pair(face, size);
  auto it = Fonts().find(key);
  if (it != Fonts().end()) return it->second;
  const char* file = FontFile(face);
  if (!file) throw TAssetError("unknown type face '" + face + "' (sans, sans-bold, serif-bold)");
  if (!TTF_WasInit() && TTF_Init() != 0) throw TAssetError(std::string("font engine: ") + TTF_GetError());
  TTF_Font* font = TTF_OpenFont(file, size);
  if (!font) throw TAssetError(std::string(file) + ": " + TTF_GetError());
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  Fonts()[key] = font;
  return font;
}

}  // namespace

TInkBox InkBox(const TMask& mask) {
  TInkBox box{mask.width, mask.height, -1, -1};
  for (int32_t y = 0; y < mask.height; ++y)
    for (int32_t x = 0; x < mask.width; ++x)
      if (mask.At(x, y) > 0.02f) {
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x);
        box.bottom = std::max(box.bottom, y);
      }
  if (box.right < 0) return TInkBox{};
  return box;
}

TMask RenderText(const std::string& utf8, const std::string& face, int32_t size) {
  TTF_Font* font = OpenFont(face, size);
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, utf8.c_str(), white);
  if (!rendered) throw TAssetError("cannot render '" + utf8 + "': " + TTF_GetError());
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!argb) throw TAssetError(std::string("cannot convert lettering: ") + SDL_GetError());
  TMask mask;
  mask.width = argb->w;
  mask.height = argb->h;
  mask.cover.resize(size_t(mask.width) * size_t(mask.height));
  for (int32_t y = 0; y < argb->h; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    for (int32_t x = 0; x < argb->w; ++x) mask.cover[size_t(y) * size_t(mask.width) + size_t(x)] = float(row[x] >> 24) / 255.0f;
  }
  SDL_FreeSurface(argb);
  return mask;
}

TMask Dilate(const TMask& mask, int32_t radius) {
  TMask out;
  out.width = mask.width + 2 * radius;
  out.height = mask.height + 2 * radius;
  out.cover.assign(size_t(out.width) * size_t(out.height), 0.0f);
  if (radius <= 0) {
    out.cover = mask.cover;
    return out;
  }
  std::vector<std::pair<std::pair<int32_t, int32_t>, float>> disc;
  for (int32_t dy = -radius; dy <= radius; ++dy)
    for (int32_t dx = -radius; dx <= radius; ++dx) {
      float w = std::clamp(float(radius) + 0.5f - std::sqrt(float(dx * dx + dy * dy)), 0.0f, 1.0f);
      if (w > 0) disc.push_back({{dx, dy}, w});
    }
  for (int32_t y = 0; y < mask.height; ++y)
    for (int32_t x = 0; x < mask.width; ++x) {
      float c = mask.At(x, y);
      if (c <= 0) continue;
      for (const auto& [d, w] : disc) {
        float& o = out.cover[size_t(y + radius + d.second) * size_t(out.width) + size_t(x + radius + d.first)];
        o = std::max(o, c * w);
      }
    }
  return out;
}

int32_t LetteringWidth(const TMask& mask, const TLetteringStyle& style) {
  return mask.width + 2 * style.outlineWidth + std::abs(style.shadowX);
}

void DrawLettering(TCanvas& canvas, const TMask& mask, int32_t x, int32_t y, const TLetteringStyle& style) {
  int32_t ox = x + std::max(0, -style.shadowX);
  int32_t oy = y + std::max(0, -style.shadowY);
  TMask grown = Dilate(mask, style.outlineWidth);
  if (style.shadowX != 0 || style.shadowY != 0)
    for (int32_t j = 0; j < grown.height; ++j)
      for (int32_t i = 0; i < grown.width; ++i)
        canvas.Blend(ox + i + style.shadowX, oy + j + style.shadowY, style.shadow, grown.At(i, j));
  if (style.outlineWidth > 0)
    for (int32_t j = 0; j < grown.height; ++j)
      for (int32_t i = 0; i < grown.width; ++i) canvas.Blend(ox + i, oy + j, style.outline, grown.At(i, j));
  TInkBox ink = InkBox(mask);
  int32_t top = ink.top;
  float span = float(std::max(1, ink.bottom - ink.top));
  for (int32_t j = 0; j < mask.height; ++j) {
    float t = std::clamp(float(j - top) / span, 0.0f, 1.0f);
    TRgba fill = Mix(style.top, style.bottom, t);
    // The light falls on the upper half of the letters and is gone by their middle.
    if (style.shine > 0 && t < 0.5f) fill = Mix(fill, TRgba{1, 1, 1, fill.a}, style.shine * (1 - t * 2));
    for (int32_t i = 0; i < mask.width; ++i)
      canvas.Blend(ox + style.outlineWidth + i, oy + style.outlineWidth + j, fill, mask.At(i, j));
  }
}

void CloseFonts() {
  for (auto& [key, font] : Fonts()) TTF_CloseFont(font);
  Fonts().clear();
  if (TTF_WasInit()) TTF_Quit();
}
