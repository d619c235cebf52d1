// SPDX-License-Identifier: GPL-3.0-or-later
#include <SDL.h>

#include "platform/languages.h"

std::vector<std::string> SystemLanguages() {
  std::vector<std::string> languages;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  // SDL gives null when it cannot tell the locales, and the list is then empty.
  if (!locales) return languages;
  // The list ends at an entry with no language; each entry becomes "language" or
  // "language_country", for example "en" and "US" give "en_US".
  for (const SDL_Locale* l = locales; l->language; ++l)
    languages.push_back(std::string(l->language) + (l->country ? "_" + std::string(l->country) : ""));
  SDL_free(locales);
  return languages;
}
