// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetc/manifest.h"

#include <map>

#include "tools/assetc/names_header.h"
#include "tools/assetc/source_text.h"

// Each line's first word picks the kind and sets how many words the line must have. Music lines
// have no fourth word, so their names stay empty; icons use the fourth word as a picture name.
// Only pictures and sounds lines are checked against every earlier entry, so two lists never share
// one namespace.
std::vector<TManifestEntry> ReadManifest(const std::string& assetFolder) {
  static const std::map<std::string, TKind> kinds = {
      {"pictures", TKind::Pictures}, {"sounds", TKind::Sounds}, {"music", TKind::Music}, {"icons", TKind::Icons}};
  TSourceFile file(assetFolder + "/manifest.txt");
  std::vector<TManifestEntry> entries;
  while (!file.AtEnd()) {
    TLine line = file.Next();
    auto kind = kinds.find(line.Word(0));
    if (kind == kinds.end()) line.Fail("unknown kind '" + line.Word(0) + "': pictures, sounds, music or icons");
    TManifestEntry entry;
    entry.kind = kind->second;
    if (entry.kind == TKind::Music) {
      line.Expect(3, "music SOURCE OUTPUT");
    } else if (entry.kind == TKind::Icons) {
      line.Expect(4, "icons SOURCE OUTPUT.svg PICTURE");
      entry.names = line.Word(3);
      CheckName(line, entry.names);
    } else {
      line.Expect(4, "pictures|sounds SOURCE OUTPUT NAMES");
      entry.names = line.Word(3);
      CheckName(line, entry.names);
      for (const TManifestEntry& earlier : entries)
        if (earlier.names == entry.names) line.Fail("names '" + entry.names + "' are given to two lists");
    }
    // Source and output are the second and third words for every kind.
    entry.source = line.Word(1);
    entry.output = line.Word(2);
    entries.push_back(entry);
  }
  return entries;
}
