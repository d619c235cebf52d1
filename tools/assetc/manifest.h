// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The asset list, assets/manifest.txt: what assetc builds, from which source,
// and under which namespace the generated header names a list's entries. Its
// format is described at the top of the file itself.
#include <string>
#include <vector>

enum class TKind { Pictures, Sounds, Music, Icons };

struct TManifestEntry {
  TKind kind = TKind::Music;
  std::string source;  // under the asset folder
  std::string output;  // under the game folder
  std::string names;   // namespace of the entry's names; empty for none;
                       // for icons the name of the picture they are drawn from
};

// Reads ASSET_FOLDER/manifest.txt; throws TAssetError with file and line.
std::vector<TManifestEntry> ReadManifest(const std::string& assetFolder);
