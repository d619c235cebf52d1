// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/headless_platform.h"

#include "platform/errors.h"

// Resets only what the game did since the last clear: musicPlaying, lastPresented, pointer,
// fullScreenToggles and everything the test sets (queued events, answers, held keys) keep their
// values.
void THeadlessPlatform::ClearRecord() {
  soundsPlayed.clear();
  musicOpened.clear();
  musicPlays = musicStops = 0;
  dialogsAsked.clear();
  texts.clear();
  presents = 0;
}

void THeadlessPlatform::KeyPress(uint16_t key, bool alt) { events.push_back(KeyDownEvent(key, alt, false)); }

void THeadlessPlatform::Click(int32_t x, int32_t y, bool right) {
  TEvent click = MouseEvent(TEvent::MouseDown, x, y);
  click.rightButton = right;
  events.push_back(click);
}

void THeadlessPlatform::MoveMouse(int32_t x, int32_t y) {
  events.push_back(MouseEvent(TEvent::MouseMove, x, y));
}

void THeadlessPlatform::Present(const TSurface& frame) {
  ++presents;
  lastPresented = frame;
}

// The surface is left as it was; only a record of the text, its place, size and colour is kept.
void THeadlessPlatform::DrawText(TSurface&, int32_t x, int32_t y, const std::string& utf8,
                                 int32_t size, TColor16 colour) {
  texts.push_back({x, y, size, colour, utf8});
}

int32_t THeadlessPlatform::TextWidth(const std::string& utf8, int32_t size) {
  // Two thirds of the size per byte, multiplied before the division: "ab" at size 12 gives 2 * 12
  // * 2 / 3 = 16, and a two-byte UTF-8 letter counts as two.
  return int32_t(utf8.size()) * size * 2 / 3;
}

void THeadlessPlatform::MusicOpen(const std::string& path) {
  // When failMusicOpen is set, musicOpened and musicPlaying are left unchanged.
  if (failMusicOpen) throw EInOutError("Muzikos failo „" + path + "“ groti nepavyko.");
  musicOpened.push_back(path);
  musicPlaying = false;
}

void THeadlessPlatform::MusicPlay() {
  ++musicPlays;
  musicPlaying = true;
}

void THeadlessPlatform::MusicStop() {
  ++musicStops;
  musicPlaying = false;
}

bool THeadlessPlatform::ScriptedAnswer(const TDialogRequest& request, TDialogAnswer& answer) {
  // Every request is recorded, whether or not a scripted answer waits for it, and the method
  // returns true either way.
  dialogsAsked.push_back(request);
  if (answers.empty()) {
    // An unscripted box is closed: Cancel, or No where there is no Cancel.
    answer.button = request.kind == TDialogRequest::Message ? TDialogAnswer::Cancel
                    : request.kind == TDialogRequest::Input  ? TDialogAnswer::Cancel
                    : request.kind == TDialogRequest::Error  ? TDialogAnswer::Ok
                                                             : TDialogAnswer::No;
    answer.text = request.defaultText;
    return true;
  }
  // Scripted answers are taken in order, one for each dialog, whatever kind of dialog asks.
  answer = answers.front();
  answers.pop_front();
  return true;
}
