// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetc/names_header.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

// An empty name fails here, so a picture whose header gives no name is caught. Each character is
// cast to unsigned char before the ctype calls, because passing a negative char to them is
// undefined. Underscores are rejected, since only letters and digits pass isalnum.
void CheckName(const TLine& line, const std::string& name) {
  bool ok = !name.empty() && std::isupper(static_cast<unsigned char>(name[0])) &&
            std::all_of(name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
  if (!ok) line.Fail("'" + name + "' is not a name: letters and digits, starting with a capital");
}

// This does a linear search, so it must be called before `name` is appended to `names`, as
// ReadPicture does; called after, every name would count as given twice.
void CheckUnique(const TLine& line, const std::string& name, const std::vector<std::string>& names) {
  if (std::find(names.begin(), names.end(), name) != names.end()) line.Fail("name '" + name + "' is given twice");
}

std::string NamesHeader(const std::vector<TNamedList>& lists) {
  std::ostringstream out;
  out << "#pragma once\n"
         "// The names of the pictures and sounds, written by tools/assetc from\n"
         "// assets/manifest.txt and the sources it lists: edit those, not this.\n"
         "#include <cstdint>\n";
  for (const TNamedList& list : lists) {
    out << "\n// From " << list.source << ".\n"
        << "namespace " << list.space << " {\n"
        << "enum TName : int32_t {\n";
    // Each enumerator's value is its position in `names`, so the list must already be in picture
    // index order. kCount is then one past the last value, for example 3 for Ladder, Rope, Door.
    for (size_t i = 0; i < list.names.size(); ++i) out << "  " << list.names[i] << " = " << i << ",\n";
    out << "};\n"
        << "inline constexpr int32_t kCount = " << list.names.size() << ";\n"
        << "}  // namespace " << list.space << "\n";
  }
  return out.str();
}

void WriteNamesHeader(const std::string& path, const std::vector<TNamedList>& lists) {
  std::string text = NamesHeader(lists);
  // If the header does not exist yet, `in` fails to open and the test below is false, so the file
  // is written anew.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream old;
  old << in.rdbuf();
  // An unchanged header is left untouched, so its modification time stays and nothing that
  // includes it is rebuilt.
  if (in && old.str() == text) return;
  // The read handle is closed before the same path is reopened for truncating.
  in.close();
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // A bare file name has an empty parent, and create_directories is skipped for it.
  if (!parent.empty()) std::filesystem::create_directories(parent);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes the buffered text, so a failed write shows in the stream state checked next.
  out.close();
  if (!out) throw TAssetError(path + ": cannot be written");
}
