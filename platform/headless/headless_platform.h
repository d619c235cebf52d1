// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The headless back end: the game runs with no window and no sound device.
// The test owns the clock, holds keys, queues events and dialog answers, and
// reads back a record of what the game drew as text, played and asked.
#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "platform/event_queue.h"
#include "platform/platform.h"

struct TTextRecord {
  int32_t x, y, size;
  TColor16 colour;
  std::string text;
};

class THeadlessPlatform : public TPlatform {
 public:
  // ---- what the test sets --------------------------------------------------
  uint32_t now = 1000;
  bool active = true;
  bool soundDevice = true;  // false: OpenSound fails, the game runs silent
  std::set<uint16_t> held;  // keys held down
  TJoystickState joystick;
  TEventQueue events;
  std::deque<TDialogAnswer> answers;  // answers to the next dialogs, in order
  bool failMusicOpen = false;

  // ---- what the game did ---------------------------------------------------
  std::vector<int32_t> soundsPlayed;
  std::vector<std::string> musicOpened;  // paths, in order
  int32_t musicPlays = 0, musicStops = 0;
  bool musicPlaying = false;
  std::vector<TDialogRequest> dialogsAsked;
  std::vector<TTextRecord> texts;  // texts drawn since the last ClearRecord
  int32_t presents = 0;
  TSurface lastPresented;
  TPointer pointer = TPointer::Hand;
  int32_t fullScreenToggles = 0;

  void ClearRecord();
  void KeyPress(uint16_t key, bool alt = false);  // queues a key-down event
  void Click(int32_t x, int32_t y, bool right = false);  // queues a mouse-down event
  void MoveMouse(int32_t x, int32_t y);           // queues a mouse-move event

  // ---- TPlatform ---------------------------------------------------------------
  uint32_t Milliseconds() override { return now; }
  void Delay(uint32_t ms) override { now += ms; }
  // The clock runs on only while no event is queued: one waiting wakes at once.
  void WaitEvent(uint32_t ms) override {
    if (events.empty()) now += ms;
  }
  bool PollEvent(TEvent& event) override { return PopEvent(events, event); }
  bool IsActive() override { return active; }
  void Present(const TSurface& frame) override;
  void ToggleFullScreen() override { ++fullScreenToggles; }
  void SetPointer(TPointer p) override { pointer = p; }
  void DrawText(TSurface& dst, int32_t x, int32_t y, const std::string& utf8, int32_t size,
                TColor16 colour) override;
  int32_t TextWidth(const std::string& utf8, int32_t size) override;
  int32_t TextHeight(int32_t size) override { return size * 4 / 3; }
  bool KeyHeld(uint16_t key) override { return held.count(key) != 0; }
  TJoystickState Joystick() override { return joystick; }
  bool OpenSound() override { return soundDevice; }
  void LoadSounds(const std::vector<TWave>&) override {}
  void PlaySound(int32_t index) override { soundsPlayed.push_back(index); }
  void MusicOpen(const std::string& path) override;
  void MusicPlay() override;
  void MusicStop() override;
  bool ScriptedAnswer(const TDialogRequest& request, TDialogAnswer& answer) override;
};
