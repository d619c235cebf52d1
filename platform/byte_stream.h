// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading and writing the binary resource files byte by byte. The reader
// never reads past the end: a file cut short is refused with an EInOutError
// naming it, and so is anything the caller finds wrong through Fail().
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/errors.h"

class TByteReader {
 public:
  TByteReader(const std::vector<uint8_t>& bytes, const std::string& name)
      : data_(bytes.data()), size_(bytes.size()), name_(name) {}
  TByteReader(const uint8_t* data, size_t size, const std::string& name)
      : data_(data), size_(size), name_(name) {}

  size_t Position() const { return pos_; }
  size_t Left() const { return size_ - pos_; }
  bool AtEnd() const { return pos_ == size_; }

  [[noreturn]] void Fail(const std::string& what) const {
    throw EInOutError("Failas „" + name_ + "“ sugadintas: " + what + ".");
  }
  // Makes sure n more bytes are there.
  void Need(size_t n, const char* what) const {
    if (n > Left()) Fail(std::string("jis baigiasi per anksti, trūksta ") + what);
  }
  void Skip(size_t n, const char* what) {
    Need(n, what);
    pos_ += n;
  }
  const uint8_t* Take(size_t n, const char* what) {
    Need(n, what);
    const uint8_t* p = data_ + pos_;
    pos_ += n;
    return p;
  }
  uint8_t U8(const char* what) { return *Take(1, what); }
  uint16_t U16Le(const char* what) {
    const uint8_t* p = Take(2, what);
    return uint16_t(p[0] | (p[1] << 8));
  }
  uint32_t U32Le(const char* what) {
    const uint8_t* p = Take(4, what);
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
  }
  uint16_t U16Be(const char* what) {
    const uint8_t* p = Take(2, what);
    return uint16_t((p[0] << 8) | p[1]);
  }
  uint32_t U32Be(const char* what) {
    const uint8_t* p = Take(4, what);
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
  }
  // True (and consumed) when the next bytes are exactly `tag`.
  bool Tag(const char* tag, size_t n) {
    if (Left() < n) return false;
    for (size_t i = 0; i < n; ++i)
      if (data_[pos_ + i] != uint8_t(tag[i])) return false;
    pos_ += n;
    return true;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
  std::string name_;
};

inline void PutU16Le(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
inline void PutU32Le(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(uint8_t(v >> shift));
}
inline void PutTag(std::vector<uint8_t>& out, const char* tag, size_t n) {
  for (size_t i = 0; i < n; ++i) out.push_back(uint8_t(tag[i]));
}
