// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the game speaks. The player's choice (--lang CODE, then a
// "language=CODE" line of the settings file) comes before the languages the
// system prefers; the first of them that has a catalogue is spoken. "C",
// "POSIX" and Lithuanian, met before any of those, and no language at all,
// keep the game's own Lithuanian texts.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The code of a locale name, without its encoding and variant:
// "en_US.UTF-8" gives "en_US", "lt-LT" "lt_LT"; "C" and "POSIX" give "".
std::string LanguageCode(std::string_view locale);

// The catalogue's language for the names wanted, best first ("" for the
// game's own texts). `hasCatalogue` says whether a code ("en_US", "en") has one.
std::string ChooseLanguage(const std::vector<std::string>& wanted,
                           const std::function<bool(const std::string&)>& hasCatalogue);

// The catalogue of a language in the game's data folder.
std::string CataloguePath(const std::string& dataFolder, const std::string& language);

// Chooses the language and takes its catalogue from the data folder (none for
// the game's own texts). Returns the language spoken ("" for Lithuanian) and
// says on stderr a catalogue that cannot be read.
std::string SpeakLanguage(const std::vector<std::string>& wanted, const std::string& dataFolder);
