// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/codepage.h"

#include <cstdint>

namespace {
// The characters of bytes 0x80..0xFF. The few bytes the Baltic page leaves
// without a letter stand for the control character of the same number, as
// the system does, so every byte of a stored file survives a round trip.
constexpr char16_t kHigh[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x008A, 0x2039, 0x008C, 0x00A8, 0x02C7, 0x00B8,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x009A, 0x203A, 0x009C, 0x00AF, 0x02DB, 0x009F,
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
    0x00D8, 0x00A9, 0x0156, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00C6,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00F8, 0x00B9, 0x0157, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00E6,
    0x0104, 0x012E, 0x0100, 0x0106, 0x00C4, 0x00C5, 0x0118, 0x0112,
    0x010C, 0x00C9, 0x0179, 0x0116, 0x0122, 0x0136, 0x012A, 0x013B,
    0x0160, 0x0143, 0x0145, 0x00D3, 0x014C, 0x00D5, 0x00D6, 0x00D7,
    0x0172, 0x0141, 0x015A, 0x016A, 0x00DC, 0x017B, 0x017D, 0x00DF,
    0x0105, 0x012F, 0x0101, 0x0107, 0x00E4, 0x00E5, 0x0119, 0x0113,
    0x010D, 0x00E9, 0x017A, 0x0117, 0x0123, 0x0137, 0x012B, 0x013C,
    0x0161, 0x0144, 0x0146, 0x00F3, 0x014D, 0x00F5, 0x00F6, 0x00F7,
    0x0173, 0x0142, 0x015B, 0x016B, 0x00FC, 0x017C, 0x017E, 0x02D9,
};

constexpr uint32_t kBad = 0xFFFFFFFF;

// The byte of a character, or -1 when the page has none.
int ByteOf(uint32_t c) {
  if (c < 0x80) return int(c);
  for (int i = 0; i < 128; ++i)
    if (kHigh[i] == c) return 0x80 + i;
  return -1;
}

// The next character of a UTF-8 text, moving past it; kBad for a malformed
// sequence (one byte is then skipped).
uint32_t NextChar(const std::string& s, size_t& i) {
  const uint8_t first = uint8_t(s[i++]);
  if (first < 0x80) return first;
  int more;
  uint32_t c;
  if ((first & 0xE0) == 0xC0) {
    more = 1;
    c = first & 0x1F;
  } else if ((first & 0xF0) == 0xE0) {
    more = 2;
    c = first & 0x0F;
  } else if ((first & 0xF8) == 0xF0) {
    more = 3;
    c = first & 0x07;
  } else {
    return kBad;
  }
  if (i + size_t(more) > s.size()) return kBad;
  for (int k = 0; k < more; ++k) {
    const uint8_t b = uint8_t(s[i + size_t(k)]);
    if ((b & 0xC0) != 0x80) return kBad;
    c = (c << 6) | (b & 0x3F);
  }
  static constexpr uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (c < kSmallest[more] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kBad;
  i += size_t(more);
  return c;
}

void AppendUtf8(std::string& out, uint32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}
}  // namespace

std::string Utf8ToCp1257(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const uint32_t c = NextChar(utf8, i);
    const int b = c == kBad ? -1 : ByteOf(c);
    out += b < 0 ? '?' : char(b);
  }
  return out;
}

std::string Cp1257ToUtf8(const std::string& cp1257) {
  std::string out;
  out.reserve(cp1257.size() * 2);
  for (char ch : cp1257) {
    const uint8_t b = uint8_t(ch);
    AppendUtf8(out, b < 0x80 ? b : kHigh[b - 0x80]);
  }
  return out;
}

bool FitsCp1257(const std::string& utf8) {
  for (size_t i = 0; i < utf8.size();) {
    const uint32_t c = NextChar(utf8, i);
    if (c == kBad || ByteOf(c) < 0) return false;
  }
  return true;
}

std::u32string DecodeUtf8(const std::string& utf8) {
  std::u32string out;
  for (size_t i = 0; i < utf8.size();) {
    const uint32_t c = NextChar(utf8, i);
    out += c == kBad ? U'\uFFFD' : char32_t(c);
  }
  return out;
}

std::string Utf8Of(char32_t c) {
  std::string out;
  AppendUtf8(out, uint32_t(c));
  return out;
}
