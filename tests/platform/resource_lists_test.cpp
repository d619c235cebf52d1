// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/picture_list.h"
#include "platform/sound_list.h"

namespace {
// Pixel (x, y) gets seed + 257 * y + 31 * x, so neighbouring pixels differ and a misplaced pixel
// shows up. For example, seed 0x1234 at (1, 0) gives 0x1253.
TPicture MakePicture(int32_t w, int32_t h, TColor16 transparent, TColor16 seed) {
  TPicture p;
  p.image = TSurface(w, h);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) p.image.SetPixel(x, y, TColor16(seed + 257 * y + 31 * x));
  p.transparent = transparent;
  return p;
}

// A 3x2 picture transparent in black and a 1x4 picture transparent in white. Many tests below use
// them as the good file to damage.
TPictureList TwoPictures() {
  TPictureList list;
  list.Add(MakePicture(3, 2, colours::Black, 0x1234));
  list.Add(MakePicture(1, 4, colours::White, 0xF00F));
  return list;
}

// The mono wave includes both sample extremes, 32767 and -32768, so sign and width are exercised.
// The stereo wave uses another rate.
TSoundList TwoSounds() {
  TSoundList list;
  list.Add(TWave{22050, 1, {0, 1, -1, 32767, -32768}});
  list.Add(TWave{44100, 2, {100, -100, 7, -7}});
  return list;
}

// Writes low byte first, in the little-endian order the list files use. The caller must keep at +
// 1 inside the vector.
void PutU16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
  b[at] = uint8_t(v);
  b[at + 1] = uint8_t(v >> 8);
}
// Writes the four bytes of v low byte first, at positions at to at + 3.
void PutU32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(v >> (8 * i));
}

// A damaged copy of a good file and a word the error must contain.
struct TBadFile {
  // Names the case in failure messages.
  const char* what;
  // Edits the saved bytes in place. It may grow, shrink or overwrite them.
  std::function<void(std::vector<uint8_t>&)> damage;
};

template <typename List>
void ExpectRefused(const List& good, const TBadFile& bad) {
  // Each damage starts from the good list's own plain bytes.
  std::vector<uint8_t> bytes = good.SaveToBytes();
  bad.damage(bytes);
  // Loading into a copy of the good list, not an empty one, lets the last check catch a refused
  // load that left half a list behind.
  List list = good;
  try {
    list.LoadFromBytes(bytes, "Image/broken.bin");
    ADD_FAILURE() << bad.what << ": accepted";
  } catch (const EInOutError& e) {
    // Only the file name is required here. The reason for refusing may be any message.
    EXPECT_NE(std::string(e.what()).find("Image/broken.bin"), std::string::npos) << bad.what << ": " << e.what();
  }
  // A refused file leaves the list as it was.
  EXPECT_EQ(list.SaveToBytes(), good.SaveToBytes()) << bad.what;
}
}  // namespace

TEST(PictureList, RoundTripKeepsOrderSizesColoursAndBytes) {
  const TPictureList list = TwoPictures();
  const std::vector<uint8_t> bytes = list.SaveToBytes();
  // The 8-byte file header, then per picture a 6-byte header and 2 bytes per pixel. The 3x2
  // picture takes 6 + 12 and the 1x4 picture 6 + 8, 40 bytes in all.
  ASSERT_EQ(bytes.size(), 8u + (6 + 2 * 6) + (6 + 2 * 4));
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "DXG1");
  EXPECT_EQ(bytes[4], 2);
  // Little-endian width, height, transparent colour of the first picture.
  EXPECT_EQ(bytes[8], 3);
  EXPECT_EQ(bytes[10], 2);
  // The transparent colour black is stored as zero at offset 12. The first pixel follows at 14, so
  // bytes 14 and 15 are 0x1234 low byte first.
  EXPECT_EQ(bytes[12], 0);
  EXPECT_EQ(bytes[14], 0x34);
  EXPECT_EQ(bytes[15], 0x12);

  TPictureList loaded;
  loaded.LoadFromBytes(bytes, "x.dxg");
  ASSERT_EQ(loaded.Count(), 2);
  EXPECT_EQ(loaded.Width(0), 3);
  EXPECT_EQ(loaded.Height(1), 4);
  EXPECT_EQ(loaded[1].transparent, colours::White);
  for (int i = 0; i < 2; ++i)
    for (int32_t y = 0; y < loaded.Height(i); ++y)
      for (int32_t x = 0; x < loaded.Width(i); ++x)
        EXPECT_EQ(loaded[i].image.Pixel(x, y), list[i].image.Pixel(x, y));
  // Saving what was loaded must reproduce the original bytes exactly.
  EXPECT_EQ(loaded.SaveToBytes(), bytes);
}

