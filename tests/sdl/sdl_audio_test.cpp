// SPDX-License-Identifier: GPL-3.0-or-later
// A sound effect converted to the device's format is held in a buffer of
// exactly its converted size, and its samples are those SDL's conversion
// gives in the roomy buffer it works in.
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

TWave Wave(uint32_t rate, uint16_t channels, size_t frames) {
  TWave wave;
  wave.sampleRate = rate;
  wave.channels = channels;
  for (size_t i = 0; i < frames * channels; ++i)
    wave.samples.push_back(int16_t((i * 7919 + i / 3 * 104729) % 65536 - 32768));
  return wave;
}

// The conversion as SDL documents it: in place, in a buffer len_mult times
// the input, of which the first len_cvt bytes are the result.
std::vector<uint8_t> ConvertedInPlace(const TWave& wave, int rate, uint16_t format, int channels) {
  SDL_AudioCVT cvt;
  const size_t bytes = wave.samples.size() / wave.channels * wave.channels * sizeof(int16_t);
  EXPECT_GE(SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, uint8_t(wave.channels), int(wave.sampleRate), format,
                              uint8_t(channels), rate),
            0);
  std::vector<uint8_t> buffer(bytes * size_t(std::max(1, cvt.len_mult)));
  std::memcpy(buffer.data(), wave.samples.data(), bytes);
  if (!cvt.needed) return std::vector<uint8_t>(buffer.begin(), buffer.begin() + long(bytes));
  cvt.buf = buffer.data();
  cvt.len = int(bytes);
  EXPECT_EQ(SDL_ConvertAudio(&cvt), 0);
  return std::vector<uint8_t>(buffer.begin(), buffer.begin() + cvt.len_cvt);
}

}  // namespace

TEST(SdlAudio, ASoundIsHeldInExactlyItsConvertedSize) {
  const struct {
    const char* what;
    uint32_t rate;
    uint16_t channels;
    size_t frames;
  } cases[] = {
      {"mono at 11025", 11025, 1, 4410},
      {"mono at 22050", 22050, 1, 22050},
      {"mono at 8000", 8000, 1, 1234},
      {"stereo at 44100, as the device", 44100, 2, 5000},
      {"stereo at 22050", 22050, 2, 777},
  };
  constexpr int kRate = 44100, kChannels = 2;
  constexpr size_t kFrameBytes = kChannels * sizeof(int16_t);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TWave wave = Wave(c.rate, c.channels, c.frames);
    const std::vector<uint8_t> held = ConvertedSamples(wave, kRate, AUDIO_S16SYS, kChannels);
    ASSERT_FALSE(held.empty());
    EXPECT_EQ(held.capacity(), held.size()) << "room held beyond the sound";
    EXPECT_EQ(held.size() % kFrameBytes, 0u) << "a part of a frame";
    // About as many frames as the wave's length at the device's rate.
    const double frames = double(held.size() / kFrameBytes);
    EXPECT_NEAR(frames, double(c.frames) * kRate / c.rate, double(kRate / c.rate) + 2);
    EXPECT_TRUE(held == ConvertedInPlace(wave, kRate, AUDIO_S16SYS, kChannels)) << "the samples changed";
  }
}

TEST(SdlAudio, AWaveThatCannotBeConvertedIsSilent) {
  EXPECT_TRUE(ConvertedSamples(TWave{22050, 1, {}}, 44100, AUDIO_S16SYS, 2).empty());
  EXPECT_TRUE(ConvertedSamples(TWave{0, 1, {1, 2, 3}}, 44100, AUDIO_S16SYS, 2).empty());
  EXPECT_TRUE(ConvertedSamples(TWave{22050, 9, {1, 2, 3}}, 44100, AUDIO_S16SYS, 2).empty());
}

// The waves are taken as they are, and each is converted the first time it
// plays, once: a start converts nothing, and sounds never played hold only
// their waves.
TEST(SdlAudio, ASoundIsConvertedTheFirstTimeItPlays) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  TSdlAudio audio;
  ASSERT_TRUE(audio.Open());
  int rate = 0, channels = 0;
  uint16_t format = 0;
  ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
  const std::vector<TWave> waves = {Wave(22050, 1, 2000), Wave(11025, 1, 3000), Wave(22050, 2, 500)};
  audio.LoadSounds(waves);
  EXPECT_EQ(audio.ConvertedBytes(), 0u);
  audio.PlaySound(1);
  const size_t second = ConvertedSamples(waves[1], rate, format, channels).size();
  ASSERT_GT(second, 0u);
  EXPECT_EQ(audio.ConvertedBytes(), second);
  audio.PlaySound(1);
  audio.PlaySound(7);  // no such sound
  EXPECT_EQ(audio.ConvertedBytes(), second);
  audio.PlaySound(0);
  EXPECT_EQ(audio.ConvertedBytes(), second + ConvertedSamples(waves[0], rate, format, channels).size());
}
