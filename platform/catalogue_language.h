// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language of the catalogue the game's texts are read from (messages.h),
// for what is made apart from the texts, such as the title's lettering.
#include <string>

// The language the catalogue in use names in its header ("en", "en_GB"), or
// "" with none in use.
std::string CatalogueLanguage();
