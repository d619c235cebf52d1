// SPDX-License-Identifier: GPL-3.0-or-later
#include <emscripten.h>

#include <sstream>

#include "platform/languages.h"

// The browser's languages ("en-US", "lt"), one a line, into `buffer`.
EM_JS(void, web_languages, (char* buffer, int size), {
  const list = (typeof navigator !== 'undefined' && navigator.languages && navigator.languages.length)
                   ? navigator.languages
                   : (typeof navigator !== 'undefined' && navigator.language ? [navigator.language] : []);
  stringToUTF8(list.join('\n'), buffer, size);
});

std::vector<std::string> SystemLanguages() {
  std::vector<std::string> languages;
  // Room for many languages' names; a longer list is cut short.
  char text[1024] = {};
  web_languages(text, sizeof text);
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // A browser writes "en-US" where a locale is "en_US".
    for (char& c : line)
      if (c == '-') c = '_';
    if (!line.empty()) languages.push_back(line);
  }
  return languages;
}
