// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's texts are UTF-8 in memory and Windows-1257 (Baltic) in stored files.
#include <string>

// Every character that Windows-1257 cannot hold becomes '?'.
std::string Utf8ToCp1257(const std::string& utf8);
std::string Cp1257ToUtf8(const std::string& cp1257);
// True when every character of the UTF-8 text has a Windows-1257 byte.
bool FitsCp1257(const std::string& utf8);
// The code points of a UTF-8 text; a broken sequence gives U+FFFD.
std::u32string DecodeUtf8(const std::string& utf8);
// One code point as UTF-8 (up to U+FFFF, all the game's letters).
std::string Utf8Of(char32_t c);