TEST(PictureList, EmptyListRoundTrips) {
  TPictureList list;
  // The target starts with two pictures, so a count of 0 afterwards shows that loading replaces
  // the list instead of adding to it.
  TPictureList loaded = TwoPictures();
  loaded.LoadFromBytes(list.SaveToBytes(), "empty.dxg");
  EXPECT_EQ(loaded.Count(), 0);
}

namespace {
// Offsets follow the layout checked above: count at 4, width at 8, height at 10. "wrong magic"
// turns "DXG1" into "DXG2", which must still be refused because the rest is not valid packed data.
std::vector<TBadFile> MalformedPictureFiles() {
  return {
      {"empty file", [](auto& b) { b.clear(); }},
      {"wrong magic", [](auto& b) { b[3] = '2'; }},
      {"cut in the count", [](auto& b) { b.resize(6); }},
      {"cut in the header", [](auto& b) { b.resize(12); }},
      {"cut in the pixels", [](auto& b) { b.pop_back(); }},
      {"byte left over", [](auto& b) { b.push_back(0); }},
      {"count too high", [](auto& b) { PutU32(b, 4, 3); }},
      {"count beyond limit", [](auto& b) { PutU32(b, 4, 4097); }},
      {"zero width", [](auto& b) { PutU16(b, 8, 0); }},
      {"zero height", [](auto& b) { PutU16(b, 10, 0); }},
      {"width beyond limit", [](auto& b) { PutU16(b, 8, 4097); }},
      {"height huge", [](auto& b) { PutU16(b, 10, 0xFFFF); }},
  };
}

// What loading `bytes` gives: the list's own bytes, or the message refusing them.
template <typename Load>
std::string Outcome(Load load) {
  // A fresh list per call, so one outcome never carries over into the next.
  TPictureList list;
  try {
    load(list);
    const std::vector<uint8_t> bytes = list.SaveToBytes();
    // Success and failure both become a single string, so two ways of loading can be compared with
    // one EXPECT_EQ, messages included.
    return "loaded " + std::to_string(list.Count()) + ": " + std::string(bytes.begin(), bytes.end());
  } catch (const EInOutError& e) {
    return e.what();
  }
}
}  // namespace

TEST(PictureList, MalformedFilesAreRefusedNamingTheFile) {
  const TPictureList good = TwoPictures();
  for (const TBadFile& bad : MalformedPictureFiles()) ExpectRefused(good, bad);
}

// A list read from its file piece by piece is the list its bytes make in
// memory, and a damaged file is refused with the same words.
TEST(PictureList, AFileReadsAsItsBytesDo) {
  // The process id in the name keeps concurrent test runs from writing the same file.
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("pictures_" + std::to_string(::getpid()) + ".dxg")).string();
  std::vector<TBadFile> cases = MalformedPictureFiles();
  // An undamaged case is added so the success path is compared as well.
  cases.push_back({"a good file", [](auto&) {}});
  for (const TBadFile& c : cases) {
    std::vector<uint8_t> bytes = TwoPictures().SaveToBytes();
    c.damage(bytes);
    // The temporary stream is closed, and its bytes flushed, at the end of this statement, before
    // the file is read back.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    const std::string fromFile = Outcome([&](TPictureList& l) { l.LoadFromFile(path); });
    // Passing the path as the name lets the byte load produce exactly the words the file load
    // does.
    EXPECT_EQ(fromFile, Outcome([&](TPictureList& l) { l.LoadFromBytes(bytes, path); })) << c.what;
    const bool good = std::string(c.what) == "a good file";
    // rfind(prefix, 0) == 0 tests that the outcome begins with the prefix. A good file must begin
    // with "loaded 2: ", and a refusal with the fixed prefix quoting the path.
    EXPECT_EQ(fromFile.rfind(good ? "loaded 2: " : "Failas „" + path, 0), 0u) << c.what << ": " << fromFile;
  }
  std::filesystem::remove(path);
  // A folder where the file should be cannot be read, and says so.
  const std::string folder = std::filesystem::temp_directory_path().string();
  // The temporary folder itself is given as the file to read.
  const std::string refused = Outcome([&](TPictureList& l) { l.LoadFromFile(folder); });
  EXPECT_NE(refused.find("perskaityti nepavyko"), std::string::npos) << refused;
}

