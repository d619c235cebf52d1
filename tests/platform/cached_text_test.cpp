// SPDX-License-Identifier: GPL-3.0-or-later
// A back end's text: each line set once and kept, nothing set for an empty
// line, and a line that could not be set asked for again.
#include "platform/cached_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Sets every line as a full-coverage box as wide as the text has letters and
// `size` pixels high, and notes what it was asked for; `fontMissing` makes
// every line fail.
class TFakeText : public TCachedText {
 public:
  bool fontMissing = false;
  std::vector<std::string> rendered, measured;

  int32_t Height(int32_t size) override { return HeightWithoutFont(size); }

 protected:
  int32_t Measure(const std::string& utf8, int32_t size) override {
    measured.push_back(utf8 + "@" + std::to_string(size));
    return int32_t(utf8.size()) * size;
  }
  bool Render(const std::string& utf8, int32_t size, TCoverage& line) override {
    rendered.push_back(utf8 + "@" + std::to_string(size));
    if (fontMissing) return false;
    line.width = int32_t(utf8.size());
    line.height = size;
    line.alpha.assign(size_t(line.width) * size_t(line.height), 255);
    return true;
  }
};

// The pixels of a surface that have the colour, counted.
int32_t Painted(const TSurface& s, TColor16 colour) {
  int32_t n = 0;
  for (int32_t y = 0; y < s.Height(); ++y)
    for (int32_t x = 0; x < s.Width(); ++x) n += s.Pixel(x, y) == colour;
  return n;
}

TEST(CachedText, ALineIsSetOnceAndDrawnFromWhatWasKept) {
  TFakeText text;
  TSurface surface(20, 10, colours::Black);
  text.Draw(surface, 1, 2, "abc", 4, colours::White);
  text.Draw(surface, 1, 2, "abc", 4, colours::Red);
  text.Draw(surface, 10, 5, "abc", 4, colours::Red);
  EXPECT_EQ(text.rendered, std::vector<std::string>{"abc@4"});
  EXPECT_EQ(surface.Pixel(1, 2), colours::Red);
  EXPECT_EQ(surface.Pixel(12, 8), colours::Red);
  EXPECT_EQ(surface.Pixel(0, 2), colours::Black);
  EXPECT_EQ(Painted(surface, colours::Red), 2 * 3 * 4);

  // The same letters at another size are another line.
  text.Draw(surface, 0, 0, "abc", 5, colours::Red);
  EXPECT_EQ(text.rendered, (std::vector<std::string>{"abc@4", "abc@5"}));
}

TEST(CachedText, NothingIsSetForAnEmptyLineOrASizeOfNoPoints) {
  TFakeText text;
  TSurface surface(8, 8, colours::Black);
  text.Draw(surface, 0, 0, "", 4, colours::White);
  text.Draw(surface, 0, 0, "a", 0, colours::White);
  text.Draw(surface, 0, 0, "a", -2, colours::White);
  EXPECT_TRUE(text.rendered.empty());
  EXPECT_EQ(Painted(surface, colours::Black), 64);
}

TEST(CachedText, ALineThatCouldNotBeSetIsNotKept) {
  TFakeText text;
  TSurface surface(8, 8, colours::Black);
  text.fontMissing = true;
  text.Draw(surface, 0, 0, "ab", 3, colours::White);
  text.Draw(surface, 0, 0, "ab", 3, colours::White);
  EXPECT_EQ(text.rendered.size(), 2u);
  EXPECT_EQ(Painted(surface, colours::Black), 64);
  text.fontMissing = false;
  text.Draw(surface, 0, 0, "ab", 3, colours::White);
  EXPECT_EQ(Painted(surface, colours::White), 2 * 3);
}

TEST(CachedText, WithoutAFontTheHeightIsThatOfPointsAt96Dpi) {
  TFakeText text;
  const struct {
    int32_t size, height;
  } cases[] = {{20, 26}, {12, 16}, {1, 1}, {0, 0}, {-4, 0}};
  for (const auto& c : cases) EXPECT_EQ(text.Height(c.size), c.height) << c.size;
}

}  // namespace

TEST(CachedText, ALineIsMeasuredOnce) {
  TFakeText text;
  EXPECT_EQ(text.Width("12", 10), 20);
  EXPECT_EQ(text.Width("12", 10), 20);
  EXPECT_EQ(text.Width("12", 20), 40);
  EXPECT_EQ(text.measured, (std::vector<std::string>{"12@10", "12@20"}));
}
