// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/packed_pixels.h"
#include "platform/picture_list.h"

namespace fs = std::filesystem;

namespace {
// Binary mode keeps every byte as it is in the file, so the round trip below can compare the plain
// list with the file byte for byte.
std::vector<uint8_t> ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Unpacks `packed` into n pixels: the pixels, or the message refusing them.
std::string Unpack(const std::vector<uint8_t>& packed, size_t n, std::vector<TColor16>* pixels = nullptr) {
  // The output is sized to exactly n pixels before unpacking, so UnpackPixels has n slots to fill
  // and no more.
  std::vector<TColor16> out(n);
  try {
    // The reader holds no bytes and only carries the name "Image/x.dxg". Every refusal message is
    // checked to contain that name.
    UnpackPixels(packed.data(), packed.size(), out.data(), n, TByteReader(nullptr, 0, "Image/x.dxg"));
  } catch (const EInOutError& e) {
    return e.what();
  }
  // The pixels are copied out only when nothing was thrown. A refused case leaves the caller's
  // vector as it was passed.
  if (pixels) *pixels = out;
  return "";
}

// One test picture: its pixels in row order and the width the packer is given. The height is the
// pixel count divided by the width.
struct TPixels {
  const char* what;
  int32_t width;
  std::vector<TColor16> pixels;
};

std::vector<TPixels> PixelCases() {
  std::vector<TColor16> noise(300), rows(12 * 9), run(5000, 0x7BEF), stripes(64 * 4);
  uint32_t state = 12345;
  // A linear congruential step keeps the top 16 bits of each 32-bit state as a colour. The fixed
  // start of 12345 gives the same noise on every run.
  for (TColor16& p : noise) p = TColor16((state = state * 1103515245u + 12345u) >> 16);
  // The colour depends only on the column, so each 12-pixel row equals the one above. For example,
  // k = 13 gives 1 * 977, the same as k = 1.
  for (size_t k = 0; k < rows.size(); ++k) rows[k] = TColor16(k % 12 * 977);
  // The colour flips every three pixels: k = 0..2 give 0x001F and k = 3..5 give 0xF800.
  for (size_t k = 0; k < stripes.size(); ++k) stripes[k] = TColor16(k / 3 % 2 ? 0xF800 : 0x001F);
  return {
      {"one pixel", 1, {0xABCD}},
      {"two different pixels", 2, {1, 2}},
      {"a run of one colour", 100, run},
      {"rows that repeat the row above", 12, rows},
      {"stripes", 64, stripes},
      {"noise that does not pack", 20, noise},
      {"a column", 1, {5, 5, 5, 6, 6, 6, 5, 5, 5}},
  };
}
}  // namespace

TEST(PackedPixels, UnpackGivesBackEveryPixel) {
  for (const TPixels& c : PixelCases()) {
    // The width is passed so the packer knows where each row begins.
    const std::vector<uint8_t> packed = PackPixels(c.pixels.data(), c.pixels.size(), c.width);
    // The packed size must stay within MaxPackedSize even for the noise case.
    EXPECT_LE(packed.size(), MaxPackedSize(c.pixels.size())) << c.what;
    std::vector<TColor16> back;
    EXPECT_EQ(Unpack(packed, c.pixels.size(), &back), "") << c.what;
    EXPECT_EQ(back, c.pixels) << c.what;
  }
  // One colour over many pixels takes a few bytes.
  const std::vector<TColor16> run(5000, 0x7BEF);
  // 5000 pixels of one colour must pack into fewer than 10 bytes.
  EXPECT_LT(PackPixels(run.data(), run.size(), 100).size(), 10u);
}

// Every shipped picture list, packed and unpacked, is the same list to the
// byte, and the packed files take much less room than the plain ones.
TEST(PackedPixels, EveryShippedPictureListRoundTrips) {
  size_t lists = 0, plainBytes = 0, packedBytes = 0;
  // Every ".dxg" file directly in the Image folder of PELNORAT_GAME_DIR is taken. Other files are
  // skipped.
  for (const fs::directory_entry& e : fs::directory_iterator(fs::path(PELNORAT_GAME_DIR) / "Image")) {
    if (e.path().extension() != ".dxg") continue;
    const std::vector<uint8_t> plain = ReadAll(e.path());
    TPictureList list;
    list.LoadFromBytes(plain, e.path().string());
    const std::vector<uint8_t> packed = list.SaveToBytes(true);
    // SaveToBytes(true) writes the packed form, which must begin with "DXG2". ASSERT stops this
    // test here instead of reading on into bytes of the wrong form.
    ASSERT_EQ(std::string(packed.begin(), packed.begin() + 4), "DXG2") << e.path();
    TPictureList unpacked;
    unpacked.LoadFromBytes(packed, e.path().string());
    // SaveToBytes() with no argument writes the plain form. After a pass through the packed form
    // it must equal the shipped file exactly.
    EXPECT_EQ(unpacked.SaveToBytes(), plain) << e.path();
    ++lists;
    plainBytes += plain.size();
    packedBytes += packed.size();
  }
  // Without at least seven lists, an empty or misplaced folder would let the loop pass without
  // checking anything.
  EXPECT_GE(lists, 7u) << "the shipped picture lists are missing from " << PELNORAT_GAME_DIR;
  // packedBytes * 4 < plainBytes means the packed files take under a quarter of the plain size,
  // summed over all lists.
  EXPECT_LT(packedBytes * 4, plainBytes) << packedBytes << " packed of " << plainBytes;
}