// A list read holding only some of its pictures keeps its count and every
// picture its index: those held are as a whole reading gives them, the others
// empty; a damaged file is refused with the same words as when read whole.
TEST(PictureList, ReadInPartItHoldsOnlyThePicturesTaken) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("pictures_part_" + std::to_string(::getpid()) + ".dxg")).string();
  TPictureList three = TwoPictures();
  // A third, 5x3 picture puts untaken pictures on both sides of index 1.
  three.Add(MakePicture(5, 3, colours::Black, 0x0F0F));
  const std::vector<uint8_t> good = three.SaveToBytes();
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(good.data()), std::streamsize(good.size()));
  TPictureList part;
  // The predicate takes only index 1.
  part.LoadFromFile(path, [](int32_t i) { return i == 1; });
  ASSERT_EQ(part.Count(), 3);
  // Untaken pictures read as 0x0, while Count still reports all three.
  EXPECT_EQ(part.Width(0), 0);
  EXPECT_EQ(part.Height(0), 0);
  EXPECT_EQ(part.Width(2), 0);
  ASSERT_EQ(part.Width(1), 1);
  ASSERT_EQ(part.Height(1), 4);
  EXPECT_EQ(part[1].transparent, three[1].transparent);
  for (int32_t y = 0; y < 4; ++y) EXPECT_EQ(part[1].image.Pixel(0, y), three[1].image.Pixel(0, y)) << y;
  for (const TBadFile& c : MalformedPictureFiles()) {
    std::vector<uint8_t> bytes = TwoPictures().SaveToBytes();
    c.damage(bytes);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    const std::string whole = Outcome([&](TPictureList& l) { l.LoadFromFile(path); });
    // Even a predicate that takes nothing must still check the whole file and refuse it with the
    // words a whole reading uses.
    EXPECT_EQ(Outcome([&](TPictureList& l) { l.LoadFromFile(path, [](int32_t) { return false; }); }), whole) << c.what;
  }
  std::filesystem::remove(path);
}

// A list loaded to be read when drawn is checked at once and keeps its count,
// holds no pixels until a picture is asked for, and then is the list a whole
// reading gives. A damaged file is refused at once with the same words; one
// that has come to hold another count by the time it is drawn is refused then.
TEST(PictureList, LoadedWhenDrawnItHoldsNothingUntilAsked) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("pictures_later_" + std::to_string(::getpid()) + ".dxg")).string();
  auto write = [&](const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  };
  TPictureList three = TwoPictures();
  three.Add(MakePicture(5, 3, colours::Black, 0x0F0F));
  write(three.SaveToBytes());
  TPictureList later;
  // Only the check runs now. Holding stays false until a picture's size or pixels are asked for.
  later.LoadWhenDrawn(path);
  EXPECT_FALSE(later.Holding());
  // Count alone does not make it read the pixels.
  EXPECT_EQ(later.Count(), 3);
  EXPECT_FALSE(later.Holding());
  // Asking for a size reads every picture, not just the one asked for.
  EXPECT_EQ(later.Width(2), 5);
  EXPECT_TRUE(later.Holding());
  EXPECT_EQ(later.SaveToBytes(), three.SaveToBytes());

  // Asked first for the pixels of a picture, it reads them too.
  TPictureList byPixels;
  byPixels.LoadWhenDrawn(path);
  // operator[] also triggers the read.
  EXPECT_EQ(byPixels[1].image.Pixel(0, 3), three[1].image.Pixel(0, 3));
  EXPECT_TRUE(byPixels.Holding());

  for (const TBadFile& c : MalformedPictureFiles()) {
    std::vector<uint8_t> bytes = TwoPictures().SaveToBytes();
    c.damage(bytes);
    write(bytes);
    const std::string whole = Outcome([&](TPictureList& l) { l.LoadFromFile(path); });
    // A damaged file is refused by LoadWhenDrawn itself, with the same message as a whole reading.
    EXPECT_EQ(Outcome([&](TPictureList& l) { l.LoadWhenDrawn(path); }), whole) << c.what;
  }

  write(three.SaveToBytes());
  TPictureList changed;
  changed.LoadWhenDrawn(path);
  // The file is replaced by the two-picture list after the check but before anything is drawn.
  write(TwoPictures().SaveToBytes());
  try {
    (void)changed.Width(0);
    ADD_FAILURE() << "read a list that changed its count";
  } catch (const EInOutError& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
  }
  // After the refusal the count stays 3. Picture 0 reads as width 0 without throwing again.
  EXPECT_EQ(changed.Count(), 3);
  EXPECT_EQ(changed.Width(0), 0);
  std::filesystem::remove(path);
}

