// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <limits>

#include "platform/errors.h"
#include "platform/files.h"

namespace {
// The sound font the game's own music was rendered with; a track without a
// rendering is played through FluidSynth with this one, never with whatever
// font the system lists first (a large one costs seconds and 150 MB).
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// The rendering the build made of a MIDI track: the same name, ".ogg".
std::string RenderingOf(const std::string& path) {
  const size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return "";
  std::string ext = path.substr(dot);
  for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
  if (ext != ".mid") return "";
  const std::string ogg = path.substr(0, dot) + ".ogg";
  return FileExists(ogg) ? ogg : "";
}
}  // namespace

TSdlAudio::~TSdlAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  FreeSounds();
  FreeMusic();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool TSdlAudio::Open() {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "Pelnorat: nėra garso įrenginio (%s); žaidžiama be garso.\n", SDL_GetError());
    return false;
  }
  // 2048 frames a buffer: the mixer wakes 21 times a second, and a sound
  // starts within 46 ms, about one tick of the game.
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
    std::fprintf(stderr, "Pelnorat: nėra garso įrenginio (%s); žaidžiama be garso.\n", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // Only the Ogg decoder: FluidSynth is loaded by the first track that has
  // no rendering, if one ever comes.
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(kChannels);
  if (!Mix_QuerySpec(&deviceRate_, &deviceFormat_, &deviceChannels_)) {
    deviceRate_ = 44100;
    deviceFormat_ = AUDIO_S16SYS;
    deviceChannels_ = 2;
  }
  open_ = true;
  return true;
}

std::vector<uint8_t> ConvertedSamples(const TWave& wave, int32_t rate, uint16_t format, int32_t channels) {
  if (wave.channels < 1 || wave.channels > 8 || wave.sampleRate == 0 ||
      wave.sampleRate > uint32_t(std::numeric_limits<int>::max()) || channels < 1 || channels > 8)
    return {};
  // Whole frames only: a stereo wave of an odd number of samples loses the last.
  const size_t frames = wave.samples.size() / wave.channels;
  const size_t bytes = frames * wave.channels * sizeof(int16_t);
  if (bytes == 0) return {};
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, uint8_t(wave.channels), int(wave.sampleRate), format,
                        uint8_t(channels), rate) < 0)
    return {};
  const auto* in = reinterpret_cast<const uint8_t*>(wave.samples.data());
  if (!cvt.needed) return std::vector<uint8_t>(in, in + bytes);
  if (bytes > size_t(std::numeric_limits<int>::max() / std::max(1, cvt.len_mult))) return {};
  // The conversion works in place and needs room for its widest step; the
  // sound keeps only what it gives, in a buffer of exactly that size.
  std::vector<uint8_t> work(bytes * size_t(std::max(1, cvt.len_mult)));
  std::memcpy(work.data(), in, bytes);
  cvt.buf = work.data();
  cvt.len = int(bytes);
  if (SDL_ConvertAudio(&cvt) != 0 || cvt.len_cvt <= 0) return {};
  return std::vector<uint8_t>(work.begin(), work.begin() + cvt.len_cvt);
}

void TSdlAudio::Convert(TSound& sound) const {
  sound.samples = ConvertedSamples(sound.wave, deviceRate_, deviceFormat_, deviceChannels_);
  if (!sound.samples.empty())
    sound.chunk = Mix_QuickLoad_RAW(sound.samples.data(), Uint32(sound.samples.size()));
  sound.wave = TWave{};
  sound.converted = true;
}

void TSdlAudio::LoadSounds(const std::vector<TWave>& waves) {
  if (!open_) return;
  Mix_HaltChannel(-1);
  FreeSounds();
  sounds_.resize(waves.size());
  for (size_t i = 0; i < waves.size(); ++i) sounds_[i].wave = waves[i];
}

void TSdlAudio::PlaySound(int32_t index) {
  if (!open_ || index < 0 || size_t(index) >= sounds_.size()) return;
  TSound& sound = sounds_[size_t(index)];
  if (!sound.converted) Convert(sound);
  // The same sound started twice within a tick would only be one louder
  // copy (two bombs going off together): the mix keeps its headroom instead.
  const uint32_t now = SDL_GetTicks();
  if (sound.started && now - sound.startedAt < kSameTick) return;
  // Any free channel; when all are busy the sound is left out.
  if (sound.chunk && Mix_PlayChannel(-1, sound.chunk, 0) >= 0) {
    sound.started = true;
    sound.startedAt = now;
  }
}

size_t TSdlAudio::ConvertedBytes() const {
  size_t bytes = 0;
  for (const TSound& sound : sounds_) bytes += sound.samples.size();
  return bytes;
}

void TSdlAudio::FreeSounds() {
  // A quickly loaded chunk does not own its samples: only the chunk is freed.
  for (TSound& sound : sounds_)
    if (sound.chunk) Mix_FreeChunk(sound.chunk);
  sounds_.clear();
}

void TSdlAudio::FreeMusic() {
  if (music_) Mix_FreeMusic(music_);
  music_ = nullptr;
  musicPath_.clear();
}

void TSdlAudio::MusicOpen(const std::string& path) {
  if (!open_) return;
  // Opening a track closes the one that was open before.
  Mix_HaltMusic();
  FreeMusic();
  // The rendering if there is one and it opens, else the track itself.
  const std::string rendering = RenderingOf(path);
  if (!rendering.empty()) music_ = Mix_LoadMUS(rendering.c_str());
  rendered_ = music_ != nullptr;
  if (!music_) {
    if (!fontNamed_) {
      Mix_SetSoundFonts(kSoundFont);
      fontNamed_ = true;
    }
    music_ = Mix_LoadMUS(path.c_str());
  }
  if (!music_)
    throw EInOutError("Muzikos failo „" + path + "“ groti nepavyko: " + Mix_GetError());
  musicPath_ = path;
}

void TSdlAudio::MusicPlay() {
  if (!open_ || !music_) return;
  // A rendering repeats by itself, seamlessly; a synthesised track plays
  // once, and the game starts it again when its length has passed.
  if (Mix_PlayMusic(music_, rendered_ ? -1 : 1) != 0)
    std::fprintf(stderr, "Pelnorat: nepavyko groti %s (%s).\n", musicPath_.c_str(), Mix_GetError());
}

bool TSdlAudio::MusicRepeat() {
  if (open_ && music_ && rendered_ && Mix_PlayingMusic()) return true;
  MusicPlay();
  return false;
}

void TSdlAudio::MusicStop() {
  if (open_) Mix_HaltMusic();
}
