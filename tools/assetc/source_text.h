// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text sources of the assets, read line by line and split into words, so
// that every complaint about a source names its file and line.
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// A fault in an asset source or in writing an output; the message starts with
// "file:line: " when it comes from a source line.
class TAssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TSourceFile;

// One line of a source: its words ("quoted text" is one word, `//` starts a
// comment), with the helpers that read them and fail with file and line.
class TLine {
 public:
  TLine(const TSourceFile* file, int32_t number, std::string text, std::vector<std::string> words)
      : file_(file), number_(number), text_(std::move(text)), words_(std::move(words)) {}

  int32_t Number() const { return number_; }
  const std::string& Text() const { return text_; }
  size_t Count() const { return words_.size(); }
  const std::string& Word(size_t i) const;
  bool Is(size_t i, const char* word) const { return i < words_.size() && words_[i] == word; }

  int32_t Int(size_t i) const;
  int32_t Int(size_t i, int32_t low, int32_t high) const;  // checked range
  double Real(size_t i) const;
  // Exactly n words, or fail naming what the line should hold.
  void Expect(size_t n, const char* usage) const;
  void AtLeast(size_t n, const char* usage) const;

  [[noreturn]] void Fail(const std::string& message) const;
  std::string Where() const;

 private:
  const TSourceFile* file_;
  int32_t number_;
  std::string text_;
  std::vector<std::string> words_;
};

// "key value" pairs from word `first` on; every key must be asked for, so a
// misspelt key is an error rather than silently ignored.
class TOptions {
 public:
  TOptions(const TLine& line, size_t first);
  bool Has(const std::string& key) const { return values_.count(key) != 0; }
  std::string Word(const std::string& key, const std::string& fallback);
  double Real(const std::string& key, double fallback);
  int32_t Int(const std::string& key, int32_t fallback);
  // Fails when a key was given that nobody asked for.
  void Done() const;
  const TLine& Line() const { return line_; }

 private:
  const TLine& line_;
  std::map<std::string, std::string> values_;
  std::map<std::string, bool> used_;
};

class TSourceFile {
 public:
  // Throws TAssetError naming the file when it cannot be read.
  explicit TSourceFile(const std::string& path);

  const std::string& Path() const { return path_; }
  bool AtEnd();
  // The next line that holds words (blank and comment lines are skipped).
  TLine Next();
  // The next line exactly as written (for picture grids); fails at the end.
  TLine NextRaw(const char* what);
  // Fails at the end of the file, saying which block was left open.
  void NotAtEnd(const char* what);

 private:
  std::string path_;
  std::vector<std::string> lines_;
  size_t next_ = 0;
};

// Splits a line into words; fails on an unclosed quote.
std::vector<std::string> SplitWords(const std::string& text, bool& unclosedQuote);
