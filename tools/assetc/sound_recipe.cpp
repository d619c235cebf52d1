// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetc/sound_recipe.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/assetc/names_header.h"
#include "tools/assetc/scenery.h"
#include "tools/assetc/source_text.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct TVoice {
  std::string wave;
  double freq = 440, to = 0, start = 0, length = 100, volume = 0.3;
  double attack = 2, decay = 0, release = 10, duty = 0.5, lowpass = 0, vibrato = 0, depth = 0;
  uint32_t seed = 1;
};

// Reads one voice line: word 1 is the wave, word 2 the start frequency, and the rest are key/value
// options. Done() runs before the range checks, so a misspelt option is reported first. `to` falls
// back to FREQ, which keeps the pitch steady when no glide is asked for.
TVoice ReadVoice(const TLine& line) {
  line.AtLeast(3, "voice WAVE FREQ [options]");
  TVoice v;
  v.wave = line.Word(1);
  if (v.wave != "sine" && v.wave != "square" && v.wave != "triangle" && v.wave != "saw" && v.wave != "noise")
    line.Fail("unknown wave '" + v.wave + "' (sine, square, triangle, saw, noise)");
  v.freq = line.Real(2);
  TOptions o(line, 3);
  v.to = o.Real("to", v.freq);
  v.start = o.Real("start", 0);
  v.length = o.Real("length", 100);
  v.volume = o.Real("volume", 0.3);
  v.attack = o.Real("attack", 2);
  v.decay = o.Real("decay", 0);
  v.release = o.Real("release", 10);
  v.duty = o.Real("duty", 0.5);
  v.lowpass = o.Real("lowpass", 0);
  v.vibrato = o.Real("vibrato", 0);
  v.depth = o.Real("depth", 0);
  v.seed = uint32_t(o.Int("seed", 1));
  o.Done();
  if (v.freq <= 0 || v.to <= 0 || v.freq > 20000 || v.to > 20000) line.Fail("frequencies are above 0 and at most 20000");
  // A sound effect is short; the limit also keeps a typing slip from filling memory.
  if (v.length <= 0 || v.length > 10000 || v.start < 0 || v.start > 10000)
    line.Fail("a voice starts within 0..10000 ms and lasts above 0 and at most 10000 ms");
  if (v.attack < 0 || v.decay < 0 || v.release < 0 || v.lowpass < 0) line.Fail("times and the lowpass are not negative");
  // The attack ramp and the release fade each need room inside the voice. This check keeps their
  // sum within `length`.
  if (v.attack + v.release > v.length) line.Fail("attack and release together are longer than the voice");
  if (v.duty <= 0 || v.duty >= 1) line.Fail("duty is between 0 and 1");
  return v;
}

// `phase` counts cycles, and only its fraction p (0 <= p < 1) shapes the wave. Square is +1 for
// the first `duty` of a cycle and -1 after it. Triangle starts at -1, reaches +1 at p = 0.5 and
// falls back. Any other name ends as saw. Noise is handled in Render and never reaches this point.
double Wave(const std::string& wave, double phase, double duty) {
  double p = phase - std::floor(phase);
  if (wave == "sine") return std::sin(2 * kPi * p);
  if (wave == "square") return p < duty ? 1.0 : -1.0;
  if (wave == "triangle") return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
  return 2 * p - 1;  // saw
}

