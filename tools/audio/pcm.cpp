// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/audio/pcm.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <fstream>
#include <limits>
#include <stdexcept>

namespace {

// A mean square of 1e-7 is 10·log10(1e-7) = -70 dB.
constexpr double kFloorMeanSquare = 1e-7;  // -70 dBFS
// The largest 16-bit sample over 32768. It is the clip threshold and the top of WriteWav's clamp.
constexpr double kFullScale16 = 32767.0 / 32768.0;

double Db(double amplitude) { return 20.0 * std::log10(amplitude); }
double Amplitude(double db) { return std::pow(10.0, db / 20.0); }

// Samples are interleaved, so frame `first` starts at `first * channels`. The mean runs over every
// channel of `count` frames.
double MeanSquareOfFrames(const TPcm& pcm, size_t first, size_t count) {
  double sum = 0;
  const float* s = pcm.samples.data() + first * pcm.channels;
  for (size_t i = 0; i < count * pcm.channels; ++i) sum += double(s[i]) * s[i];
  return sum / double(count * pcm.channels);
}

// ---- WAV -------------------------------------------------------------------------

uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
// Little-endian, lowest byte first, as WAV stores it.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}

}  // namespace

// Peak magnitude of any sample in dBFS; silence or no samples gives -infinity.
double PeakDb(const TPcm& pcm) {
  float peak = 0;
  for (float s : pcm.samples) peak = std::max(peak, std::abs(s));
  return peak > 0 ? Db(peak) : -std::numeric_limits<double>::infinity();
}

// Counts samples whose magnitude reaches the 16-bit limit, 32767/32768.
size_t ClippedSamples(const TPcm& pcm) {
  return size_t(std::count_if(pcm.samples.begin(), pcm.samples.end(),
                              [](float s) { return std::abs(s) >= kFullScale16; }));
}

// Blocks are 400 ms long and start every 100 ms; at 48000 Hz that is 19200 frames every 4800.
// Blocks under -70 dB are dropped. Then blocks below a tenth of the remaining mean (10 dB down)
// are dropped too. Audio shorter than one block gives -infinity. `loud` is never empty, because
// the largest block is at least the mean.
double GatedLoudnessDb(const TPcm& pcm) {
  const size_t block = pcm.rate * 4 / 10, step = pcm.rate / 10;
  std::vector<double> blocks;
  for (size_t at = 0; at + block <= pcm.Frames(); at += step) {
    const double ms = MeanSquareOfFrames(pcm, at, block);
    if (ms > kFloorMeanSquare) blocks.push_back(ms);
  }
  if (blocks.empty()) return -std::numeric_limits<double>::infinity();
  auto mean = [](const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return sum / double(v.size());
  };
  const double gate = mean(blocks) * 0.1;  // 10 dB below
  std::vector<double> loud;
  std::copy_if(blocks.begin(), blocks.end(), std::back_inserter(loud), [&](double x) { return x >= gate; });
  // 10·log10, not 20, because a mean square is a power.
  return 10.0 * std::log10(mean(loud));
}