// Damaged packed pixels are refused with a message naming the file; none
// reads or writes outside its buffers (the sanitizer build checks that).
TEST(PackedPixels, DamagedBytesAreRefusedWithAMessage) {
  // 4 pixels: 2 written out, then a copy of 2 from 2 back.
  const std::vector<uint8_t> good = {2, 0x11, 0x22, 0x33, 0x44, 2, 1};
  std::vector<TColor16> back;
  // In the good stream, 0x11, 0x22 make 0x2211 and 0x33, 0x44 make 0x4433, low byte first. The
  // copy repeats them, so pixels 2 and 3 equal pixels 0 and 1.
  ASSERT_EQ(Unpack(good, 4, &back), "");
  EXPECT_EQ(back, (std::vector<TColor16>{0x2211, 0x4433, 0x2211, 0x4433}));
  struct TCase {
    const char* what;
    std::vector<uint8_t> bytes;
    size_t n;
    const char* message;
  };
  const std::vector<TCase> cases = {
      {"nothing at all", {}, 4, "baigiasi per anksti"},
      {"cut in the written-out pixels", {2, 0x11, 0x22, 0x33}, 4, "baigiasi per anksti"},
      {"cut before the copy", {2, 0x11, 0x22, 0x33, 0x44}, 4, "baigiasi per anksti"},
      {"cut in the copy", {2, 0x11, 0x22, 0x33, 0x44, 2}, 4, "baigiasi per anksti"},
      {"a byte left over", {2, 0x11, 0x22, 0x33, 0x44, 2, 1, 0}, 4, "perteklinių baitų"},
      {"more pixels written out than the picture has", {5, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 4, "netelpa"},
      {"a copy longer than what is left", {2, 0x11, 0x22, 0x33, 0x44, 1, 2}, 4, "netelpa"},
      {"a copy from no distance", {2, 0x11, 0x22, 0x33, 0x44, 0, 1}, 4, "prieš pirmą tašką"},
      {"a copy from before the first pixel", {2, 0x11, 0x22, 0x33, 0x44, 3, 1}, 4, "prieš pirmą tašką"},
      {"a copy with nothing made yet", {0, 1, 3}, 4, "prieš pirmą tašką"},
      {"a number that never ends", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}, 4, "per ilgas"},
      {"a huge count of pixels", {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, 4, "netelpa"},
      {"a huge distance", {1, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0}, 4, "prieš pirmą tašką"},
      {"a huge copy", {1, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, 4, "netelpa"},
  };
  // Unpack returns "" on success. An accepted case therefore fails both checks below, since
  // neither the file name nor a non-empty fragment is found.
  for (const TCase& c : cases) {
    const std::string message = Unpack(c.bytes, c.n);
    EXPECT_NE(message.find("Image/x.dxg"), std::string::npos) << c.what << ": " << message;
    EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
  }
  // Every cut of a packed picture is refused.
  const std::vector<TPixels> pixelCases = PixelCases();
  for (const TPixels& c : pixelCases) {
    const std::vector<uint8_t> packed = PackPixels(c.pixels.data(), c.pixels.size(), c.width);
    // Sizes run from 0 up to one byte short of the whole stream, so every strict prefix of each
    // case, including the empty one, must be refused.
    for (size_t size = 0; size < packed.size(); ++size)
      EXPECT_NE(Unpack(std::vector<uint8_t>(packed.begin(), packed.begin() + long(size)), c.pixels.size()), "")
          << c.what << " cut to " << size;
  }
}

// A damaged packed picture list is refused naming its file, and the list
// that was to be replaced stays as it was.
TEST(PackedPixels, DamagedPackedListsAreRefused) {
  TPictureList good;
  for (const TPixels& c : PixelCases()) {
    TPicture picture;
    // The height is the pixel count over the width. For example, the run gives 5000 / 100 = 50
    // rows and the repeating rows give 108 / 12 = 9.
    picture.image = TSurface(c.width, int32_t(c.pixels.size()) / c.width);
    std::copy(c.pixels.begin(), c.pixels.end(), picture.image.Pixels());
    // The first pixel of each case doubles as the picture's transparent colour.
    picture.transparent = c.pixels[0];
    good.Add(std::move(picture));
  }
  const std::vector<uint8_t> packed = good.SaveToBytes(true);
  // The first picture: its header at 8, its packed size at 14, its 3 packed bytes at 18.
  ASSERT_EQ(packed[14], 3);
  struct TCase {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> damage;
    const char* message;
  };
  // The cases with "" as their fragment are checked only for the file name, since find("") always
  // succeeds.
  const std::vector<TCase> cases = {
      {"cut in the packed size", [](auto& b) { b.resize(16); }, "baigiasi per anksti"},
      {"cut in the packed pixels", [](auto& b) { b.resize(19); }, "baigiasi per anksti"},
      {"cut at the end", [](auto& b) { b.pop_back(); }, ""},
      {"a byte left over", [](auto& b) { b.push_back(0); }, "perteklinių baitų"},
      {"packed size beyond what a picture may take", [](auto& b) { b[14] = 11; }, "per didelis"},
      {"packed size beyond the file", [](auto& b) { b[14] = 0xFF, b[15] = 0xFF, b[16] = 0xFF, b[17] = 0x7F; }, "per didelis"},
      {"packed size one short", [](auto& b) { b[14] = 2; }, ""},
  };
  for (const TCase& c : cases) {
    std::vector<uint8_t> bytes = packed;
    c.damage(bytes);
    // Each load goes into a copy of the good list, so a refusal must leave it holding the good
    // pictures. The check after the catch confirms this.
    TPictureList list = good;
    try {
      list.LoadFromBytes(bytes, "Image/broken.dxg");
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const EInOutError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("Image/broken.dxg"), std::string::npos) << c.what << ": " << message;
      EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
    }
    // This check runs whether the load was refused or wrongly accepted.
    EXPECT_EQ(list.SaveToBytes(true), packed) << c.what;
  }
}
