// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's window: the 800x600 RGB565 picture put straight into the
// window's own pixels, only what changed since the frame shown, scaled to any
// window size with its shape kept (platform/viewport.h), full screen on the
// desktop's mode and back, and the mouse pointer over it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/surface.h"
#include "platform/viewport.h"

struct SDL_Window;
struct SDL_Surface;
struct SDL_Cursor;

class TSdlWindow {
 public:
  TSdlWindow() = default;
  TSdlWindow(const TSdlWindow&) = delete;
  TSdlWindow& operator=(const TSdlWindow&) = delete;
  ~TSdlWindow();

  // Opens the window centred on the screen, windowed and resizable. False,
  // with the reason in `error`, when it cannot be opened.
  bool Open(const char* title, int32_t width, int32_t height, std::string& error);

  // Puts the whole frame on the window. The window keeps no copy of it: the
  // frame given last is read again when the window's size changes, so it
  // must live unchanged until the next frame is given.
  void Present(const TSurface& frame);
  // Puts only `changed` of a frame that differs from the one given last only
  // there (the whole frame when the window was laid out anew).
  void PresentChanged(const TSurface& frame, const std::vector<TRect>& changed);
  // Shows the window's pixels again (it was uncovered).
  void Reshow();
  // The window's size changed: the next frame is laid out and put anew.
  void Resized();
  // Full screen on the desktop's own mode, and back to the window exactly
  // as it was (place and size).
  void ToggleFullScreen();
  void SetPointer(TPointer pointer);
  // A position in the window in the picture's pixels.
  void ToPicture(int32_t wx, int32_t wy, int32_t& px, int32_t& py) const;

 private:
  // The window's pixels, laid out anew for the frame's and window's sizes
  // when either changed (`whole` is then set).
  SDL_Surface* Surface(const TSurface& frame, bool& whole);
  void PutChanged(SDL_Surface* surface, const TSurface& frame, const std::vector<TRect>& changed, bool whole);

  SDL_Window* window_ = nullptr;
  SDL_Cursor* hand_ = nullptr;
  SDL_Surface* staging_ = nullptr;  // 32-bit pixels when the window's are of another kind
  const TSurface* frame_ = nullptr;  // the frame given last, which the window shows
  TViewport view_;
  int32_t windowW_ = 0, windowH_ = 0, pictureW_ = 0, pictureH_ = 0;
  bool laidOut_ = false;
  bool full_ = false;
  int32_t savedX_ = 0, savedY_ = 0, savedW_ = 0, savedH_ = 0;  // the window before full screen
};
