#include "platform/sdl/sdl_window.h"

#include <SDL.h>
#include <unistd.h>

namespace {

// Without a graphics device node, OpenGL can only be drawn by the processor:
// the software renderer is then taken straight away, and the OpenGL libraries
// (tens of megabytes) are never loaded just to be turned down.
bool HasGraphicsDevice() { return access("/dev/dri", F_OK) == 0; }

// An "accelerated" renderer whose OpenGL is drawn by the processor (Mesa's
// llvmpipe and its kin, as on a virtual display) costs about twice the
// processor time of SDL's own software renderer for the same frames.
bool DrawsWithoutGraphicsCard(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || SDL_strncmp(info.name, "opengl", 6) != 0)
    return false;
  using TGetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  const auto getString = reinterpret_cast<TGetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  const char* text = reinterpret_cast<const char*>(name);
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
    if (SDL_strstr(text, soft)) return true;
  return false;
}

}  // namespace

TSdlWindow::~TSdlWindow() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (hand_) SDL_FreeCursor(hand_);
}

bool TSdlWindow::Open(const char* title, int32_t width, int32_t height, std::string& error) {
  // The form has no border and no caption buttons; it fills with the picture.
  window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_BORDERLESS);
  if (!window_) {
    error = SDL_GetError();
    return false;
  }
  // Every flip waits for the vertical blank, as the game's double buffering did.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
  if (HasGraphicsDevice())
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer_ && DrawsWithoutGraphicsCard(renderer_)) {
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
  }
  if (!renderer_) {
    // SDL's own software renderer, writing straight into the window rather
    // than through OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) {
    error = SDL_GetError();
    return false;
  }
  // The picture keeps its 800x600 shape in full screen, with black bars
  // beside it, and mouse positions come back in its own pixels.
  SDL_RenderSetLogicalSize(renderer_, width, height);
  if (!MakeTexture(width, height)) {
    error = SDL_GetError();
    return false;
  }
  hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  SetPointer(TPointer::Hand);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderPresent(renderer_);
  return true;
}

bool TSdlWindow::MakeTexture(int32_t width, int32_t height) {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                               width, height);
  textureWidth_ = texture_ ? width : 0;
  textureHeight_ = texture_ ? height : 0;
  shown_ = false;
  return texture_ != nullptr;
}

void TSdlWindow::Present(const TSurface& frame) {
  if (!renderer_ || frame.Width() <= 0 || frame.Height() <= 0) return;
  if ((frame.Width() != textureWidth_ || frame.Height() != textureHeight_) &&
      !MakeTexture(frame.Width(), frame.Height()))
    return;
  const int pitch = frame.Width() * int(sizeof(TColor16));
  if (SDL_UpdateTexture(texture_, nullptr, frame.Pixels(), pitch) != 0) return;
  shown_ = true;
  Show();
}

void TSdlWindow::Show() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

void TSdlWindow::Reshow() {
  if (renderer_ && shown_) Show();
}

void TSdlWindow::RendererReset() {
  // The texture's contents are gone; the next frame fills a new one.
  if (renderer_) MakeTexture(textureWidth_, textureHeight_);
}

void TSdlWindow::ToggleFullScreen() {
  if (!window_) return;
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  Reshow();
}

void TSdlWindow::SetPointer(TPointer pointer) {
  if (pointer == TPointer::Hidden) {
    SDL_ShowCursor(SDL_DISABLE);
    return;
  }
  if (hand_) SDL_SetCursor(hand_);
  SDL_ShowCursor(SDL_ENABLE);
}
