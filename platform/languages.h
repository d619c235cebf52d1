// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The languages the player's system prefers, best first, as locale names
// ("en_US", "lt", "C"); empty when the system says none. The desktop asks its
// locale settings, a browser its own list of languages.
#include <string>
#include <vector>

std::vector<std::string> SystemLanguages();
