// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/sdl_platform.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>

#include "platform/display.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_text.h"
#include "platform/sdl/sdl_window.h"

namespace {

// Brings SDL up for the window, the gamepads and the joystick and takes it
// down last, after every part built on it.
class TSdlSession {
 public:
  bool Start(std::string& error) {
    started_ = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) == 0;
    // A machine whose gamepad or joystick support fails still gets its window.
    if (!started_) started_ = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) == 0;
    if (!started_) started_ = SDL_Init(SDL_INIT_VIDEO) == 0;
    if (!started_) {
      error = SDL_GetError();
      return false;
    }
    // With no display SDL falls back to drawing into memory, and the game
    // would run where nobody sees it. Only someone who asks for such a
    // driver by name (SDL_VIDEODRIVER) gets it.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool invisible =
        driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    if (invisible && !(asked && *asked)) {
      error = "ekranas nerastas";
      return false;
    }
    return true;
  }
  ~TSdlSession() {
    if (started_) SDL_Quit();
  }

 private:
  bool started_ = false;
};

class TSdlPlatform : public TPlatform {
 public:
  bool Open(const char* title, std::string& error) {
    if (!session_.Start(error)) return false;
    if (!window_.Open(title, TDisplay::kWidth, TDisplay::kHeight, error)) return false;
    input_.Start();
    return true;
  }

  uint32_t Milliseconds() override {
    // Since the system started, as the steady clock counts on Linux.
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
  }
  void Delay(uint32_t ms) override { SDL_Delay(ms); }
  void WaitEvent(uint32_t ms) override {
    if (ms > 0) SDL_WaitEventTimeout(nullptr, int(ms));
  }

  bool PollEvent(TEvent& event) override {
    SDL_Event sdl;
    while (SDL_PollEvent(&sdl)) {
      if (sdl.type == SDL_QUIT) {
        event = TEvent{};
        event.kind = TEvent::Quit;
        return true;
      }
      if (sdl.type == SDL_WINDOWEVENT) {
        if (WindowEvent(sdl, event)) return true;
        continue;
      }
      if (input_.Translate(sdl, event)) {
        // The pointer answers in the picture's own pixels at every size.
        if (event.kind == TEvent::MouseMove || event.kind == TEvent::MouseDown)
          window_.ToPicture(event.x, event.y, event.x, event.y);
        return true;
      }
    }
    return false;
  }
  bool IsActive() override { return active_; }

  void Present(const TSurface& frame) override { window_.Present(frame); }
  void PresentChanged(const TSurface& frame, const std::vector<TRect>& changed) override {
    window_.PresentChanged(frame, changed);
  }
  void ToggleFullScreen() override { window_.ToggleFullScreen(); }
  void SetPointer(TPointer pointer) override { window_.SetPointer(pointer); }

  void DrawText(TSurface& dst, int32_t x, int32_t y, const std::string& utf8, int32_t size,
                TColor16 colour) override {
    text_.Draw(dst, x, y, utf8, size, colour);
  }
  int32_t TextWidth(const std::string& utf8, int32_t size) override {
    return text_.Width(utf8, size);
  }
  int32_t TextHeight(int32_t size) override { return text_.Height(size); }

  bool KeyHeld(uint16_t key) override { return input_.KeyHeld(key); }
  TJoystickState Joystick() override { return input_.Joystick(); }

  bool OpenSound() override { return audio_.Open(); }
  void LoadSounds(const std::vector<TWave>& waves) override { audio_.LoadSounds(waves); }
  void PlaySound(int32_t index) override { audio_.PlaySound(index); }
  void MusicOpen(const std::string& path) override { audio_.MusicOpen(path); }
  void MusicPlay() override { audio_.MusicPlay(); }
  void MusicStop() override { audio_.MusicStop(); }
  bool MusicRepeat() override { return audio_.MusicRepeat(); }

 private:
  // Focus makes the program the active application; only a change is
  // reported, since the program starts active and window managers repeat
  // focus events. An uncovered window shows its last frame again; a resized
  // one lays it out anew.
  bool WindowEvent(const SDL_Event& sdl, TEvent& event) {
    switch (sdl.window.event) {
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        if (active_) return false;
        active_ = true;
        event = TEvent{};
        event.kind = TEvent::Activate;
        return true;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        if (!active_) return false;
        active_ = false;
        event = TEvent{};
        event.kind = TEvent::Deactivate;
        return true;
      case SDL_WINDOWEVENT_EXPOSED:
        window_.Reshow();
        return false;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        window_.Resized();
        return false;
      default:
        return false;
    }
  }

  // Members end in reverse order: the session, declared first, ends last.
  TSdlSession session_;
  TSdlWindow window_;
  TSdlText text_;
  TSdlAudio audio_;
  TSdlInput input_;
  bool active_ = true;
};

}  // namespace

std::unique_ptr<TPlatform> CreateSdlPlatform(const char* title) {
  auto platform = std::make_unique<TSdlPlatform>();
  std::string error;
  if (!platform->Open(title, error)) {
    std::fprintf(stderr,
                 "Pelnorat negali atidaryti lango: %s\n"
                 "Žaidimui reikia grafinio ekrano (X11 arba Wayland seanso; patikrinkite kintamąjį DISPLAY).\n",
                 error.c_str());
    return nullptr;
  }
  return platform;
}
