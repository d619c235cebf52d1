// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The generated header of asset names: for every picture list and the sound
// list, a namespace holding an enum of the names given in the sources, so the
// game says Blocks::Ladder or Sound::Step where it used to say a bare index.
#include <string>
#include <vector>

#include "tools/assetc/source_text.h"

struct TNamedList {
  std::string space;               // the namespace, from the asset list
  std::string source;              // where the names come from, for the comment
  std::vector<std::string> names;  // in index order
};

// A name is a C++ identifier starting with a capital letter; fails otherwise.
void CheckName(const TLine& line, const std::string& name);
// Fails when `name` is already among `names` (a name must say one thing).
void CheckUnique(const TLine& line, const std::string& name, const std::vector<std::string>& names);

std::string NamesHeader(const std::vector<TNamedList>& lists);
// Writes the header only when its text changed, so that the game is not
// rebuilt for an edit to a picture that leaves the names as they were.
void WriteNamesHeader(const std::string& path, const std::vector<TNamedList>& lists);
