// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/web_platform.h"

#include <emscripten/emscripten.h>

#include <string>

#include "platform/web/web_audio.h"
#include "platform/web/web_display.h"
#include "platform/web/web_input.h"
#include "platform/web/web_text.h"

namespace {

// The texts of the latest frame drawn with any, one a line: what a player
// could read on the canvas, for a page script (or a test driving the page).
// A frame shown again without new text (a box closing) keeps them.
std::string shownTexts, drawingTexts;

EM_JS(void, web_ended, (), { Module.pelnorat.ended(); });

class TWebPlatform : public TPlatform {
 public:
  TWebPlatform() : text_(std::string(kWebProgramFolder) + "glyphs.atlas") { input_.Start(); }
  ~TWebPlatform() override {
    // The program has ended: the page says so and offers to start again.
    web_ended();
  }

  uint32_t Milliseconds() override { return uint32_t(uint64_t(emscripten_get_now())); }
  // Hands the browser its turn: the page draws, events arrive, sound plays.
  void Delay(uint32_t ms) override { emscripten_sleep(ms); }

  bool PollEvent(TEvent& event) override { return input_.PollEvent(event); }
  bool IsActive() override { return input_.IsActive(); }

  void Present(const TSurface& frame) override {
    display_.Present(frame);
    if (drawingTexts.empty()) return;
    shownTexts.swap(drawingTexts);
    drawingTexts.clear();
  }
  void ToggleFullScreen() override { display_.ToggleFullScreen(); }
  void SetPointer(TPointer pointer) override { display_.SetPointer(pointer); }

  void DrawText(TSurface& dst, int32_t x, int32_t y, const std::string& utf8, int32_t size,
                TColor16 colour) override {
    text_.Draw(dst, x, y, utf8, size, colour);
    drawingTexts += utf8;
    drawingTexts += '\n';
  }
  int32_t TextWidth(const std::string& utf8, int32_t size) override { return text_.Width(utf8, size); }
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
  TWebDisplay display_;
  TWebText text_;
  TWebAudio audio_;
  TWebInput input_;
};

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* pelnorat_shown_texts() { return shownTexts.c_str(); }

std::unique_ptr<TPlatform> CreateWebPlatform() { return std::make_unique<TWebPlatform>(); }
