// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/language.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/messages.h"

// With neither '.' nor '@', find_first_of gives npos and the whole name is kept; "pt-BR.UTF-8"
// gives "pt-BR", then "pt_BR".
std::string LanguageCode(std::string_view locale) {
  // "en_US.UTF-8@euro": the encoding and the variant say nothing of the words.
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale == "C" || locale == "POSIX") return "";
  std::string code(locale);
  for (char& c : code)
    if (c == '-') c = '_';
  return code;
}

std::string ChooseLanguage(const std::vector<std::string>& wanted,
                           const std::function<bool(const std::string&)>& hasCatalogue) {
  // Names go best first; an empty one, such as an unset settings language, is skipped and does not
  // end the search.
  for (const std::string& name : wanted) {
    if (name.empty()) continue;
    const std::string code = LanguageCode(name);
    const std::string language = code.substr(0, code.find('_'));
    // The untranslated locale and Lithuanian speak the game's own words.
    if (code.empty() || language == "lt") return "";
    if (hasCatalogue(code)) return code;
    // The bare language is tried only when it differs from the code: "pt_BR" without a catalogue
    // falls back to "pt" before the next name is tried.
    if (language != code && hasCatalogue(language)) return language;
  }
  return "";
}

std::string CataloguePath(const std::string& dataFolder, const std::string& language) {
  return dataFolder + "locale/" + language + ".mo";
}

std::string SpeakLanguage(const std::vector<std::string>& wanted, const std::string& dataFolder) {
  const std::string language = ChooseLanguage(wanted, [&](const std::string& code) {
    // A code with a digit, such as "es_419", is refused here, so its language "es" is tried next;
    // the error_code overload gives false rather than throwing.
    std::error_code ec;
    // Codes are letters and '_': a name cannot lead out of the folder.
    for (char c : code)
      if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_')) return false;
    return std::filesystem::is_regular_file(CataloguePath(dataFolder, code), ec);
  });
  if (language.empty()) {
    UseNoCatalogue();
    return "";
  }
  const std::string problem = LoadCatalogue(CataloguePath(dataFolder, language));
  // An empty message means the catalogue loaded; otherwise the message is reported and "" is
  // returned, as for the game's own texts.
  if (problem.empty()) return language;
  std::fprintf(stderr, "pelnorat: %s\n", problem.c_str());
  UseNoCatalogue();
  return "";
}
