// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound effects and music through SDL2_mixer: a MIDI track plays from the
// Ogg Vorbis rendering the build made beside it, or else through FluidSynth.
// Without a sound device the game runs silent: every call here then does
// nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

// The samples of a wave in a device's format (rate, SDL sample format and
// channels), in a buffer of exactly their size; empty when the wave cannot be
// converted.
std::vector<uint8_t> ConvertedSamples(const TWave& wave, int32_t rate, uint16_t format, int32_t channels);

class TSdlAudio {
 public:
  static constexpr int kChannels = 16;  // sounds that can play at once

  TSdlAudio() = default;
  TSdlAudio(const TSdlAudio&) = delete;
  TSdlAudio& operator=(const TSdlAudio&) = delete;
  ~TSdlAudio();

  bool Open();
  bool IsOpen() const { return open_; }

  // Takes the waves; each is converted to the device's format the first
  // time it plays (most are not needed by the first screens, and the
  // conversion is most of a start's sound work). A wave that cannot be
  // converted stays silent.
  void LoadSounds(const std::vector<TWave>& waves);
  void PlaySound(int32_t index);
  // The bytes held in the device's format: the sounds played so far.
  size_t ConvertedBytes() const;

  // Throws EInOutError with the mixer's message, naming the file, when the
  // file cannot be played.
  void MusicOpen(const std::string& path);
  void MusicPlay();
  void MusicStop();
  // True when the open track repeats by itself (its rendering is playing).
  bool MusicRepeat();

 private:
  struct TSound {
    TWave wave;                    // until it is converted, then let go
    bool converted = false;
    std::vector<uint8_t> samples;  // in the device's format; the chunk points here
    Mix_Chunk* chunk = nullptr;
    bool started = false;
    uint32_t startedAt = 0;  // SDL ticks
  };
  static constexpr uint32_t kSameTick = 40;  // ms
  void FreeSounds();
  void FreeMusic();
  void Convert(TSound& sound) const;

  bool open_ = false;
  int deviceRate_ = 0, deviceChannels_ = 0;
  uint16_t deviceFormat_ = 0;
  std::vector<TSound> sounds_;
  Mix_Music* music_ = nullptr;
  std::string musicPath_;
  bool rendered_ = false;   // the open track is the build's rendering
  bool fontNamed_ = false;  // the game's sound font is set for FluidSynth
};
