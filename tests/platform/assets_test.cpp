// SPDX-License-Identifier: GPL-3.0-or-later
// The built pictures, sounds and music: every list holds the indices the
// screens draw, at the sizes they are drawn at, and the asset compiler gives
// the same bytes on every run and names the file and line of a bad source.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "asset_names.h"
#include "platform/media_player.h"
#include "platform/picture_list.h"
#include "platform/sound_list.h"
#include "platform/text_file.h"

namespace fs = std::filesystem;

namespace {

const fs::path kGame = PELNORAT_GAME_DIR;
const fs::path kAssets = fs::path(PELNORAT_SOURCE_DIR) / "assets";
// The compiler is built beside the game folder.
const fs::path kCompiler = fs::path(PELNORAT_GAME_DIR).parent_path() / "assetc";

const char* const kOutputs[] = {"Image/desk.dxg",     "Image/zmogai.dxg",   "Image/siena.dxg",  "Image/ginklai.dxg",
                                "Image/rinkimui.dxg", "Image/pradziai.dxg", "Image/fonai.dxg",  "Music/garsas.dxw",
                                "Music/Desktop.mid",  "Music/Game1.mid",    "Music/Game2.mid",  "Music/Options.mid",
                                "Music/Info.mid",
                                "Icons/hicolor/scalable/apps/org.pelnorat.Pelnorat.svg",
                                "Icons/hicolor/16x16/apps/org.pelnorat.Pelnorat.png",
                                "Icons/hicolor/256x256/apps/org.pelnorat.Pelnorat.png"};

TPictureList Load(const std::string& name) {
  TPictureList list;
  list.LoadFromFile((kGame / name).string());
  return list;
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

fs::path TempFolder(const std::string& what) {
  static int counter = 0;
  fs::path p = fs::temp_directory_path() /
               ("pelnorat-assets-" + what + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

// Runs the compiler; returns its exit status and what it wrote on stderr.
int RunCompiler(const fs::path& assets, const fs::path& out, std::string& errors) {
  fs::create_directories(out);
  fs::path log = out / "stderr.txt";
  std::string command = "'" + kCompiler.string() + "' '" + assets.string() + "' '" + out.string() + "' 2>'" +
                        log.string() + "'";
  int status = std::system(command.c_str());
  errors = ReadAll(log);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int32_t CountKeyed(const TPicture& p) {
  const TColor16* px = p.image.Pixels();
  return int32_t(std::count(px, px + size_t(p.image.Width()) * size_t(p.image.Height()), p.transparent));
}

// The lowest row holding a drawn pixel, -1 for none.
int32_t LowestDrawnRow(const TPicture& p) {
  for (int32_t y = p.image.Height() - 1; y >= 0; --y)
    for (int32_t x = 0; x < p.image.Width(); ++x)
      if (p.image.Pixel(x, y) != p.transparent) return y;
  return -1;
}

}  // namespace

TEST(Assets, EveryListHoldsExactlyTheIndicesTheGameUses) {
  struct TCase {
    const char* file;
    int32_t count;
  };
  // pradziai holds 7 so that the glow frames made at start-up begin at 7.
  const TCase cases[] = {{"Image/desk.dxg", 4},     {"Image/zmogai.dxg", 31},  {"Image/siena.dxg", 11},
                         {"Image/ginklai.dxg", 12}, {"Image/rinkimui.dxg", 2}, {"Image/pradziai.dxg", 7}};
  for (const TCase& c : cases) EXPECT_EQ(Load(c.file).Count(), c.count) << c.file;
  const int32_t backgrounds = Load("Image/fonai.dxg").Count();
  EXPECT_GE(backgrounds, 3);
  EXPECT_LE(backgrounds, 4);
}

// The generated names cover each built list exactly, and a name says the
// picture it is written beside in the source.
TEST(Assets, TheNamesCoverEveryBuiltList) {
  struct TCase {
    const char* file;
    int32_t named;
  };
  const TCase cases[] = {{"Image/desk.dxg", Backdrops::kCount},     {"Image/zmogai.dxg", Figures::kCount},
                         {"Image/siena.dxg", Blocks::kCount},   {"Image/ginklai.dxg", WeaponPictures::kCount},
                         {"Image/rinkimui.dxg", ItemPictures::kCount}, {"Image/pradziai.dxg", MenuPictures::kCount},
                         {"Image/fonai.dxg", Backgrounds::kCount}};
  for (const TCase& c : cases) EXPECT_EQ(Load(c.file).Count(), c.named) << c.file;
  TSoundList sounds;
  sounds.LoadFromFile((kGame / "Music/garsas.dxw").string());
  EXPECT_EQ(sounds.Count(), Sound::kCount);
  // Names run in source order: the last of each list is its last picture.
  EXPECT_EQ(Figures::FakeHeroRight2, Figures::kCount - 1);
  EXPECT_EQ(Blocks::IconNet, Blocks::kCount - 1);
  EXPECT_EQ(Sound::Jingle, Sound::kCount - 1);
}

TEST(Assets, PicturesHaveTheSizesTheScreensDrawThemAt) {
  struct TCase {
    const char* file;
    int32_t first, last;
    int32_t minW, maxW, minH, maxH;
    const char* why;
  };
  const TCase cases[] = {
      {"Image/desk.dxg", 0, 3, 800, 800, 600, 600, "full-screen title pictures"},
      {"Image/zmogai.dxg", 0, 30, 60, 60, 60, 60, "figures fill one block"},
      {"Image/siena.dxg", 0, 4, 60, 60, 60, 60, "blocks and the eraser cursor"},
      {"Image/siena.dxg", 5, 5, 20, 20, 600, 600, "the side column's background"},
      {"Image/siena.dxg", 6, 6, 20, 20, 42, 42, "the frame round a 40-pixel weapon row"},
      {"Image/siena.dxg", 7, 10, 1, 18, 1, 38, "weapon icons inside the frame at x 782"},
      {"Image/ginklai.dxg", 0, 6, 60, 60, 60, 60, "charges, blasts and beams fill a block"},
      {"Image/ginklai.dxg", 7, 7, 8, 18, 4, 12, "the small cork, also in the 18-pixel column"},
      {"Image/ginklai.dxg", 8, 11, 60, 60, 60, 60, "dynamite and nets fill a block"},
      {"Image/rinkimui.dxg", 0, 0, 60, 60, 60, 60, "the mug in the room"},
      {"Image/rinkimui.dxg", 1, 1, 20, 20, 20, 20, "the mug in the 20-pixel pile"},
      // The logo ripples 20 pixels either way from x 151 and must end above the
      // first menu item at y 160.
      {"Image/pradziai.dxg", 0, 0, 400, 629, 80, 150, "the logo"},
      {"Image/pradziai.dxg", 1, 5, 120, 220, 40, 70, "menu items within their 220 x 70 pointer band"},
      {"Image/fonai.dxg", 0, 3, 32, 780, 32, 600, "background tiles repeat across the view"},
  };
  for (const TCase& c : cases) {
    TPictureList list = Load(c.file);
    for (int32_t i = c.first; i <= c.last && i < list.Count(); ++i) {
      SCOPED_TRACE(std::string(c.file) + " " + std::to_string(i) + ": " + c.why);
      EXPECT_GE(list.Width(i), c.minW);
      EXPECT_LE(list.Width(i), c.maxW);
      EXPECT_GE(list.Height(i), c.minH);
      EXPECT_LE(list.Height(i), c.maxH);
    }
  }
}

TEST(Assets, TransparentColoursSuitHowEachPictureIsDrawn) {
  TPictureList Backdrops = Load("Image/desk.dxg");
  // The title tick clears nothing: pictures 0-2 must cover the whole screen,
  // and 3 is laid over 1, so most of it must let 1 show through.
  for (int32_t i = 0; i <= 2; ++i) EXPECT_EQ(CountKeyed(Backdrops[i]), 0) << "desk " << i;
  EXPECT_GT(CountKeyed(Backdrops[3]), 800 * 600 / 2);
  EXPECT_LT(CountKeyed(Backdrops[3]), 800 * 600);

  // The glow frames are drawn with black left out, so the title pictures they
  // are blurred from must stand on black.
  TPictureList title = Load("Image/pradziai.dxg");
  for (int32_t i = 0; i < title.Count(); ++i) {
    EXPECT_EQ(title[i].transparent, colours::Black) << "pradziai " << i;
    EXPECT_EQ(title[i].image.Pixel(0, 0), colours::Black) << "pradziai " << i;
    EXPECT_GT(CountKeyed(title[i]), 0) << "pradziai " << i;
    EXPECT_LT(CountKeyed(title[i]), title.Width(i) * title.Height(i)) << "pradziai " << i;
  }

  // Walls join their neighbours; the ladder and the frame let the room show.
  TPictureList blocks = Load("Image/siena.dxg");
  for (int32_t i = 0; i <= 2; ++i) EXPECT_EQ(CountKeyed(blocks[i]), 0) << "wall " << i;
  EXPECT_GT(CountKeyed(blocks[3]), 60 * 60 / 4);
  EXPECT_EQ(blocks[4].image.Pixel(30, 4), blocks[4].transparent) << "the eraser cursor hides the cell";
  EXPECT_EQ(blocks[6].image.Pixel(10, 21), blocks[6].transparent) << "the frame hides its weapon";
}

TEST(Assets, LaserBeamsRunAcrossTheWholeCell) {
  TPictureList weapons = Load("Image/ginklai.dxg");
  for (int32_t i : {5, 6}) {
    const TPicture& beam = weapons[i];
    int32_t fullRows = 0;
    for (int32_t y = 0; y < 60; ++y) {
      bool full = true;
      for (int32_t x = 0; x < 60; ++x) full = full && beam.image.Pixel(x, y) != beam.transparent;
      fullRows += full;
    }
    EXPECT_GE(fullRows, 4) << "beam " << i << " needs a band that meets the next cell's";
    EXPECT_GT(CountKeyed(beam), 60 * 60 / 2) << "beam " << i << " is a band, not a block";
  }
}

TEST(Assets, FiguresStandOnTheFloorOfTheirBlock) {
  TPictureList figures = Load("Image/zmogai.dxg");
  for (int32_t i = 0; i < figures.Count(); ++i) {
    EXPECT_EQ(LowestDrawnRow(figures[i]), 59) << "zmogai " << i;
    EXPECT_GT(CountKeyed(figures[i]), 0) << "zmogai " << i << " hides the whole block";
  }
}

TEST(Assets, SoundListHoldsTheEightEffects) {
  TSoundList sounds;
  sounds.LoadFromFile((kGame / "Music/garsas.dxw").string());
  ASSERT_EQ(sounds.Count(), 8);
  for (int32_t i = 0; i < sounds.Count(); ++i) {
    SCOPED_TRACE("sound " + std::to_string(i));
    const TWave& w = sounds[i];
    ASSERT_GE(w.channels, 1);
    ASSERT_FALSE(w.samples.empty());
    double seconds = double(w.samples.size()) / w.channels / w.sampleRate;
    EXPECT_GE(seconds, 0.03);
    EXPECT_LE(seconds, 2.0);
    int32_t peak = 0;
    for (int16_t s : w.samples) peak = std::max(peak, std::abs(int32_t(s)));
    EXPECT_GT(peak, 32767 / 8) << "too quiet to hear";
    // A sound that stops on a loud sample ends in a click.
    EXPECT_LT(std::abs(int32_t(w.samples.back())), 32767 / 100);
  }
  const TWave& jingle = sounds[7];
  double jingleSeconds = double(jingle.samples.size()) / jingle.channels / jingle.sampleRate;
  EXPECT_GE(jingleSeconds, 0.6);
  EXPECT_LE(jingleSeconds, 1.5);
}

TEST(Assets, EveryTrackIsAShortLoop) {
  for (const char* name : {"Desktop", "Game1", "Game2", "Options", "Info"}) {
    std::string path = (kGame / "Music" / (std::string(name) + ".mid")).string();
    int32_t ms = MidiLengthMs(ReadFileBytes(path), path);
    EXPECT_GE(ms, 10000) << name;
    EXPECT_LE(ms, 60000) << name;
  }
}

// The desktop icons: PNGs of the theme's sizes with an alpha channel (the
// figure stands on nothing), and the scalable one drawn from the same pixels.
TEST(Assets, TheIconIsTheHeroInEveryThemeSize) {
  const auto big32 = [](const std::string& s, size_t at) {
    return uint32_t(uint8_t(s[at])) << 24 | uint32_t(uint8_t(s[at + 1])) << 16 | uint32_t(uint8_t(s[at + 2])) << 8 |
           uint32_t(uint8_t(s[at + 3]));
  };
  for (uint32_t size : {16u, 22u, 24u, 32u, 48u, 64u, 128u, 256u}) {
    const std::string n = std::to_string(size);
    const std::string png = ReadAll(kGame / ("Icons/hicolor/" + n + "x" + n + "/apps/org.pelnorat.Pelnorat.png"));
    ASSERT_GT(png.size(), 33u) << n;
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_EQ(big32(png, 16), size);
    EXPECT_EQ(big32(png, 20), size);
    EXPECT_EQ(int(png[25]), 6) << "colour type RGBA";
  }
  const std::string svg = ReadAll(kGame / "Icons/hicolor/scalable/apps/org.pelnorat.Pelnorat.svg");
  EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
  EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
  // The cap's red, and a figure of many runs of pixels, not one block.
  EXPECT_NE(svg.find("fill=\"#d53439\""), std::string::npos);
  EXPECT_GT(std::count(svg.begin(), svg.end(), '\n'), 100);
  EXPECT_NE(svg.find("</svg>"), std::string::npos);
}

TEST(Assets, TwoRunsOfTheCompilerGiveTheSameBytes) {
  fs::path first = TempFolder("first"), second = TempFolder("second");
  std::string errors;
  ASSERT_EQ(RunCompiler(kAssets, first, errors), 0) << errors;
  ASSERT_EQ(RunCompiler(kAssets, second, errors), 0) << errors;
  for (const char* output : kOutputs) {
    std::string a = ReadAll(first / output);
    EXPECT_FALSE(a.empty()) << output;
    EXPECT_TRUE(a == ReadAll(second / output)) << output << " differs between two runs";
  }
  fs::remove_all(first);
  fs::remove_all(second);
}

TEST(Assets, ABadSourceIsReportedWithItsFileAndLine) {
  struct TCase {
    const char* source;
    const char* find;     // a line of the source, changed
    const char* replace;  // into this
    const char* message;  // what the report must say after "file:line: "
  };
  const TCase cases[] = {
      {"images/rinkimui.txt", "  stamp mug_small 0 0 scale 2", "  stamp mug_smal 0 0 scale 2", "unknown grid"},
      {"images/siena.txt", "  rect 0 0 60 2 #a6e47a", "  rect 0 0 60 2 #a6e47", "is not a colour"},
      {"images/mug.txt", ".kkkkkk...", ".kkkkkk..", "grid row is 9 letters long"},
      {"music/Info.txt", "  | F#5:4 A5:4 D6:4. C#6:8 |", "  | F#5:4 A5:4 D6:4 C#6:8 |", "bar line in the middle"},
      {"sounds/garsas.txt", "voice sine 660 to 990", "voice sin 660 to 990", "unknown wave"},
      {"images/rinkimui.txt", "picture 1 20 20 name SmallMug", "picture 1 20 20 name Mug", "name 'Mug' is given twice"},
      {"images/rinkimui.txt", "picture 1 20 20 name SmallMug", "picture 1 20 20", "picture INDEX WIDTH HEIGHT name NAME"},
      {"sounds/garsas.txt", "\"footstep\" name Step", "\"footstep\" name step", "'step' is not a name"},
      {"manifest.txt", "pictures  images/desk.txt", "picture  images/desk.txt", "unknown kind 'picture'"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.source);
    fs::path copy = TempFolder("bad");
    fs::copy(kAssets, copy / "assets", fs::copy_options::recursive);
    fs::path file = copy / "assets" / c.source;
    std::string text = ReadAll(file);
    size_t at = text.find(c.find);
    ASSERT_NE(at, std::string::npos) << "the source no longer holds: " << c.find;
    int32_t line = int32_t(std::count(text.begin(), text.begin() + long(at), '\n')) + 1;
    text.replace(at, std::string(c.find).size(), c.replace);
    std::ofstream(file, std::ios::binary) << text;

    std::string errors;
    EXPECT_EQ(RunCompiler(copy / "assets", copy / "out", errors), 1);
    std::string where = std::string(c.source) + ":" + std::to_string(line) + ": ";
    EXPECT_NE(errors.find(where), std::string::npos) << errors;
    EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
    fs::remove_all(copy);
  }
}
