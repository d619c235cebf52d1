#include "platform/codepage.h"

std::string Utf8ToCp1257(const std::string& utf8) { return utf8; }
std::string Cp1257ToUtf8(const std::string& cp1257) { return cp1257; }
bool FitsCp1257(const std::string&) { return true; }
