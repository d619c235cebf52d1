// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetc/source_text.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

// Separators are space, tab and CR. `//` starts a comment only where a word would begin; inside a
// bare word it stays part of the word. A quoted text becomes one word without its quotes and may
// hold spaces or `//`. Example: `sound 0 "soft blip" name Blip // x` gives sound, 0, soft blip,
// name, Blip.
std::vector<std::string> SplitWords(const std::string& text, bool& unclosedQuote) {
  std::vector<std::string> words;
  unclosedQuote = false;
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      break;
    } else if (c == '"') {
      size_t close = text.find('"', i + 1);
      if (close == std::string::npos) {
        unclosedQuote = true;
        // Returns the words before the open quote, with the flag set; the caller decides how to
        // fail.
        return words;
      }
      words.push_back(text.substr(i + 1, close - i - 1));
      i = close + 1;
    } else {
      size_t end = i;
      while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != '\r') ++end;
      words.push_back(text.substr(i, end - i));
      i = end;
    }
  }
  return words;
}

// ---- TLine -------------------------------------------------------------------

std::string TLine::Where() const { return file_->Path() + ":" + std::to_string(number_); }

void TLine::Fail(const std::string& message) const { throw TAssetError(Where() + ": " + message); }

const std::string& TLine::Word(size_t i) const {
  if (i >= words_.size()) Fail("a word is missing after '" + (words_.empty() ? "" : words_.back()) + "'");
  return words_[i];
}

int32_t TLine::Int(size_t i) const {
  const std::string& w = Word(i);
  char* end = nullptr;
  // errno is cleared so that an ERANGE seen afterwards comes from this call alone. The INT32
  // bounds matter where long is wider than 32 bits.
  errno = 0;
  long v = std::strtol(w.c_str(), &end, 10);
  // `*end` must be the terminator, which rejects trailing text such as "12px".
  if (w.empty() || *end != '\0' || errno != 0 || v < INT32_MIN || v > INT32_MAX)
    Fail("'" + w + "' is not a whole number");
  return int32_t(v);
}

int32_t TLine::Int(size_t i, int32_t low, int32_t high) const {
  int32_t v = Int(i);
  if (v < low || v > high)
    Fail(std::to_string(v) + " is outside " + std::to_string(low) + ".." + std::to_string(high));
  return v;
}

double TLine::Real(size_t i) const {
  const std::string& w = Word(i);
  char* end = nullptr;
  double v = std::strtod(w.c_str(), &end);
  // strtod also takes forms such as "1e3"; trailing text fails as in Int.
  if (w.empty() || *end != '\0') Fail("'" + w + "' is not a number");
  return v;
}

void TLine::Expect(size_t n, const char* usage) const {
  if (words_.size() != n) Fail(std::string("expected: ") + usage);
}

void TLine::AtLeast(size_t n, const char* usage) const {
  if (words_.size() < n) Fail(std::string("expected: ") + usage);
}

// ---- TOptions ------------------------------------------------------------------

TOptions::TOptions(const TLine& line, size_t first) : line_(line) {
  // Options come in pairs from word `first` on. A key with no value, or one given twice, fails
  // here, before any value is asked for.
  for (size_t i = first; i < line.Count(); i += 2) {
    const std::string& key = line.Word(i);
    if (i + 1 >= line.Count()) line.Fail("option '" + key + "' has no value");
    if (values_.count(key)) line.Fail("option '" + key + "' is given twice");
    values_[key] = line.Word(i + 1);
    used_[key] = false;
  }
}

std::string TOptions::Word(const std::string& key, const std::string& fallback) {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  used_[key] = true;
  return it->second;
}

double TOptions::Real(const std::string& key, double fallback) {
  // A missing key returns the fallback without touching `used_`. A present key is marked through
  // Word.
  if (!Has(key)) return fallback;
  std::string w = Word(key, "");
  char* end = nullptr;
  double v = std::strtod(w.c_str(), &end);
  if (w.empty() || *end != '\0') line_.Fail("option '" + key + "': '" + w + "' is not a number");
  return v;
}

int32_t TOptions::Int(const std::string& key, int32_t fallback) {
  if (!Has(key)) return fallback;
  std::string w = Word(key, "");
  char* end = nullptr;
  long v = std::strtol(w.c_str(), &end, 10);
  if (w.empty() || *end != '\0') line_.Fail("option '" + key + "': '" + w + "' is not a whole number");
  return int32_t(v);
}

// `used_` is a std::map, so when several keys are unknown the one first in key order is reported.
void TOptions::Done() const {
  for (const auto& [key, used] : used_)
    if (!used) line_.Fail("unknown option '" + key + "'");
}

// ---- TSourceFile -------------------------------------------------------------------

TSourceFile::TSourceFile(const std::string& path) : path_(path) {
  // Read in binary mode, so a CR before each newline survives and is stripped below the same way
  // on every platform.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw TAssetError(path + ": cannot be read");
  std::stringstream all;
  all << in.rdbuf();
  std::string text = all.str();
  size_t start = 0;
  // The text is split at '\n'. A last line without a newline is kept, while a final '\n' adds no
  // empty line. Line numbers are the vector index + 1.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      if (start < text.size()) lines_.push_back(text.substr(start));
      break;
    }
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines_.push_back(line);
    start = end + 1;
  }
}

// Advances `next_` past blank and comment-only lines, so calling it moves the position. A line
// with an unclosed quote counts as content, so Next can report it.
bool TSourceFile::AtEnd() {
  while (next_ < lines_.size()) {
    bool unclosed = false;
    if (!SplitWords(lines_[next_], unclosed).empty() || unclosed) return false;
    ++next_;
  }
  return true;
}

TLine TSourceFile::Next() {
  NotAtEnd("a line");
  // Taken before `next_` moves on, giving a 1-based line number.
  int32_t number = int32_t(next_ + 1);
  const std::string& text = lines_[next_++];
  bool unclosed = false;
  std::vector<std::string> words = SplitWords(text, unclosed);
  TLine line(this, number, text, words);
  // The line is built first so that the message carries its file and line.
  if (unclosed) line.Fail("a quoted text is not closed");
  return line;
}

// Blank lines are not skipped and the text is not split. The trimmed line is the only word, and it
// is empty for a blank line.
TLine TSourceFile::NextRaw(const char* what) {
  if (next_ >= lines_.size())
    throw TAssetError(path_ + ":" + std::to_string(lines_.size()) + ": the file ends inside " + what);
  int32_t number = int32_t(next_ + 1);
  std::string text = lines_[next_++];
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  size_t lead = text.find_first_not_of(" \t");
  text = lead == std::string::npos ? std::string() : text.substr(lead);
  return TLine(this, number, text, {text});
}

void TSourceFile::NotAtEnd(const char* what) {
  if (AtEnd())
    throw TAssetError(path_ + ":" + std::to_string(lines_.size()) + ": the file ends before " + what);
}
