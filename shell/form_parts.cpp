// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/form_parts.h"

#include <array>
#include <cmath>
#include <numbers>

#include "platform/app.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace {

std::array<double, 256> MakeTurnTable() {
  std::array<double, 256> table{};
  for (size_t i = 0; i < table.size(); ++i) table[i] = std::cos(2 * std::numbers::pi * double(i) / 256.0);
  return table;
}

// Filled once when the program starts; every screen's swinging and pulsing
// reads it.
const std::array<double, 256> turnTable = MakeTurnTable();

}  // namespace

double turnCos(int32_t i) { return turnTable[size_t(i & 255)]; }

void TFormParts::Close() { Application.Terminate(); }

void TFormParts::SetPointer(TPointer pointer) { Platform->SetPointer(pointer); }

void TFormParts::PlayMusic(const std::string& name) {
  const std::string path = GamePath(name);
  if (!FileExists(path) || world.settings.musicOn != 1) {
    // A track already playing plays on to its end and is not repeated.
    MediaPlayer.FileName.clear();
    return;
  }
  MediaPlayer.FileName = path;
  try {
    MediaPlayer.Open();
    MediaPlayer.Play();
  } catch (const EGameError& error) {
    // The screen goes on in silence; with no file name LoopMusic leaves the
    // player alone until the next screen asks for its music.
    MediaPlayer.FileName.clear();
    ErrorBox(error.what());
  }
}

void TFormParts::LoopMusic() {
  if (MediaPlayer.FileName.empty() || !MediaPlayer.IsOpen() || world.settings.musicOn != 1) return;
  if (MediaPlayer.Position() < MediaPlayer.Length()) return;
  try {
    MediaPlayer.Rewind();
    MediaPlayer.Play();
  } catch (const EGameError& error) {
    MediaPlayer.FileName.clear();
    ErrorBox(error.what());
  }
}
