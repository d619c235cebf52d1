// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound effects and music through Web Audio. The MIDI tracks were rendered to
// Ogg Vorbis when the site was built (Music/<Track>.ogg beside the page); a
// track is fetched and decoded the first time it is asked for and starts as
// soon as it is ready, at the point it would have reached by then. Until the
// player's first key or click the browser keeps the sound off.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

class TWebAudio {
 public:
  bool Open();
  void LoadSounds(const std::vector<TWave>& waves);
  void PlaySound(int32_t index);
  // Throws EInOutError when no rendering of the track was built.
  void MusicOpen(const std::string& path);
  void MusicPlay();
  // True: the track repeats by itself without a gap.
  bool MusicRepeat();
  void MusicStop();

 private:
  bool open_ = false;
};

// The rendered track beside the page for a track of the game folder:
// "/game/Music/Game1.mid" is "Music/Game1.ogg".
std::string RenderedTrack(const std::string& midiPath);
