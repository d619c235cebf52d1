// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Interleaved sample buffers and the measures the music's levelling and its
// test share: peak, gated loudness, a peak limiter, and the folding of a
// rendering's ringing tail onto its start so that the track loops without a
// seam. Samples are floats where full scale is 1.0.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct TPcm {
  uint32_t rate = 44100;
  uint16_t channels = 2;
  std::vector<float> samples;  // interleaved

  size_t Frames() const { return channels ? samples.size() / channels : 0; }
};

// The largest magnitude of any sample, in dBFS (-infinity for silence).
double PeakDb(const TPcm& pcm);
// Samples at or beyond full scale in 16 bits (|s| >= 32767 / 32768).
size_t ClippedSamples(const TPcm& pcm);

// Loudness as the mean square of 400 ms blocks (each 100 ms apart) in dBFS,
// leaving out blocks quieter than -70 dBFS and then those more than 10 dB below
// the mean of the rest, so that quiet starts and pauses do not pull the level
// of a track down. A full-scale square wave measures 0 dB, a sine -3 dB.
double GatedLoudnessDb(const TPcm& pcm);

// The longest run of frames whose every sample stays below `floorDb`.
size_t LongestSilence(const TPcm& pcm, double floorDb);

// Scales by `gainDb`.
void ApplyGain(TPcm& pcm, double gainDb);
// Lowers the gain smoothly around every peak above `ceilingDb` (5 ms to fall,
// 80 ms to recover), all channels alike, so that none passes the ceiling.
void LimitPeaks(TPcm& pcm, double ceilingDb);
// Cuts the rendering to `frames` and adds what rang on past that point onto
// its start: played in a loop, the last notes ring into the first as they
// would without a seam. A shorter rendering is padded with silence.
void FoldTail(TPcm& pcm, size_t frames);

// WAV files: 16-bit PCM or 32-bit float in, 16-bit PCM out. Throw
// std::runtime_error naming the file.
TPcm ReadWav(const std::string& path);
void WriteWav(const std::string& path, const TPcm& pcm);
