// SPDX-License-Identifier: GPL-3.0-or-later
// The music the build rendered and the measures that level it: every track
// decodes to its MIDI file's length, at one loudness, under its ceiling, and
// the loudest sounds laid over the loudest music stay under full scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "platform/media_player.h"
#include "platform/sound_list.h"
#include "platform/text_file.h"
#include "tools/audio/ogg.h"
#include "tools/audio/pcm.h"

namespace {

const std::string kGame = PELNORAT_GAME_DIR;
const std::string kLevels = std::string(PELNORAT_SOURCE_DIR) + "/assets/music/levels.txt";
const char* const kTracks[] = {"Desktop", "Game1", "Game2", "Options", "Info"};

// The most sounds that start together in play: a footstep, an item taken and a
// blast (the same sound is never stacked on itself within a tick).
constexpr size_t kLoudestOverlap = 3;

// A mono buffer of `seconds` of f(t).
TPcm Make(double seconds, const std::function<float(double)>& f, uint32_t rate = 8000) {
  TPcm pcm;
  pcm.rate = rate;
  pcm.channels = 1;
  for (size_t i = 0; i < size_t(seconds * rate); ++i) pcm.samples.push_back(f(double(i) / rate));
  return pcm;
}

float Sine(double t, double amplitude) { return float(amplitude * std::sin(2 * std::numbers::pi * 440 * t)); }

// A value of assets/music/levels.txt.
double Level(const std::string& word) {
  std::ifstream in(kLevels);
  std::string key;
  double value = 0;
  while (in >> key) {
    if (key == word && in >> value) return value;
    in.ignore(1 << 16, '\n');
  }
  ADD_FAILURE() << word << " missing from " << kLevels;
  return 0;
}

double Db(double amplitude) { return 20 * std::log10(amplitude); }

}  // namespace

TEST(PcmMeasures, LoudnessOfKnownWaves) {
  const struct {
    const char* what;
    TPcm pcm;
    double db;
  } cases[] = {
      {"full-scale square", Make(2, [](double t) { return std::fmod(t * 100, 1.0) < 0.5 ? 1.0f : -1.0f; }), 0.0},
      {"half-scale sine", Make(2, [](double t) { return Sine(t, 0.5); }), -9.03},
      // Pauses do not pull the level down: a second of silence is gated out.
      {"sine then silence", Make(30, [](double t) { return t < 20 ? Sine(t, 0.5) : 0.0f; }), -9.03},
  };
  for (const auto& c : cases) EXPECT_NEAR(GatedLoudnessDb(c.pcm), c.db, 0.15) << c.what;
}

TEST(PcmMeasures, PeaksClipsAndSilence) {
  TPcm pcm = Make(1, [](double t) { return t > 0.25 && t < 0.5 ? Sine(t, 1.0) : 0.0f; });
  EXPECT_NEAR(PeakDb(pcm), 0.0, 0.01);
  EXPECT_GT(ClippedSamples(pcm), 0u);
  EXPECT_NEAR(double(LongestSilence(pcm, -60)) / pcm.rate, 0.5, 0.01);
  ApplyGain(pcm, -6.0206);
  EXPECT_NEAR(PeakDb(pcm), -6.02, 0.01);
  EXPECT_EQ(ClippedSamples(pcm), 0u);
}

// The limiter holds every peak under the ceiling and leaves a quiet passage
// far from the peaks alone.
TEST(PcmMeasures, LimiterHoldsPeaksUnderTheCeiling) {
  TPcm pcm = Make(2, [](double t) { return Sine(t, t > 1.0 && t < 1.01 ? 0.9 : 0.1); });
  LimitPeaks(pcm, -10);
  EXPECT_LE(PeakDb(pcm), -10.0 + 1e-6);
  float early = 0;
  for (size_t i = 0; i < pcm.rate / 2; ++i) early = std::max(early, std::abs(pcm.samples[i]));
  EXPECT_NEAR(early, 0.1f, 0.001f);
}

TEST(PcmMeasures, FoldTailAddsTheRingingOntoTheStart) {
  TPcm pcm;
  pcm.rate = 10;
  pcm.channels = 1;
  pcm.samples = {1, 2, 3, 4, 5, 0.5f, 0.25f};
  FoldTail(pcm, 5);
  EXPECT_EQ(pcm.samples, (std::vector<float>{1.5f, 2.25f, 3, 4, 5}));
  FoldTail(pcm, 7);
  EXPECT_EQ(pcm.samples, (std::vector<float>{1.5f, 2.25f, 3, 4, 5, 0, 0}));
}

TEST(RenderedMusic, EveryTrackAtOneLoudnessUnderItsCeiling) {
  const double loudness = Level("loudness"), ceiling = Level("ceiling");
  std::vector<double> levels;
  for (const char* track : kTracks) {
    SCOPED_TRACE(track);
    const std::string mid = kGame + "/Music/" + track + ".mid";
    const TPcm pcm = ReadOgg(kGame + "/Music/" + track + ".ogg");
    ASSERT_GT(pcm.Frames(), 0u);
    // Cut to the track's own length, so that it repeats in step with the game.
    const double ms = 1000.0 * double(pcm.Frames()) / pcm.rate;
    EXPECT_NEAR(ms, MidiLengthMs(ReadFileBytes(mid), mid), 1.0);
    // The encoder may overshoot a limited peak a little, never by a decibel.
    EXPECT_LE(PeakDb(pcm), ceiling + 1.0);
    EXPECT_EQ(ClippedSamples(pcm), 0u);
    levels.push_back(GatedLoudnessDb(pcm));
    EXPECT_NEAR(levels.back(), loudness, 0.5);
    // No stretch of silence inside the loop beyond a rest of the tune.
    EXPECT_LT(double(LongestSilence(pcm, -60)) / pcm.rate, 1.0);
  }
  const auto [low, high] = std::minmax_element(levels.begin(), levels.end());
  EXPECT_LE(*high - *low, 1.0);
}

// The loudest music plus the loudest sounds at once stay under full scale.
TEST(RenderedMusic, SoundsOverTheMusicNeverClip) {
  float music = 0;
  for (const char* track : kTracks)
    for (float s : ReadOgg(kGame + "/Music/" + track + ".ogg").samples) music = std::max(music, std::abs(s));
  TSoundList sounds;
  sounds.LoadFromFile(kGame + "/Music/garsas.dxw");
  std::vector<double> peaks;
  for (const TWave& wave : sounds.Waves()) {
    int32_t peak = 0;
    for (int16_t s : wave.samples) peak = std::max(peak, std::abs(int32_t(s)));
    peaks.push_back(peak / 32768.0);
  }
  std::sort(peaks.rbegin(), peaks.rend());
  ASSERT_GE(peaks.size(), kLoudestOverlap);
  double total = music;
  for (size_t i = 0; i < kLoudestOverlap; ++i) total += peaks[i];
  EXPECT_LT(total, 32767.0 / 32768.0) << "music peak " << Db(music) << " dBFS, loudest sound "
                                     << Db(peaks[0]) << " dBFS";
}
