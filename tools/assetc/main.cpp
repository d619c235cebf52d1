// SPDX-License-Identifier: GPL-3.0-or-later
// The asset compiler: builds the game's picture lists, sound list and music
// from the text sources in assets/.
//
//   assetc ASSET_FOLDER GAME_FOLDER [NAMES.h]  everything in assets/manifest.txt,
//                                              into Image/ and Music/, and the
//                                              names of pictures and sounds
//   assetc --sheet ASSET_FOLDER SOURCE OUT.png [SCALE]
//                                              one picture source as a contact sheet
//   assetc --png LIST.dxg OUT.png [SCALE]      a built picture list as a contact sheet
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/picture_list.h"
#include "tools/assetc/icon.h"
#include "tools/assetc/lettering.h"
#include "tools/assetc/manifest.h"
#include "tools/assetc/music_recipe.h"
#include "tools/assetc/names_header.h"
#include "tools/assetc/picture_recipe.h"
#include "tools/assetc/preview.h"
#include "tools/assetc/sound_recipe.h"

namespace {

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  out.close();
  if (!out) throw TAssetError(path + ": cannot be written");
}

TPictureList CompilePictures(const std::string& assets, const std::string& source,
                             std::vector<std::string>* names = nullptr) {
  TArtBook book;
  ReadPalette(assets + "/images/palette.txt", book);
  TPictureCompiler compiler(assets, std::move(book));
  TPictureList list = compiler.Compile(source);
  if (names) *names = compiler.Names();
  return list;
}

// The desktop icons from one picture of a list, named in its source.
void CompileIcons(const std::string& assets, const TManifestEntry& e, const std::string& game) {
  std::vector<std::string> names;
  const TPictureList list = CompilePictures(assets, e.source, &names);
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == e.names) return WriteIcons(list[int32_t(i)], game + "/" + e.output);
  throw TAssetError(e.source + ": no picture named '" + e.names + "' for the icon");
}

// Builds every asset of the list in its order; with a header path, also
// writes the names of the pictures and sounds there.
void CompileAll(const std::string& assets, const std::string& game, const std::string& header) {
  std::vector<TNamedList> named;
  for (const TManifestEntry& e : ReadManifest(assets)) {
    if (e.kind == TKind::Icons) {
      CompileIcons(assets, e, game);
      continue;
    }
    std::string source = assets + "/" + e.source;
    std::vector<uint8_t> bytes;
    std::vector<std::string> names;
    switch (e.kind) {
      case TKind::Pictures: bytes = CompilePictures(assets, e.source, &names).SaveToBytes(); break;
      case TKind::Sounds: bytes = CompileSounds(source, names).SaveToBytes(); break;
      case TKind::Music: bytes = CompileMusic(source); break;
      case TKind::Icons: break;
    }
    WriteBytes(game + "/" + e.output, bytes);
    if (!e.names.empty()) named.push_back({e.names, e.source, std::move(names)});
  }
  if (!header.empty()) WriteNamesHeader(header, named);
}

int32_t ScaleArgument(int argc, char** argv, int at) {
  if (argc <= at) return 1;
  int32_t scale = std::atoi(argv[at]);
  if (scale < 1 || scale > 16) throw TAssetError(std::string("scale '") + argv[at] + "' is not 1..16");
  return scale;
}

int Usage() {
  std::fprintf(stderr,
               "usage: assetc ASSET_FOLDER GAME_FOLDER [NAMES.h]\n"
               "       assetc --sheet ASSET_FOLDER SOURCE OUT.png [SCALE]\n"
               "       assetc --png LIST.dxg OUT.png [SCALE]\n");
  return 2;
}

int Run(int argc, char** argv) {
  std::string first = argc > 1 ? argv[1] : "";
  if (first == "--png" && (argc == 4 || argc == 5)) {
    TPictureList list;
    list.LoadFromFile(argv[2]);
    WriteContactSheet(list, argv[3], ScaleArgument(argc, argv, 4));
  } else if (first == "--sheet" && (argc == 5 || argc == 6)) {
    WriteContactSheet(CompilePictures(argv[2], argv[3]), argv[4], ScaleArgument(argc, argv, 5));
  } else if ((argc == 3 || argc == 4) && first.rfind("--", 0) != 0) {
    CompileAll(argv[1], argv[2], argc == 4 ? argv[3] : "");
  } else {
    return Usage();
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int status = 1;
  try {
    status = Run(argc, argv);
  } catch (const TAssetError& e) {
    std::fprintf(stderr, "assetc: %s\n", e.what());
  } catch (const EGameError& e) {
    std::fprintf(stderr, "assetc: %s\n", e.what());
  }
  CloseFonts();
  return status;
}
