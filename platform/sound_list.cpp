// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound_list.h"

#include "platform/byte_stream.h"
#include "platform/errors.h"
#include "platform/text_file.h"

namespace {
// Checked before the reserve below, so a damaged count cannot make the reserve ask for room for
// billions of waves.
constexpr uint32_t kMaxSounds = 1024;
// 16u << 20 is 16,777,216 samples, so one wave's bytes (samples * 2) come to at most 32 MiB.
constexpr uint32_t kMaxSamples = 16u << 20;
}  // namespace

// The path is passed on as the name, so a parsing failure names the file.
void TSoundList::LoadFromFile(const std::string& path) { LoadFromBytes(ReadFileBytes(path), path); }

// The list is replaced only when the whole file is good.
void TSoundList::LoadFromBytes(const std::vector<uint8_t>& bytes, const std::string& name) {
  // Each wave is built in a local vector and moved into waves_ only after the trailing-bytes
  // check, so any failing check leaves the current list as it was.
  TByteReader in(bytes, name);
  if (!in.Tag("DXW1", 4)) in.Fail("nėra garsų sąrašo žymės");
  const uint32_t count = in.U32Le("garsų skaičiaus");
  if (count > kMaxSounds) in.Fail("per daug garsų (" + std::to_string(count) + ")");
  std::vector<TWave> waves;
  waves.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    TWave wave;
    wave.sampleRate = in.U32Le("diskretizavimo dažnio");
    // Both limits are inclusive: 8000 and 96000 pass, 7999 does not.
    if (wave.sampleRate < 8000 || wave.sampleRate > 96000)
      in.Fail("garso Nr. " + std::to_string(i) + " diskretizavimo dažnis " + std::to_string(wave.sampleRate) +
              " netinka");
    wave.channels = in.U16Le("kanalų skaičiaus");
    if (wave.channels != 1 && wave.channels != 2)
      in.Fail("garso Nr. " + std::to_string(i) + " kanalų skaičius " + std::to_string(wave.channels) + " netinka");
    const uint32_t samples = in.U32Le("imčių skaičiaus");
    if (samples > kMaxSamples) in.Fail("garsas Nr. " + std::to_string(i) + " per ilgas");
    // size_t is widened before the multiply; with samples at most kMaxSamples this asks for at
    // most 32 MiB.
    const uint8_t* p = in.Take(size_t(samples) * 2, "garso imčių");
    wave.samples.resize(samples);
    // Low byte first, read as unsigned and then as signed: bytes 0x34 0x12 give 0x1234, and 0xFF
    // 0xFF give 65535, which becomes -1.
    for (size_t k = 0; k < samples; ++k) wave.samples[k] = int16_t(uint16_t(p[2 * k] | (p[2 * k + 1] << 8)));
    waves.push_back(std::move(wave));
  }
  // Bytes after the last wave are rejected, so the file must end exactly where the count says.
  if (!in.AtEnd()) in.Fail("po paskutinio garso lieka perteklinių baitų: " + std::to_string(in.Left()));
  waves_ = std::move(waves);
}

// Writes the same layout LoadFromBytes reads: tag, count, then each wave's rate, channels, sample
// count and samples.
std::vector<uint8_t> TSoundList::SaveToBytes() const {
  std::vector<uint8_t> out;
  PutTag(out, "DXW1", 4);
  PutU32Le(out, uint32_t(waves_.size()));
  for (const TWave& wave : waves_) {
    PutU32Le(out, wave.sampleRate);
    PutU16Le(out, wave.channels);
    PutU32Le(out, uint32_t(wave.samples.size()));
    // The signed-to-unsigned cast is the inverse of the conversion on load, so -1 is written as
    // 0xFF 0xFF.
    for (int16_t s : wave.samples) PutU16Le(out, uint16_t(s));
  }
  return out;
}
