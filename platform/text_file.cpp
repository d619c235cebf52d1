// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>

#include "platform/errors.h"

namespace {
constexpr uint8_t kCr = 13, kLf = 10, kEndOfFile = 26;

[[noreturn]] void NotAnInteger(const std::string& text) {
  throw EConvertError("„" + text + "“ nėra sveikasis skaičius");
}
}  // namespace

int32_t StrToInt(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) NotAnInteger(text);
  // Collected as a negative number so that the smallest int32 fits too.
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') NotAnInteger(text);
    value = value * 10 - (c - '0');
    if (value < int64_t(std::numeric_limits<int32_t>::min())) NotAnInteger(text);
  }
  if (!negative) {
    value = -value;
    if (value > int64_t(std::numeric_limits<int32_t>::max())) NotAnInteger(text);
  }
  return int32_t(value);
}

std::string IntToStr(int64_t value) { return std::to_string(value); }

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string& line = lines.emplace_back(text, start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    start = end + 1;
  }
  return lines;
}

namespace {
std::FILE* OpenToRead(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) throw EInOutError("Failo „" + path + "“ atidaryti nepavyko: " + std::strerror(errno));
  return f;
}

[[noreturn]] void ReadFailed(const std::string& path, int error) {
  throw EInOutError("Failo „" + path + "“ perskaityti nepavyko: " + std::strerror(error));
}

// The size of a plain file, or 0 for anything else (a pipe, a folder).
size_t SizeOf(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return 0;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  return error ? 0 : size_t(size);
}
}  // namespace

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
  std::FILE* f = OpenToRead(path);
  std::vector<uint8_t> bytes;
  // Room for the whole file at once: a growing buffer would for a moment
  // hold a large file one and a half times over.
  bytes.reserve(SizeOf(path));
  uint8_t buffer[65536];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.insert(bytes.end(), buffer, buffer + got);
  const bool failed = std::ferror(f) != 0;
  const int error = errno;
  std::fclose(f);
  if (failed) ReadFailed(path, error);
  return bytes;
}

TFilePieces::TFilePieces(const std::string& path) : file_(OpenToRead(path)), path_(path), size_(SizeOf(path)) {
  if (size_ > 0) return;
  // Nothing to read, or a folder that opened but cannot be read: said as
  // ReadFileBytes says it.
  uint8_t probe;
  if (std::fread(&probe, 1, 1, file_) == 0 && std::ferror(file_)) {
    const int error = errno;
    std::fclose(file_);
    ReadFailed(path, error);
  }
}

TFilePieces::~TFilePieces() { std::fclose(file_); }

void TFilePieces::Read(uint8_t* to, size_t n) {
  // A file that shrank while it was read ends early.
  if (std::fread(to, 1, n, file_) != n) ReadFailed(path_, std::ferror(file_) ? errno : EIO);
  read_ += n;
}

void TFilePieces::Skip(size_t n) {
  if (n > size_t(std::numeric_limits<long>::max()) || std::fseek(file_, long(n), SEEK_CUR) != 0)
    ReadFailed(path_, errno ? errno : EIO);
  read_ += n;
}

TTextReader::TTextReader(const std::string& path) : TTextReader(ReadFileBytes(path), path) {}

TTextReader::TTextReader(std::vector<uint8_t> bytes, std::string name)
    : bytes_(std::move(bytes)), name_(std::move(name)) {
  end_ = bytes_.size();
  for (size_t i = 0; i < bytes_.size(); ++i)
    if (bytes_[i] == kEndOfFile) {
      end_ = i;
      break;
    }
}

bool TTextReader::Eof() const { return pos_ >= end_; }

bool TTextReader::Eoln() const { return Eof() || bytes_[pos_] == kCr || bytes_[pos_] == kLf; }

std::string TTextReader::Read(size_t n) {
  std::string text;
  while (text.size() < n && !Eoln()) text += char(bytes_[pos_++]);
  return text;
}

std::string TTextReader::ReadLine() {
  std::string text;
  while (!Eoln()) text += char(bytes_[pos_++]);
  SkipLineEnd();
  return text;
}

void TTextReader::SkipLine() {
  while (!Eoln()) ++pos_;
  SkipLineEnd();
}

int32_t TTextReader::ReadInt(size_t n) {
  const std::string text = Read(n);
  try {
    return StrToInt(text);
  } catch (const EConvertError& e) {
    throw EConvertError(std::string(e.what()) + " (failas „" + name_ + "“)");
  }
}

int32_t TTextReader::ReadIntLine() {
  const std::string text = ReadLine();
  try {
    return StrToInt(text);
  } catch (const EConvertError& e) {
    throw EConvertError(std::string(e.what()) + " (failas „" + name_ + "“)");
  }
}

// A CR or an LF ends the line; an LF right after a CR belongs to the same
// line end.
void TTextReader::SkipLineEnd() {
  if (Eof()) return;
  if (bytes_[pos_++] == kCr && pos_ < end_ && bytes_[pos_] == kLf) ++pos_;
}

void TTextWriter::WriteInt(int64_t value, int width) {
  const std::string digits = IntToStr(value);
  if (int(digits.size()) < width) out_.append(size_t(width) - digits.size(), ' ');
  out_ += digits;
}
