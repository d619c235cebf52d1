// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text files as the room files and the room list use them: 8-bit text, a CR
// with or without an LF after it ends a line, and so does a lone LF (a list
// edited on Linux), character 26 (Ctrl+Z) ends the file, lines are written
// with CR LF. Stored text is
// Windows-1257 on disk; the game holds it as UTF-8 (see codepage.h).
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// String to integer as the room files need it: leading blanks and one sign
// are accepted, then at least one digit and nothing after the digits.
// Anything else, or a value outside int32, throws EConvertError quoting the text.
int32_t StrToInt(const std::string& text);
std::string IntToStr(int64_t value);

// The lines of a text held in memory, as the game's own files of one entry a
// line are read: each ends at an LF, a CR just before it is dropped, and the
// last line needs no LF (so an LF at the very end starts no empty line).
std::vector<std::string> SplitLines(const std::string& text);

// Reads a whole file into memory; throws EInOutError naming the file.
std::vector<uint8_t> ReadFileBytes(const std::string& path);

// A file read piece by piece, for files too large to hold twice: its size is
// taken when it opens. Throws EInOutError naming the file as ReadFileBytes.
class TFilePieces {
 public:
  explicit TFilePieces(const std::string& path);
  ~TFilePieces();
  TFilePieces(const TFilePieces&) = delete;
  TFilePieces& operator=(const TFilePieces&) = delete;

  // Bytes not read yet.
  size_t Left() const { return size_ - read_; }
  // The next n bytes (at most Left()).
  void Read(uint8_t* to, size_t n);
  // Goes past the next n bytes (at most Left()) without reading them.
  void Skip(size_t n);

 private:
  std::FILE* file_;
  std::string path_;
  size_t size_ = 0, read_ = 0;
};

class TTextReader {
 public:
  // Opens the file; throws EInOutError naming it when it cannot be read.
  explicit TTextReader(const std::string& path);
  // Reads from bytes in memory; `name` stands for the file in messages.
  TTextReader(std::vector<uint8_t> bytes, std::string name);

  const std::string& Name() const { return name_; }
  // True at the end of the file (its real end or a Ctrl+Z).
  bool Eof() const;
  // True at a line end (CR or LF) or at the end of the file.
  bool Eoln() const;
  // Reads up to n characters, stopping early at a line end or the end of the
  // file (the line end is not consumed). Bytes are returned as stored.
  std::string Read(size_t n);
  // Reads the rest of the line and moves past its end.
  std::string ReadLine();
  // Moves to the start of the next line.
  void SkipLine();
  // Read(n) converted with StrToInt; a conversion error names the file.
  int32_t ReadInt(size_t n);
  // ReadLine() converted with StrToInt; a conversion error names the file.
  int32_t ReadIntLine();

 private:
  void SkipLineEnd();
  std::vector<uint8_t> bytes_;
  std::string name_;
  size_t pos_ = 0;
  size_t end_ = 0;  // the first Ctrl+Z, or the size
};

// Collects a text file in memory and writes it in one piece (see WriteFileAtomic).
class TTextWriter {
 public:
  void Write(const std::string& text) { out_ += text; }
  // The number right-aligned in `width` characters, padded with blanks
  // (wider numbers are written whole).
  void WriteInt(int64_t value, int width = 0);
  void WriteLine(const std::string& text = "") {
    out_ += text;
    out_ += "\r\n";
  }
  const std::string& Text() const { return out_; }

 private:
  std::string out_;
};
