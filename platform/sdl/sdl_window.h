#pragma once
// The game's window: a renderer that shows the 800x600 RGB565 back surface
// through a streaming texture, scaled with its aspect kept in full screen,
// and the mouse pointer over it.
#include <cstdint>
#include <string>

#include "platform/platform.h"
#include "platform/surface.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;

class TSdlWindow {
 public:
  TSdlWindow() = default;
  TSdlWindow(const TSdlWindow&) = delete;
  TSdlWindow& operator=(const TSdlWindow&) = delete;
  ~TSdlWindow();

  // Opens the window centred on the screen, windowed. False, with the
  // reason in `error`, when it cannot be opened.
  bool Open(const char* title, int32_t width, int32_t height, std::string& error);

  // Uploads the frame and shows it at the next vertical blank.
  void Present(const TSurface& frame);
  // Shows the last frame again (the window was uncovered, resized or its
  // renderer lost its texture).
  void Reshow();
  void RendererReset();
  void ToggleFullScreen();
  void SetPointer(TPointer pointer);

 private:
  bool MakeTexture(int32_t width, int32_t height);
  void Show();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_Cursor* hand_ = nullptr;
  int32_t textureWidth_ = 0, textureHeight_ = 0;
  bool shown_ = false;  // the texture holds a frame
};