TEST(PictureList, MissingFileIsAnInOutErrorNamingIt) {
  TPictureList list;
  try {
    // The folder does not exist, so opening fails before any byte is read.
    list.LoadFromFile("/nonexistent/folder/desk.dxg");
    ADD_FAILURE() << "loaded a missing file";
  } catch (const EInOutError& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/folder/desk.dxg"), std::string::npos);
  }
}

TEST(SoundList, RoundTripKeepsRatesChannelsAndSamples) {
  const TSoundList list = TwoSounds();
  const std::vector<uint8_t> bytes = list.SaveToBytes();
  // The 8-byte file header, then per sound a 10-byte header and 2 bytes per sample. That gives 10
  // + 10 and 10 + 8, 46 bytes in all.
  ASSERT_EQ(bytes.size(), 8u + (10 + 2 * 5) + (10 + 2 * 4));
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "DXW1");
  TSoundList loaded;
  loaded.LoadFromBytes(bytes, "garsas.dxw");
  ASSERT_EQ(loaded.Count(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(loaded[i].sampleRate, list[i].sampleRate);
    EXPECT_EQ(loaded[i].channels, list[i].channels);
    // The samples are compared whole, which includes the extremes -32768 and 32767.
    EXPECT_EQ(loaded[i].samples, list[i].samples);
  }
}

TEST(SoundList, MalformedFilesAreRefusedNamingTheFile) {
  // Offsets: count at 4, then the first sound's rate at 8, channels at 12 and sample count at 14.
  // Cutting to 14 ends inside that header. The bad rates 7999 and 96001 sit just outside the 8000
  // and 96000 accepted in the next test.
  const TBadFile cases[] = {
      {"empty file", [](auto& b) { b.clear(); }},
      {"wrong magic", [](auto& b) { b[0] = 'X'; }},
      {"cut in the header", [](auto& b) { b.resize(14); }},
      {"cut in the samples", [](auto& b) { b.pop_back(); }},
      {"byte left over", [](auto& b) { b.push_back(0); }},
      {"count too high", [](auto& b) { PutU32(b, 4, 3); }},
      {"count beyond limit", [](auto& b) { PutU32(b, 4, 1025); }},
      {"rate too low", [](auto& b) { PutU32(b, 8, 7999); }},
      {"rate too high", [](auto& b) { PutU32(b, 8, 96001); }},
      {"no channels", [](auto& b) { PutU16(b, 12, 0); }},
      {"three channels", [](auto& b) { PutU16(b, 12, 3); }},
      {"sample count beyond limit", [](auto& b) { PutU32(b, 14, (16u << 20) + 1); }},
      {"sample count past the end", [](auto& b) { PutU32(b, 14, 0xFFFFFFFF); }},
  };
  const TSoundList good = TwoSounds();
  for (const TBadFile& bad : cases) ExpectRefused(good, bad);
}

TEST(SoundList, LimitsThemselvesAreAccepted) {
  TSoundList list;
  // The lowest rate with two channels, then the highest rate with no samples at all. Both must
  // load.
  list.Add(TWave{8000, 2, {1, 2}});
  list.Add(TWave{96000, 1, {}});
  TSoundList loaded;
  loaded.LoadFromBytes(list.SaveToBytes(), "edge.dxw");
  EXPECT_EQ(loaded.Count(), 2);
  EXPECT_EQ(loaded[1].sampleRate, 96000u);
}

namespace {
// Expects w * h values in row order. Each value fills red, green and blue alike.
TBitmap24 Grey(int32_t w, int32_t h, const std::vector<uint8_t>& values) {
  TBitmap24 b;
  b.width = w;
  b.height = h;
  for (uint8_t v : values) b.rgb.insert(b.rgb.end(), {v, v, v});
  return b;
}

std::vector<uint8_t> Reds(const TBitmap24& b) {
  std::vector<uint8_t> out;
  // Takes every third byte from 0, the red channel. In a grey picture that stands for all three
  // channels.
  for (size_t k = 0; k < b.rgb.size(); k += 3) out.push_back(b.rgb[k]);
  return out;
}
}  // namespace

