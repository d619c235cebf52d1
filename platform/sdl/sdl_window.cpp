// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <vector>

namespace {

// The window's pixels can be written as they are: 32 bits, 0x00RRGGBB.
bool TakesOurPixels(const SDL_Surface* surface) {
  return surface->format->format == SDL_PIXELFORMAT_RGB888 || surface->format->format == SDL_PIXELFORMAT_ARGB8888;
}

SDL_Rect ToSdl(const TRect& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

}  // namespace

TSdlWindow::~TSdlWindow() {
  if (staging_) SDL_FreeSurface(staging_);
  if (window_) SDL_DestroyWindow(window_);
  if (hand_) SDL_FreeCursor(hand_);
}

bool TSdlWindow::Open(const char* title, int32_t width, int32_t height, std::string& error) {
  // The form has no border and no caption buttons; it fills with the picture.
  // The window manager may still resize it (Alt and the right button in most).
  window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_BORDERLESS | SDL_WINDOW_RESIZABLE);
  if (!window_) {
    error = SDL_GetError();
    return false;
  }
  // On X11 the window's pixels are shared memory with the server, put as they
  // are. Left to itself SDL would draw them through OpenGL, which on a machine
  // without a graphics card costs a hundred megabytes and more time than it saves.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && SDL_strcmp(driver, "x11") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) {
    error = SDL_GetError();
    return false;
  }
  hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  SetPointer(TPointer::Hand);
  SDL_FillRect(surface, nullptr, 0);
  SDL_UpdateWindowSurface(window_);
  return true;
}

SDL_Surface* TSdlWindow::Surface(const TSurface& frame, bool& whole) {
  whole = false;
  if (!window_ || frame.Width() <= 0 || frame.Height() <= 0) return nullptr;
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return nullptr;
  if (!laidOut_ || surface->w != windowW_ || surface->h != windowH_ || frame.Width() != pictureW_ ||
      frame.Height() != pictureH_) {
    windowW_ = surface->w;
    windowH_ = surface->h;
    pictureW_ = frame.Width();
    pictureH_ = frame.Height();
    view_ = TViewport::Fit(windowW_, windowH_, pictureW_, pictureH_);
    laidOut_ = true;
    whole = true;
    if (staging_) SDL_FreeSurface(staging_);
    staging_ = TakesOurPixels(surface) ? nullptr
                                       : SDL_CreateRGBSurfaceWithFormat(0, windowW_, windowH_, 32, SDL_PIXELFORMAT_RGB888);
  }
  return surface;
}

void TSdlWindow::Present(const TSurface& frame) {
  frame_ = &frame;
  bool whole = false;
  SDL_Surface* surface = Surface(frame, whole);
  if (!surface) return;
  PutChanged(surface, frame, {TRect{0, 0, frame.Width(), frame.Height()}}, whole);
}

void TSdlWindow::PresentChanged(const TSurface& frame, const std::vector<TRect>& changed) {
  frame_ = &frame;
  bool whole = false;
  SDL_Surface* surface = Surface(frame, whole);
  if (!surface) return;
  // Nothing changed, nothing is sent: the window keeps showing the frame.
  if (whole) PutChanged(surface, frame, {TRect{0, 0, frame.Width(), frame.Height()}}, whole);
  else if (!changed.empty()) PutChanged(surface, frame, changed, whole);
}

void TSdlWindow::PutChanged(SDL_Surface* surface, const TSurface& frame, const std::vector<TRect>& changed,
                            bool whole) {
  SDL_Surface* target = staging_ ? staging_ : surface;
  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
  uint32_t* pixels = static_cast<uint32_t*>(target->pixels);
  const int32_t pitch = target->pitch / 4;
  // Bars only where the picture leaves the window uncovered, and only when
  // the layout is new: the picture never draws over them.
  if (whole && !view_.CoversWindow(windowW_, windowH_)) PutBars(view_, windowW_, windowH_, pixels, pitch);
  std::vector<SDL_Rect> rects;
  for (const TRect& r : changed) {
    const SDL_Rect put = ToSdl(PutPicture(frame, r, view_, pixels, pitch));
    if (put.w > 0 && put.h > 0) rects.push_back(put);
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  if (whole) rects.assign(1, SDL_Rect{0, 0, windowW_, windowH_});
  if (staging_)
    for (SDL_Rect r : rects) SDL_BlitSurface(staging_, &r, surface, &r);
  if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), int(rects.size()));
}

void TSdlWindow::Reshow() {
  if (window_ && laidOut_) SDL_UpdateWindowSurface(window_);
}

void TSdlWindow::Resized() {
  if (!laidOut_) return;
  // The frame shown, laid out for the new size at once.
  laidOut_ = false;
  if (frame_) Present(*frame_);
}

// Full screen is the borderless window laid over the whole desktop at the
// desktop's own mode. Window managers take such a window as full screen, and
// without one it works just the same (a request for full screen would go
// unanswered there, leaving the picture cropped).
void TSdlWindow::ToggleFullScreen() {
  if (!window_) return;
  if (!full_) {
    const int display = SDL_GetWindowDisplayIndex(window_);
    SDL_Rect desktop;
    if (display < 0 || SDL_GetDisplayBounds(display, &desktop) != 0) return;
    SDL_GetWindowPosition(window_, &savedX_, &savedY_);
    SDL_GetWindowSize(window_, &savedW_, &savedH_);
    SDL_SetWindowPosition(window_, desktop.x, desktop.y);
    SDL_SetWindowSize(window_, desktop.w, desktop.h);
    SDL_RaiseWindow(window_);
    full_ = true;
  } else {
    SDL_SetWindowSize(window_, savedW_, savedH_);
    SDL_SetWindowPosition(window_, savedX_, savedY_);
    full_ = false;
  }
  Resized();
}

void TSdlWindow::SetPointer(TPointer pointer) {
  if (pointer == TPointer::Hidden) {
    SDL_ShowCursor(SDL_DISABLE);
    return;
  }
  if (hand_) SDL_SetCursor(hand_);
  SDL_ShowCursor(SDL_ENABLE);
}

void TSdlWindow::ToPicture(int32_t wx, int32_t wy, int32_t& px, int32_t& py) const {
  if (!laidOut_) {
    px = wx;
    py = wy;
    return;
  }
  view_.ToPicture(wx, wy, pictureW_, pictureH_, px, py);
}
