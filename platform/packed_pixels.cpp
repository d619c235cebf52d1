// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/packed_pixels.h"

#include <algorithm>

#include "platform/messages.h"

// The packed bytes are a row of steps; each step is
//   L          the number of pixels written out (a varint, may be 0)
//   L pixels   2 bytes each, little-endian
// and then, unless the n pixels are complete:
//   D          how far back the copy starts, in pixels (a varint, 1 or more)
//   M - 1      how many pixels it copies, less one (a varint)
// A varint is 7 bits a byte, low bits first, the top bit set on every byte
// but the last; at most 5 bytes. A copy may overlap the pixels it makes (D = 1
// repeats one pixel M times).

namespace {

void PutVarint(std::vector<uint8_t>& out, uint64_t v) {
  while (v >= 0x80) {
    out.push_back(uint8_t(v | 0x80));
    v >>= 7;
  }
  out.push_back(uint8_t(v));
}

size_t VarintSize(uint64_t v) {
  size_t n = 1;
  for (; v >= 0x80; v >>= 7) ++n;
  return n;
}

// The encoder's choices: the longest copy among the pixel before, the row
// above and the last few places where the same two pixels stood.
constexpr size_t kMinCopy = 2;
constexpr int kChainDepth = 8;
constexpr int kHashBits = 16;

uint32_t HashOf(const TColor16* p) {
  const uint32_t key = uint32_t(p[0]) | (uint32_t(p[1]) << 16);
  return (key * 2654435761u) >> (32 - kHashBits);
}

}  // namespace

std::vector<uint8_t> PackPixels(const TColor16* pixels, size_t n, int32_t width) {
  std::vector<uint8_t> out;
  std::vector<int64_t> head(size_t(1) << kHashBits, -1);
  std::vector<int64_t> previous(n, -1);
  auto insert = [&](size_t at) {
    if (at + 1 >= n) return;
    const uint32_t h = HashOf(pixels + at);
    previous[at] = head[h];
    head[h] = int64_t(at);
  };
  auto length = [&](size_t at, size_t from) {
    size_t m = 0;
    while (at + m < n && pixels[from + m] == pixels[at + m]) ++m;
    return m;
  };
  size_t literalStart = 0, at = 0;
  auto writeLiterals = [&](size_t end) {
    PutVarint(out, end - literalStart);
    for (size_t k = literalStart; k < end; ++k) PutU16Le(out, pixels[k]);
  };
  while (at < n) {
    size_t best = 0, bestDistance = 0;
    auto consider = [&](size_t distance) {
      if (distance == 0 || distance > at) return;
      const size_t m = length(at, at - distance);
      // A copy is taken only where it costs fewer bytes than its pixels.
      if (m >= kMinCopy && m > best && VarintSize(distance) + VarintSize(m - 1) < 2 * m) {
        best = m;
        bestDistance = distance;
      }
    };
    consider(1);
    consider(size_t(width));
    if (at + 1 < n) {
      int64_t candidate = head[HashOf(pixels + at)];
      for (int depth = 0; depth < kChainDepth && candidate >= 0; ++depth) {
        consider(at - size_t(candidate));
        candidate = previous[size_t(candidate)];
      }
    }
    if (best == 0) {
      insert(at);
      ++at;
      continue;
    }
    writeLiterals(at);
    PutVarint(out, bestDistance);
    PutVarint(out, best - 1);
    for (size_t k = 0; k < best; ++k) insert(at + k);
    at += best;
    literalStart = at;
  }
  if (literalStart < n || n == 0) writeLiterals(n);
  // Pixels that do not pack go written out as one run.
  if (out.size() > MaxPackedSize(n)) {
    out.clear();
    literalStart = 0;
    writeLiterals(n);
  }
  return out;
}

void UnpackPixels(const uint8_t* packed, size_t size, TColor16* out, size_t n, const TByteReader& file) {
  size_t pos = 0, made = 0;
  auto varint = [&]() {
    uint64_t v = 0;
    for (int shift = 0;; shift += 7) {
      if (pos == size) file.Fail(Tr("suspaustas paveikslėlis baigiasi per anksti"));
      if (shift > 28) file.Fail(Tr("suspausto paveikslėlio skaičius per ilgas"));
      const uint8_t byte = packed[pos++];
      v |= uint64_t(byte & 0x7f) << shift;
      if (!(byte & 0x80)) return v;
    }
  };
  for (;;) {
    const uint64_t literals = varint();
    if (literals > n - made) file.Fail(Tr("suspaustas paveikslėlis netelpa į savo dydį"));
    if (2 * literals > size - pos) file.Fail(Tr("suspaustas paveikslėlis baigiasi per anksti"));
    for (uint64_t k = 0; k < literals; ++k, pos += 2) out[made++] = TColor16(packed[pos] | (packed[pos + 1] << 8));
    if (made == n) break;
    const uint64_t distance = varint();
    const uint64_t count = varint() + 1;
    if (distance == 0 || distance > made)
      file.Fail(Tr("suspausto paveikslėlio kopija prasideda prieš pirmą tašką"));
    if (count > n - made) file.Fail(Tr("suspaustas paveikslėlis netelpa į savo dydį"));
    // Pixel by pixel: a copy may read pixels it has just made.
    const TColor16* from = out + (made - distance);
    for (uint64_t k = 0; k < count; ++k) out[made + k] = from[k];
    made += count;
    if (made == n) break;
  }
  if (pos != size) file.Fail(Tr("po suspausto paveikslėlio lieka perteklinių baitų"));
}
