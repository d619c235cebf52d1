#include "platform/text_file.h"

#include "platform/errors.h"

int32_t StrToInt(const std::string& text) { throw EConvertError("'" + text + "' is not a valid integer value"); }
std::string IntToStr(int64_t value) { return std::to_string(value); }
std::vector<uint8_t> ReadFileBytes(const std::string& path) { throw EInOutError("Cannot read " + path); }
TTextReader::TTextReader(const std::string& path) : name_(path) {}
TTextReader::TTextReader(std::vector<uint8_t> bytes, std::string name) : bytes_(std::move(bytes)), name_(std::move(name)) {}
bool TTextReader::Eof() const { return true; }
bool TTextReader::Eoln() const { return true; }
std::string TTextReader::Read(size_t) { return {}; }
std::string TTextReader::ReadLine() { return {}; }
void TTextReader::SkipLine() {}
int32_t TTextReader::ReadInt(size_t n) { return StrToInt(Read(n)); }
int32_t TTextReader::ReadIntLine() { return StrToInt(ReadLine()); }
void TTextReader::SkipLineEnd() {}
void TTextWriter::WriteInt(int64_t value, int) { out_ += IntToStr(value); }
