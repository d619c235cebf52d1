// The asset compiler: builds the game's picture lists, sound list and music
// from the text sources in assets/.
//
//   assetc ASSET_FOLDER GAME_FOLDER            everything, into Image/ and Music/
//   assetc --sheet ASSET_FOLDER SOURCE OUT.png [SCALE]
//                                              one picture source as a contact sheet
//   assetc --png LIST.dxg OUT.png [SCALE]      a built picture list as a contact sheet
//   assetc --icons ASSET_FOLDER OUT_FOLDER NAME
//                                              the desktop icons, hicolor/... under OUT_FOLDER
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/picture_list.h"
#include "tools/assetc/icon.h"
#include "tools/assetc/lettering.h"
#include "tools/assetc/music_recipe.h"
#include "tools/assetc/picture_recipe.h"
#include "tools/assetc/preview.h"
#include "tools/assetc/sound_recipe.h"

namespace {

enum class TKind { Pictures, Sounds, Music };

struct TOutput {
  const char* source;  // under the asset folder
  const char* output;  // under the game folder
  TKind kind;
};

// Every file the game loads from Image/ and Music/, and the source it is made
// from; the quick ones first, so that a fault in a source shows at once.
constexpr TOutput kOutputs[] = {
    {"music/Desktop.txt", "Music/Desktop.mid", TKind::Music},
    {"music/Game1.txt", "Music/Game1.mid", TKind::Music},
    {"music/Game2.txt", "Music/Game2.mid", TKind::Music},
    {"music/Options.txt", "Music/Options.mid", TKind::Music},
    {"music/Info.txt", "Music/Info.mid", TKind::Music},
    {"sounds/garsas.txt", "Music/garsas.dxw", TKind::Sounds},
    {"images/zmogai.txt", "Image/zmogai.dxg", TKind::Pictures},
    {"images/siena.txt", "Image/siena.dxg", TKind::Pictures},
    {"images/ginklai.txt", "Image/ginklai.dxg", TKind::Pictures},
    {"images/rinkimui.txt", "Image/rinkimui.dxg", TKind::Pictures},
    {"images/pradziai.txt", "Image/pradziai.dxg", TKind::Pictures},
    {"images/fonai.txt", "Image/fonai.dxg", TKind::Pictures},
    {"images/desk.txt", "Image/desk.dxg", TKind::Pictures},
};

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  out.close();
  if (!out) throw TAssetError(path + ": cannot be written");
}

TPictureList CompilePictures(const std::string& assets, const std::string& source) {
  TArtBook book;
  ReadPalette(assets + "/images/palette.txt", book);
  TPictureCompiler compiler(assets, std::move(book));
  return compiler.Compile(source);
}

void CompileAll(const std::string& assets, const std::string& game) {
  for (const TOutput& o : kOutputs) {
    std::string source = assets + "/" + o.source;
    std::vector<uint8_t> bytes;
    switch (o.kind) {
      case TKind::Pictures: bytes = CompilePictures(assets, o.source).SaveToBytes(); break;
      case TKind::Sounds: bytes = CompileSounds(source).SaveToBytes(); break;
      case TKind::Music: bytes = CompileMusic(source); break;
    }
    WriteBytes(game + "/" + o.output, bytes);
  }
}

// The icon is the hero facing the player, as the info screen shows him.
constexpr const char* kIconSource = "images/zmogai.txt";
constexpr int32_t kHeroFacingFront = 10;

int32_t ScaleArgument(int argc, char** argv, int at) {
  if (argc <= at) return 1;
  int32_t scale = std::atoi(argv[at]);
  if (scale < 1 || scale > 16) throw TAssetError(std::string("scale '") + argv[at] + "' is not 1..16");
  return scale;
}

int Usage() {
  std::fprintf(stderr,
               "usage: assetc ASSET_FOLDER GAME_FOLDER\n"
               "       assetc --sheet ASSET_FOLDER SOURCE OUT.png [SCALE]\n"
               "       assetc --png LIST.dxg OUT.png [SCALE]\n"
               "       assetc --icons ASSET_FOLDER OUT_FOLDER NAME\n");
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
  } else if (first == "--icons" && argc == 5) {
    WriteIcons(CompilePictures(argv[2], kIconSource)[kHeroFacingFront], argv[3], argv[4]);
  } else if (argc == 3 && first.rfind("--", 0) != 0) {
    CompileAll(argv[1], argv[2]);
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