TEST(Blur, BoxBlurClampsAtTheEdgesAndAccumulates) {
  struct TCase {
    const char* what;
    int32_t w, h;
    std::vector<uint8_t> before;
    std::vector<int32_t> radii;
    std::vector<uint8_t> after;
  };
  // Each pixel becomes the rounded mean of its window, with edge pixels repeated beyond the edge.
  // One pass gives 255 / 3 = 85. A second pass gives 85 / 3 = 28 and 170 / 3 ≈ 57. The edge case
  // gives (255 + 255 + 0) / 3 = 170. Radius 3 on {0, 250} gives 750 / 7 ≈ 107 and 1000 / 7 ≈ 143.
  const TCase cases[] = {
      {"a spot spreads along a row", 5, 1, {0, 0, 255, 0, 0}, {1}, {0, 85, 85, 85, 0}},
      {"and down a column", 1, 5, {0, 0, 255, 0, 0}, {1}, {0, 85, 85, 85, 0}},
      {"a second blur works on the first one's result", 5, 1, {0, 0, 255, 0, 0}, {1, 1}, {28, 57, 85, 57, 28}},
      {"the edge pixel stands in beyond the edge", 5, 1, {255, 0, 0, 0, 0}, {1}, {170, 85, 0, 0, 0}},
      {"a flat picture stays flat", 3, 2, {90, 90, 90, 90, 90, 90}, {2}, {90, 90, 90, 90, 90, 90}},
      {"radius wider than the picture", 2, 1, {0, 250}, {3}, {107, 143}},
      {"both directions", 3, 3, {0, 0, 0, 0, 255, 0, 0, 0, 0}, {1}, {28, 28, 28, 28, 28, 28, 28, 28, 28}},
      {"radius 0 changes nothing", 3, 1, {1, 2, 3}, {0}, {1, 2, 3}},
  };
  for (const TCase& c : cases) {
    TBitmap24 b = Grey(c.w, c.h, c.before);
    // The radii are applied in turn, each blurring the previous result.
    for (int32_t r : c.radii) b.Blur(r);
    EXPECT_EQ(Reds(b), c.after) << c.what;
  }
}

TEST(Blur, AGlowSpreadsLightAroundASpotAndKeepsTheSpot) {
  TBitmap24 b = Grey(7, 1, {0, 0, 0, 255, 0, 0, 0});
  // The spot keeps 255 even where the blur alone would lower it.
  b.Glow(1);
  EXPECT_EQ(Reds(b), (std::vector<uint8_t>{0, 0, 85, 255, 85, 0, 0}));
  // At the second glow, (0 + 85 + 255) / 3 rounds to 113, above the 85 already there. The spot
  // stays 255 though its window averages 142.
  b.Glow(1);
  EXPECT_EQ(Reds(b), (std::vector<uint8_t>{0, 28, 113, 255, 113, 28, 0}));
}

TEST(Blur, ChannelsAreBlurredApartAndTheResultIsRepeatable) {
  TBitmap24 a;
  a.width = 4;
  a.height = 3;
  // Red k * 20 and green 255 - k * 20 add up to 255 at every pixel. Blue alternates 0 and 255, and
  // k * 20 reaches at most 220.
  for (int k = 0; k < 12; ++k) a.rgb.insert(a.rgb.end(), {uint8_t(k * 20), uint8_t(255 - k * 20), uint8_t(k % 2 ? 255 : 0)});
  TBitmap24 b = a;
  a.Blur(2);
  b.Blur(2);
  // Two blurs of equal input must give the same bytes.
  EXPECT_EQ(a.rgb, b.rgb);
  // Red and green mirror each other, so they still add up to 255 (give or take rounding).
  for (size_t k = 0; k < a.rgb.size(); k += 3) EXPECT_NEAR(a.rgb[k] + a.rgb[k + 1], 255, 1) << k;
}

TEST(GlowFrames, ACopyAddedBackKeepsItsPixelsWithBlackSeeThrough) {
  TPictureList list;
  TPicture p = MakePicture(3, 2, Rgb(255, 0, 255), 0x0841);
  // One pixel is set to the picture's transparent colour, so the copy must turn it black.
  p.image.SetPixel(1, 1, Rgb(255, 0, 255));
  list.Add(p);
  // The 24-bit copy keeps the picture's size: 3 * 2 pixels at 3 bytes each is 18.
  TBitmap24 copy = list.Bitmap24(0);
  ASSERT_EQ(copy.width, 3);
  ASSERT_EQ(copy.height, 2);
  ASSERT_EQ(copy.rgb.size(), 18u);
  // The added picture is transparent in black. The pixel that was transparent becomes black, and
  // every other pixel must survive the trip through 24 bits unchanged.
  list.AddBitmap24(copy);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list[1].transparent, colours::Black);
  for (int32_t y = 0; y < 2; ++y)
    for (int32_t x = 0; x < 3; ++x) {
      const TColor16 want = x == 1 && y == 1 ? colours::Black : p.image.Pixel(x, y);
      EXPECT_EQ(list[1].image.Pixel(x, y), want) << x << "," << y;
    }
}
