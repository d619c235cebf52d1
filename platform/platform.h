// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a display, sound and input back end gives the game: one window with a
// 800x600 picture, text in a font, sound effects, MIDI music, held keys and a
// joystick, events. The SDL back end (platform/sdl) and the headless back end
// for tests (platform/headless) implement it. Nothing here names SDL.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/surface.h"

// Virtual key codes, as the game's key handlers know them: a letter has the
// code of its upper-case letter, whatever the shift state.
namespace vk {
constexpr uint16_t Back = 8, Tab = 9, Return = 13, Escape = 27, Space = 32;
constexpr uint16_t End = 35, Home = 36, Left = 37, Up = 38, Right = 39, Down = 40, Delete = 46;
constexpr uint16_t Shift = 16;
constexpr uint16_t F1 = 112;
constexpr uint16_t Backquote = 192;
constexpr uint16_t Letter(char upper) { return uint16_t(upper); }
}  // namespace vk

enum class TPointer { Hidden, Hand };

struct TEvent {
  enum Kind { KeyDown, Text, MouseMove, MouseDown, Activate, Deactivate, Quit };
  Kind kind = KeyDown;
  uint16_t key = 0;   // KeyDown: virtual key code
  bool alt = false;   // KeyDown: Alt held
  bool repeat = false;
  int32_t x = 0, y = 0;  // mouse events: position in the 800x600 picture
  bool rightButton = false;  // MouseDown: the right button, not the left (or another)
  std::string text;      // Text: UTF-8 typed characters; KeyDown: what the key typed
};

struct TJoystickState {
  bool present = false;
  int32_t x = 0, y = 0, z = 0;  // each axis scaled to -1000..1000
  uint32_t buttons = 0;         // bit n-1 = button n
};

struct TWave {
  uint32_t sampleRate = 22050;
  uint16_t channels = 1;
  std::vector<int16_t> samples;  // interleaved when stereo
};

// What a dialog asks, for the headless back end's script and record.
struct TDialogAnswer {
  enum Button { Yes, No, Cancel, Ok };
  Button button = Ok;
  std::string text;  // Input: the text given back
};
struct TDialogRequest {
  enum Kind { Question, Warning, Message, Input, Error };
  Kind kind = Question;
  std::string caption, text, defaultText;
  // The button focused when the box opens; a box without it focuses its first.
  TDialogAnswer::Button focus = TDialogAnswer::Yes;
};

class TPlatform {
 public:
  virtual ~TPlatform() = default;

  // Clock.
  virtual uint32_t Milliseconds() = 0;  // since the system started
  virtual void Delay(uint32_t ms) = 0;
  // Sleeps up to `ms`, waking as soon as an event is waiting (0: not at all).
  virtual void WaitEvent(uint32_t ms) {
    if (ms > 0) Delay(ms);
  }

  // Events, one at a time; false when none is waiting.
  virtual bool PollEvent(TEvent& event) = 0;
  virtual bool IsActive() = 0;  // the program is the active application

  // Display.
  // Shows the frame (synchronised with the display). A window may keep no
  // copy of it and read it again to lay it out anew when its size changes:
  // the frame must stay alive and unchanged until the next one is given.
  virtual void Present(const TSurface& frame) = 0;
  // As Present, for a frame that differs from the one given last only
  // within `changed` (none: it is the same frame).
  virtual void PresentChanged(const TSurface& frame, const std::vector<TRect>& changed) {
    (void)changed;
    Present(frame);
  }
  virtual void ToggleFullScreen() = 0;
  virtual void SetPointer(TPointer pointer) = 0;

  // Text in the game's font (DejaVu Sans), `size` in points at 96 DPI, with a
  // transparent background, top-left corner at (x, y).
  virtual void DrawText(TSurface& dst, int32_t x, int32_t y, const std::string& utf8,
                        int32_t size, TColor16 colour) = 0;
  virtual int32_t TextWidth(const std::string& utf8, int32_t size) = 0;
  virtual int32_t TextHeight(int32_t size) = 0;

  // Held keys and the joystick, read when the input states are refreshed.
  virtual bool KeyHeld(uint16_t key) = 0;
  virtual TJoystickState Joystick() = 0;

  // Sound effects: false from OpenSound means the game runs silent.
  virtual bool OpenSound() = 0;
  virtual void LoadSounds(const std::vector<TWave>& waves) = 0;
  virtual void PlaySound(int32_t index) = 0;

  // Music: one track at a time, named by its MIDI file. MusicOpen throws EInOutError with the
  // player's message when the file cannot be played.
  virtual void MusicOpen(const std::string& path) = 0;
  virtual void MusicPlay() = 0;  // from the start
  virtual void MusicStop() = 0;
  // Plays the open track again from its start, the moment it has played to
  // its end. A back end that repeats a track by itself, without a gap,
  // returns true: the track is already in its next round. Others start it
  // again.
  virtual bool MusicRepeat() {
    MusicPlay();
    return false;
  }

  // A headless run answers dialogs from its script; a real one returns false
  // and the dialog is shown and answered by the player.
  virtual bool ScriptedAnswer(const TDialogRequest& request, TDialogAnswer& answer) {
    (void)request;
    (void)answer;
    return false;
  }
};

// The back end in use; set once at program start (or by a test).
inline TPlatform* Platform = nullptr;