// Adds the voice into `mix` from sample `first` on, growing `mix` with zeros, so voices may start
// late and overlap. Example at 22050 Hz: start 50 ms gives first = 1102 (1102.5 truncated), and
// length 100 ms gives count = 2205.
void Render(const TVoice& v, uint32_t rate, std::vector<double>& mix) {
  size_t first = size_t(v.start * rate / 1000.0);
  size_t count = size_t(v.length * rate / 1000.0);
  if (mix.size() < first + count) mix.resize(first + count, 0.0);
  TRng rng(v.seed);
  double phase = 0, held = 0, smooth = 0;
  // Coefficient of a one-pole lowpass; alpha = 1 makes `smooth` follow `s` exactly. Example:
  // lowpass 1000 at 22050 Hz gives 1 - exp(-0.285) ≈ 0.248.
  double alpha = v.lowpass > 0 ? 1 - std::exp(-2 * kPi * v.lowpass / rate) : 1;
  for (size_t i = 0; i < count; ++i) {
    double t = double(i) / rate;              // seconds into the voice
    double ms = t * 1000.0;
    double along = ms / v.length;
    // An exponential glide: `freq` at the start and `to` at the end, with their geometric mean
    // halfway. Example: 200 to 800 Hz is 400 Hz in the middle.
    double f = v.freq * std::pow(v.to / v.freq, along);
    // Swings the pitch by up to `depth` semitones either way, `vibrato` times per second.
    if (v.vibrato > 0) f *= std::pow(2.0, v.depth / 12.0 * std::sin(2 * kPi * v.vibrato * t));
    double before = phase;
    phase += f / rate;
    double s;
    if (v.wave == "noise") {
      // A new random value is drawn each time the phase crosses a whole cycle, which is FREQ times
      // per second, and also on the first sample. The generator is seeded per voice, so the same
      // seed repeats the same noise.
      if (i == 0 || std::floor(phase) != std::floor(before)) held = rng.Unit() * 2 - 1;
      s = held;
    } else {
      s = Wave(v.wave, phase, v.duty);
    }
    smooth += alpha * (s - smooth);
    // The envelope is a linear rise over `attack` ms, times exp(-ms/decay), which is about a third
    // after `decay` ms. It also has a linear fade over the last `release` ms.
    double env = std::min(1.0, v.attack > 0 ? ms / v.attack : 1.0);
    if (v.decay > 0) env *= std::exp(-ms / v.decay);
    double left = v.length - ms;
    if (v.release > 0 && left < v.release) env *= std::max(0.0, left / v.release);
    mix[first + i] += smooth * env * v.volume;
  }
}

}  // namespace

// Each sound is rendered as soon as its `end` is read, using the rate in force at that moment. A
// `rate` line therefore affects only the sounds after it.
TSoundList CompileSounds(const std::string& path, std::vector<std::string>& names) {
  names.clear();
  TSourceFile file(path);
  TSoundList list;
  int32_t declared = -1;
  uint32_t rate = 22050;
  while (!file.AtEnd()) {
    TLine line = file.Next();
    if (line.Is(0, "sounds")) {
      line.Expect(2, "sounds N");
      declared = line.Int(1, 1, 1024);
    } else if (line.Is(0, "rate")) {
      line.Expect(2, "rate HZ");
      rate = uint32_t(line.Int(1, 8000, 96000));
    } else if (line.Is(0, "sound")) {
      line.Expect(5, "sound INDEX \"what it is\" name NAME");
      // Indices must run 0, 1, 2, …, so a sound's index equals its place in `list` and in `names`.
      if (line.Int(1) != list.Count())
        line.Fail("sound " + line.Word(1) + " out of order: the next sound is " + std::to_string(list.Count()));
      if (!line.Is(3, "name")) line.Fail("expected 'name NAME' after what the sound is");
      CheckName(line, line.Word(4));
      CheckUnique(line, line.Word(4), names);
      names.push_back(line.Word(4));
      std::vector<double> mix;
      for (;;) {
        file.NotAtEnd("the end of the sound");
        TLine voice = file.Next();
        if (voice.Is(0, "end")) break;
        if (!voice.Is(0, "voice")) voice.Fail("expected 'voice' or 'end'");
        Render(ReadVoice(voice), rate, mix);
      }
      // The mix is empty when no voice added a single sample.
      if (mix.empty()) line.Fail("the sound has no voice");
      double peak = 0;
      for (double s : mix) peak = std::max(peak, std::abs(s));
      // Clipping is checked before the conversion below. With every |s| <= 1, s * 32767 always
      // fits in int16_t.
      if (peak > 1.0) line.Fail("the voices together clip (peak " + std::to_string(peak) + "); lower their volumes");
      TWave wave;
      wave.sampleRate = rate;
      wave.channels = 1;
      for (double s : mix) wave.samples.push_back(int16_t(std::lround(s * 32767.0)));
      list.Add(std::move(wave));
    } else {
      line.Fail("unknown block '" + line.Word(0) + "'");
    }
  }
  // The count is checked only after the whole file, so `sounds N` may stand anywhere. When it is
  // given twice, the last value counts.
  if (declared < 0) throw TAssetError(path + ": the source never says how many sounds it holds ('sounds N')");
  if (list.Count() != declared)
    throw TAssetError(path + ": " + std::to_string(list.Count()) + " sounds made, " + std::to_string(declared) + " declared");
  return list;
}