// Counts frames, not samples; a frame is quiet only when every channel is under the floor.
// Example: -60 dB is an amplitude of 0.001.
size_t LongestSilence(const TPcm& pcm, double floorDb) {
  const float floor = float(Amplitude(floorDb));
  size_t longest = 0, run = 0;
  for (size_t f = 0; f < pcm.Frames(); ++f) {
    bool quiet = true;
    for (uint16_t c = 0; c < pcm.channels; ++c) quiet &= std::abs(pcm.samples[f * pcm.channels + c]) < floor;
    run = quiet ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

// Example: +6 dB multiplies each sample by about 1.995.
void ApplyGain(TPcm& pcm, double gainDb) {
  const float g = float(Amplitude(gainDb));
  for (float& s : pcm.samples) s *= g;
}

// Lookahead is 5 ms and at least one frame, e.g. 240 frames at 48000 Hz.
void LimitPeaks(TPcm& pcm, double ceilingDb) {
  const size_t frames = pcm.Frames();
  const double ceiling = Amplitude(ceilingDb);
  // The gain each frame needs on its own.
  std::vector<double> need(frames, 1.0);
  for (size_t f = 0; f < frames; ++f)
    for (uint16_t c = 0; c < pcm.channels; ++c) {
      const double a = std::abs(pcm.samples[f * pcm.channels + c]);
      if (a > ceiling) need[f] = std::min(need[f], ceiling / a);
    }
  // Each frame takes the least gain needed within the fall time ahead of it
  // (a sliding minimum), so the gain is already down when the peak comes...
  const size_t ahead = std::max<size_t>(1, pcm.rate * 5 / 1000);
  std::vector<double> gain(frames, 1.0);
  std::deque<size_t> window;
  // Runs backward, so the deque holds indices f .. f+ahead-1 with the smallest `need` at the
  // front. That makes gain[f] the minimum of need over the next `ahead` frames. The passes with f
  // >= frames only empty the window.
  for (size_t f = frames + ahead; f-- > 0;) {
    if (f < frames) {
      while (!window.empty() && need[window.back()] >= need[f]) window.pop_back();
      window.push_back(f);
    }
    while (!window.empty() && window.front() >= f + ahead) window.pop_front();
    if (f < frames) gain[f] = need[window.front()];
  }
  // ...falling along a straight line over that time rather than at once,
  // and recovering slowly after it.
  const double recover = 1.0 - std::exp(-1.0 / (pcm.rate * 0.080));
  double g = 1.0;
  std::vector<double> smooth(frames);
  for (size_t f = 0; f < frames; ++f) {
    // The gain drops at once to a lower target and rises toward a higher one by `recover` of the
    // gap each frame.
    g = gain[f] < g ? gain[f] : g + (gain[f] - g) * recover;
    smooth[f] = g;
  }
  // Each frame may sit at most (1 - g)/ahead above the next one, so the gain eases down before a
  // dip instead of falling in one frame. Example: a dip to 0.5 with ahead 240 lets the frame
  // before it be at most about 0.5021.
  for (size_t f = frames; f-- > 1;) smooth[f - 1] = std::min(smooth[f - 1], smooth[f] + (1.0 - smooth[f]) / double(ahead));
  for (size_t f = 0; f < frames; ++f)
    for (uint16_t c = 0; c < pcm.channels; ++c) pcm.samples[f * pcm.channels + c] *= float(std::min(smooth[f], gain[f]));
}

// Samples past `frames` are added back from the start, wrapping as often as needed. Example with n
// = 4 and 6 samples: samples 4 and 5 land on 0 and 1. Shorter audio is padded with silence
// instead.
void FoldTail(TPcm& pcm, size_t frames) {
  const size_t n = frames * pcm.channels;
  if (pcm.samples.size() <= n) {
    pcm.samples.resize(n, 0.0f);
    return;
  }
  for (size_t i = n; i < pcm.samples.size(); ++i) pcm.samples[(i - n) % n] += pcm.samples[i];
  pcm.samples.resize(n);
}

// Chunks are walked from byte 12, each padded to an even size. The first `data` chunk is decoded
// and returned, so `fmt ` must come before it. A file that cannot be opened yields no bytes and
// fails as "not a WAV file".
TPcm ReadWav(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto fail = [&](const std::string& why) { throw std::runtime_error(path + ": " + why); };
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    fail("not a WAV file");
  TPcm pcm;
  uint16_t format = 0, bits = 0;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const uint8_t* chunk = bytes.data() + at;
    const size_t size = U32(chunk + 4);
    if (at + 8 + size > bytes.size()) fail("a chunk runs past the end");
    const uint8_t* body = chunk + 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
      format = U16(body);
      pcm.channels = U16(body + 2);
      pcm.rate = U32(body + 4);
      bits = U16(body + 14);
      // In WAVE_FORMAT_EXTENSIBLE, the first two bytes of the sub-format GUID hold the plain
      // format code: 1 for PCM, 3 for float.
      if (format == 0xFFFE && size >= 26) format = U16(body + 24);  // extensible: the sub-format
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (format == 1 && bits == 16) {
        // Signed 16-bit divided by 32768 gives -1 .. 32767/32768.
        for (size_t i = 0; i + 1 < size; i += 2) pcm.samples.push_back(float(int16_t(U16(body + i))) / 32768.0f);
      } else if (format == 3 && bits == 32) {
        for (size_t i = 0; i + 3 < size; i += 4) {
          const uint32_t u = U32(body + i);
          float f;
          std::memcpy(&f, &u, 4);
          pcm.samples.push_back(f);
        }
      } else {
        fail("only 16-bit or 32-bit float samples are read");
      }
      if (pcm.channels == 0) fail("no channels");
      return pcm;
    }
    at += 8 + size + (size & 1);
  }
  fail("no sound data");
  // `fail` always throws, so this line is never reached.
  return pcm;
}

// Writes the 44-byte header of plain 16-bit PCM; the RIFF size is 36 header bytes plus the data.
void WriteWav(const std::string& path, const TPcm& pcm) {
  std::vector<uint8_t> out;
  const uint32_t dataBytes = uint32_t(pcm.samples.size() * 2);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  Put32(out, 36 + dataBytes);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, pcm.channels);
  Put32(out, pcm.rate);
  Put32(out, pcm.rate * pcm.channels * 2);
  Put16(out, uint16_t(pcm.channels * 2));
  Put16(out, 16);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  Put32(out, dataBytes);
  for (float s : pcm.samples) {
    // Clamped so that 1.0 becomes 32767 and -1.0 becomes -32768; 0.5 becomes 16384.
    const long v = std::lround(std::clamp(double(s), -1.0, kFullScale16) * 32768.0);
    Put16(out, uint16_t(int16_t(std::clamp<long>(v, -32768, 32767))));
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
  // The stream is checked once, after the write, so a failure to open or to write is reported the
  // same way.
  if (!file) throw std::runtime_error(path + ": cannot be written");
}
