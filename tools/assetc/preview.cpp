// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetc/preview.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "tools/assetc/source_text.h"

namespace {

// Computes the CRC-32 that PNG chunks carry, processing one byte at a time through a 256-entry
// table.
uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
  // The table is built once, on the first call, by the static local's initialiser.
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  // Inverting on entry and on exit lets a previous result be passed as `crc` to continue over more
  // data. The default 0 starts a fresh CRC.
  crc = ~crc;
  for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

// Writes the most significant byte first, as PNG requires for lengths, sizes and CRCs.
void PutBig32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 3; i >= 0; --i) out.push_back(uint8_t(v >> (8 * i)));
}

void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  // The length counts only the data, while the CRC below covers the four type bytes plus the data.
  PutBig32(out, uint32_t(data.size()));
  std::vector<uint8_t> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  PutBig32(out, Crc32(body.data(), body.size()));
}

// A zlib stream of stored (uncompressed) blocks: a preview needs no packing.
std::vector<uint8_t> Stored(const std::vector<uint8_t>& raw) {
  // This is a zlib stream header, followed by stored deflate blocks and a trailing Adler-32.
  std::vector<uint8_t> z{0x78, 0x01};
  size_t at = 0;
  // The do-while writes at least one block, so empty input still gives a single final block of
  // length 0.
  do {
    // A stored block holds at most 65535 bytes. For example, 100000 bytes become one block of
    // 65535 and a final block of 34465.
    size_t n = std::min<size_t>(65535, raw.size() - at);
    // Only the last block gets the final flag. Its other bits are zero, which marks the block as
    // stored.
    z.push_back(at + n == raw.size() ? 1 : 0);
    // LEN follows, low byte first, then its ones' complement NLEN.
    z.push_back(uint8_t(n));
    z.push_back(uint8_t(n >> 8));
    z.push_back(uint8_t(~n));
    z.push_back(uint8_t(~n >> 8));
    z.insert(z.end(), raw.begin() + long(at), raw.begin() + long(at + n));
    at += n;
  } while (at < raw.size());
  // This Adler-32 is taken over the uncompressed bytes and appended high half first.
  uint32_t a = 1, b = 0;
  for (uint8_t v : raw) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  PutBig32(z, (b << 16) | a);
  return z;
}

// Digits 0-9, 3 x 5 pixels each, one row per 3 bits.
constexpr uint16_t kDigits[10] = {0x7B6F, 0x2C97, 0x73E7, 0x73CF, 0x5BC9, 0x79CF, 0x79EF, 0x7292, 0x7BEF, 0x7BCF};

}  // namespace

void WritePng(const std::string& path, int32_t width, int32_t height, const std::vector<uint8_t>& rgb,
              int32_t channels) {
  // `rgb` must hold width × height × channels bytes, tightly packed with no row padding.
  const size_t row = size_t(width) * size_t(channels);
  std::vector<uint8_t> raw;
  for (int32_t y = 0; y < height; ++y) {
    // Each scanline is prefixed with filter type 0, meaning the row is stored unfiltered.
    raw.push_back(0);
    raw.insert(raw.end(), rgb.begin() + long(size_t(y) * row), rgb.begin() + long(size_t(y + 1) * row));
  }
  std::vector<uint8_t> png{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  std::vector<uint8_t> header;
  PutBig32(header, uint32_t(width));
  PutBig32(header, uint32_t(height));
  // Four channels means colour type 6 (RGBA); any other count is written as type 2 (RGB). Both use
  // bit depth 8, and compression, filter and interlace are all 0.
  const uint8_t colourType = channels == 4 ? 6 : 2;
  header.insert(header.end(), {8, colourType, 0, 0, 0});
  Chunk(png, "IHDR", header);
  Chunk(png, "IDAT", Stored(raw));
  Chunk(png, "IEND", {});
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  if (!out) throw TAssetError(path + ": cannot be written");
}

void WriteContactSheet(const TPictureList& list, const std::string& path, int32_t scale, int32_t maxWidth) {
  const int32_t gap = 6, label = 9;
  // Lay the pictures out in rows first, to know the sheet's size.
  std::vector<std::pair<int32_t, int32_t>> at;
  int32_t x = gap, y = gap, rowHeight = 0, width = 0;
  for (int32_t i = 0; i < list.Count(); ++i) {
    int32_t w = list.Width(i) * scale, h = list.Height(i) * scale + label;
    // A picture moves to a new row only if it is not the first in its row. A picture wider than
    // maxWidth therefore gets a row to itself instead of looping. With scale 2, 60-pixel pictures
    // and the default width, 11 fit per row.
    if (x > gap && x + w + gap > maxWidth) {
      x = gap;
      y += rowHeight + gap;
      rowHeight = 0;
    }
    at.push_back({x, y});
    x += w + gap;
    // x already includes the trailing gap here, so `width` keeps a right margin equal to `gap`.
    width = std::max(width, x);
    rowHeight = std::max(rowHeight, h);
  }
  int32_t height = y + rowHeight + gap;
  std::vector<uint8_t> rgb(size_t(width) * size_t(height) * 3, 40);
  auto put = [&](int32_t px, int32_t py, uint8_t r, uint8_t g, uint8_t b) {
    if (px < 0 || py < 0 || px >= width || py >= height) return;
    uint8_t* p = &rgb[(size_t(py) * size_t(width) + size_t(px)) * 3];
    p[0] = r, p[1] = g, p[2] = b;
  };
  for (int32_t i = 0; i < list.Count(); ++i) {
    auto [ox, oy] = at[size_t(i)];
    std::string digits = std::to_string(i);
    // Each digit is 3 pixels wide with a 1-pixel space, 4 pixels per digit. Bit 14 of the table
    // entry is the top-left pixel; bit % 3 gives the column and bit / 3 gives the row, 5 rows in
    // all.
    for (size_t d = 0; d < digits.size(); ++d)
      for (int32_t bit = 0; bit < 15; ++bit)
        if (kDigits[digits[d] - '0'] >> (14 - bit) & 1) put(ox + int32_t(d) * 4 + bit % 3, oy + bit / 3, 255, 220, 90);
    const TPicture& p = list[i];
    for (int32_t py = 0; py < p.image.Height() * scale; ++py)
      for (int32_t px = 0; px < p.image.Width() * scale; ++px) {
        // Enlarging is nearest-neighbour: each source pixel covers a block of scale × scale sheet
        // pixels.
        TColor16 c = p.image.Pixel(px / scale, py / scale);
        if (c == p.transparent) {
          // Transparent pixels show a checkerboard of 6-pixel squares in sheet pixels, alternating
          // (150,115,150) and (110,95,110).
          uint8_t v = ((px / 6 + py / 6) & 1) ? 150 : 110;
          put(ox + px, oy + label + py, v, v / 2 + 40, v);
        } else {
          put(ox + px, oy + label + py, RedOf(c), GreenOf(c), BlueOf(c));
        }
      }
  }
  WritePng(path, width, height, rgb);
}
