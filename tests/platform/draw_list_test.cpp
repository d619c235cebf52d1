// SPDX-License-Identifier: GPL-3.0-or-later
// A frame drawn again only where its list changed must come out pixel for
// pixel as the whole frame drawn anew: whatever moved, came, went or changed
// its place in the order.
#include "platform/draw_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "platform/headless/headless_platform.h"

namespace {

constexpr int32_t kW = 160, kH = 120;

// Text as a block that mixes with what is below it, so that text drawn twice,
// or drawn over the wrong pixels, shows.
class TMixingTextPlatform : public THeadlessPlatform {
 public:
  void DrawText(TSurface& dst, int32_t x, int32_t y, const std::string& utf8, int32_t size,
                TColor16 colour) override {
    for (int32_t r = 0; r < TextHeight(size); ++r)
      for (int32_t c = 0; c < TextWidth(utf8, size); ++c)
        if (dst.Inside(x + c, y + r)) dst.SetPixel(x + c, y + r, TColor16(dst.Pixel(x + c, y + r) ^ colour ^ c));
  }
};

// Pictures with a transparent colour in a ring around an opaque middle.
TPictureList Pictures() {
  TPictureList list;
  const TColor16 fills[] = {colours::Red, colours::Lime, colours::Yellow, colours::Silver};
  for (int32_t k = 0; k < 4; ++k) {
    TPicture p{TSurface(12 + 6 * k, 10 + 4 * k, colours::Black), colours::Black};
    p.image.FillRect({2, 2, p.image.Width() - 2, p.image.Height() - 2}, fills[k]);
    p.image.SetPixel(3, 3, colours::Maroon);
    list.Add(std::move(p));
  }
  return list;
}

class DrawListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = Platform;
    Platform = &platform;
  }
  void TearDown() override { Platform = saved; }

  TSurface Whole(const TDrawList& list) {
    TSurface s(kW, kH, colours::Olive);
    list.Draw(s);
    return s;
  }
  // `after` drawn over a surface showing `before`, only where it changed.
  TSurface Changed(const TDrawList& before, const TDrawList& after) {
    TSurface s = Whole(before);
    after.DrawIn(s, after.ChangedSince(before, kW, kH));
    return s;
  }
  static bool Same(const TSurface& a, const TSurface& b) {
    for (int32_t y = 0; y < kH; ++y)
      for (int32_t x = 0; x < kW; ++x)
        if (a.Pixel(x, y) != b.Pixel(x, y)) {
          ADD_FAILURE() << "first different pixel at " << x << "," << y;
          return false;
        }
    return true;
  }

  TPlatform* saved = nullptr;
  TMixingTextPlatform platform;
  TPictureList pictures = Pictures();
};

struct TPut {
  char kind;  // 'f' fill, 'p' picture, 't' text, 'r' turned picture, 'w' waving picture
  int32_t a, x, y;  // fill: colour index, picture: index, text: size; turned, waving: index and look
  int32_t turn = 0;  // turned: angle; waving: phase
};

// A turned picture's look: picture a % 4, scaled and turned about a point
// that depends on a, see-through for odd a.
void PutTurned(TDrawList& list, const TPictureList& pictures, const TPut& p) {
  const int32_t scale = 16 + 4 * (p.a % 5);
  list.Rotated(pictures, p.a % 4, p.x, p.y, scale + 6, scale, 0.25 * (p.a % 3), 0.5, p.turn,
               p.a % 2 ? 40 + 50 * (p.a % 4) : 255);
}

// A waving picture's look: picture a % 4, each of the three mixes.
void PutWaving(TDrawList& list, const TPictureList& pictures, const TPut& p) {
  const TWaveMix mixes[] = {TWaveMix::Copy, TWaveMix::Add, TWaveMix::Blend};
  list.Wavy(pictures, p.a % 4, p.x, p.y, 20 + 3 * (p.a % 4), 18, 3 + p.a % 6, 20 + 7 * (p.a % 3), p.turn,
            mixes[p.a % 3], 90 + 40 * (p.a % 4));
}

// A frame: the whole surface filled, then the entries.
void Build(TDrawList& list, const TPictureList& pictures, const std::vector<TPut>& puts) {
  list.FillRect({0, 0, kW, kH}, colours::Maroon);
  const TColor16 shades[] = {colours::Black, colours::Green, colours::Grey, colours::White};
  for (const TPut& p : puts) {
    if (p.kind == 'f') list.FillRect({p.x, p.y, p.x + 30, p.y + 20}, shades[p.a % 4]);
    if (p.kind == 'p') list.Picture(pictures, p.a, p.x, p.y);
    if (p.kind == 't') list.Text(p.x, p.y, "12", p.a, colours::Red);
    if (p.kind == 'r') PutTurned(list, pictures, p);
    if (p.kind == 'w') PutWaving(list, pictures, p);
  }
}

}  // namespace

TEST_F(DrawListTest, EachKindOfChangeIsDrawnAsTheWholeFrameWouldBe) {
  const std::vector<TPut> base = {{'f', 1, 0, 0},   {'p', 0, 10, 10}, {'p', 1, 18, 14}, {'t', 12, 40, 30},
                                  {'p', 2, 60, 50}, {'f', 2, 90, 80}, {'p', 3, 100, 90}, {'t', 9, 140, 100}};
  const struct {
    const char* name;
    std::function<void(std::vector<TPut>&)> change;
  } cases[] = {
      {"nothing", [](std::vector<TPut>&) {}},
      {"a picture moves", [](std::vector<TPut>& p) { p[2].x += 3; }},
      {"a picture under others moves", [](std::vector<TPut>& p) { p[1].y += 5; }},
      {"text changes size", [](std::vector<TPut>& p) { p[3].a = 14; }},
      {"a fill changes colour", [](std::vector<TPut>& p) { p[5].a = 3; }},
      {"an entry goes", [](std::vector<TPut>& p) { p.erase(p.begin() + 4); }},
      {"an entry comes", [](std::vector<TPut>& p) { p.insert(p.begin() + 2, {'p', 3, 12, 12}); }},
      {"two overlapping entries swap", [](std::vector<TPut>& p) { std::swap(p[1], p[2]); }},
      {"the last entry goes", [](std::vector<TPut>& p) { p.pop_back(); }},
      {"everything moves", [](std::vector<TPut>& p) {
         for (TPut& e : p) e.x += 1;
       }},
      {"a picture leaves the surface", [](std::vector<TPut>& p) { p[6].x = kW - 4; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<TPut> changed = base;
    c.change(changed);
    TDrawList before, after;
    Build(before, pictures, base);
    Build(after, pictures, changed);
    EXPECT_TRUE(Same(Changed(before, after), Whole(after)));
  }
}

TEST_F(DrawListTest, OnlyWhatChangedIsToldAsChanged) {
  const std::vector<TPut> base = {{'f', 1, 0, 0}, {'p', 0, 10, 10}, {'p', 3, 120, 90}};
  TDrawList before, same, moved;
  Build(before, pictures, base);  // drawn over a fill of the whole surface
  Build(same, pictures, base);
  EXPECT_TRUE(same.ChangedSince(before, kW, kH).empty()) << "an equal list draws nothing";

  std::vector<TPut> step = base;
  step[2].x += 2;  // picture 3 is 30 x 22
  Build(moved, pictures, step);
  const std::vector<TRect> boxes = moved.ChangedSince(before, kW, kH);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], (TRect{120, 90, 152, 112})) << "the old and the new place, nothing else";
}

TEST_F(DrawListTest, AListThatDoesNotFillTheSurfaceFirstChangesItEverywhere) {
  TDrawList before, after;
  before.FillRect({0, 0, kW, kH - 1}, colours::Grey);
  after.FillRect({0, 0, kW, kH - 1}, colours::Grey);
  EXPECT_EQ(after.ChangedSince(before, kW, kH), (std::vector<TRect>{{0, 0, kW, kH}}));
}

TEST_F(DrawListTest, APictureListChangedSinceIsDrawnAgain) {
  TDrawList before, after;
  before.FillRect({0, 0, kW, kH}, colours::Grey);
  after.FillRect({0, 0, kW, kH}, colours::Grey);
  before.Picture(pictures, 1, 20, 20);
  TPicture other{TSurface(18, 14, Rgb(0, 0, 255)), colours::Black};
  pictures.Clear();
  for (int32_t k = 0; k < 2; ++k) pictures.Add(other);
  after.Picture(pictures, 1, 20, 20);
  const std::vector<TRect> boxes = after.ChangedSince(before, kW, kH);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], (TRect{20, 20, 38, 34}));
}

TEST_F(DrawListTest, TextCutByTheClipMixesOnlyWithThePixelsInside) {
  TDrawList list;
  list.FillRect({0, 0, kW, kH}, colours::Grey);
  list.Text(30, 30, "1234", 15, colours::Yellow);  // 40 x 20
  TSurface part(kW, kH, colours::Olive);
  const TRect clip{45, 35, 90, 60};
  list.DrawIn(part, {clip});
  const TSurface whole = Whole(list);
  for (int32_t y = 0; y < kH; ++y)
    for (int32_t x = 0; x < kW; ++x) {
      const bool inside = x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
      ASSERT_EQ(part.Pixel(x, y), inside ? whole.Pixel(x, y) : colours::Olive) << x << "," << y;
    }
}

// Lists changed at random, many times over: every change drawn as its boxes
// must equal the whole frame.
TEST_F(DrawListTest, RandomChangesAlwaysGiveTheWholeFrame) {
  std::mt19937 random(7);
  auto any = [&](int32_t below) { return int32_t(random() % uint32_t(below)); };
  auto anyPut = [&]() -> TPut {
    const char kinds[] = {'f', 'p', 'p', 'p', 't'};
    const char kind = kinds[any(5)];
    return {kind, kind == 't' ? 8 + any(8) : any(4), any(kW + 20) - 10, any(kH + 20) - 10};
  };
  std::vector<TPut> puts;
  for (int32_t k = 0; k < 30; ++k) puts.push_back(anyPut());
  for (int32_t round = 0; round < 300; ++round) {
    std::vector<TPut> next = puts;
    for (int32_t n = any(4); n >= 0; --n) {
      const size_t at = size_t(any(int32_t(next.size())));
      switch (any(5)) {
        case 0: next[at].x += any(7) - 3, next[at].y += any(7) - 3; break;
        case 1: next.erase(next.begin() + std::ptrdiff_t(at)); break;
        case 2: next.insert(next.begin() + std::ptrdiff_t(at), anyPut()); break;
        case 3: std::swap(next[at], next[size_t(any(int32_t(next.size())))]); break;
        default: next[at].a = any(4); break;
      }
    }
    TDrawList before, after;
    Build(before, pictures, puts);
    Build(after, pictures, next);
    ASSERT_TRUE(Same(Changed(before, after), Whole(after))) << "round " << round;
    puts = next;
  }
}

// Turned and waving pictures among the others: each kind of change of them
// drawn as its boxes equals the whole frame.
TEST_F(DrawListTest, EachChangeOfATurnedOrWavingPictureIsDrawnAsTheWholeFrameWouldBe) {
  const std::vector<TPut> base = {{'p', 0, 10, 10},       {'r', 1, 30, 30, 20},  {'t', 12, 40, 30},
                                  {'w', 0, 60, 50, 7},    {'r', 2, 100, 60, 64}, {'w', 1, 90, 80, 100},
                                  {'w', 2, 20, 90, 200},  {'r', 4, 140, 100, 3}, {'t', 9, 120, 40}};
  const struct {
    const char* name;
    std::function<void(std::vector<TPut>&)> change;
  } cases[] = {
      {"nothing", [](std::vector<TPut>&) {}},
      {"a picture turns on", [](std::vector<TPut>& p) { p[1].turn += 3; }},
      {"a picture turns by a quarter", [](std::vector<TPut>& p) { p[4].turn += 64; }},
      {"a turned picture fades", [](std::vector<TPut>& p) { p[1].a = 3; }},
      {"a turned picture moves", [](std::vector<TPut>& p) { p[7].x -= 5; }},
      {"a wave moves on", [](std::vector<TPut>& p) { p[3].turn += 9; }},
      {"a wave changes its mix", [](std::vector<TPut>& p) { p[5].a = 2; }},
      {"a waving picture under text moves", [](std::vector<TPut>& p) { p[3].y -= 20; }},
      {"a turned picture goes", [](std::vector<TPut>& p) { p.erase(p.begin() + 1); }},
      {"a waving picture comes", [](std::vector<TPut>& p) { p.insert(p.begin() + 2, {'w', 5, 50, 20, 40}); }},
      {"a turned and a waving picture swap", [](std::vector<TPut>& p) { std::swap(p[3], p[4]); }},
      {"pictures leave the surface", [](std::vector<TPut>& p) {
         p[4].x = kW - 3;
         p[6].y = kH - 2;
         p[7].x = -15;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<TPut> changed = base;
    c.change(changed);
    TDrawList before, after;
    Build(before, pictures, base);
    Build(after, pictures, changed);
    EXPECT_TRUE(Same(Changed(before, after), Whole(after)));
  }
}

// A turned or waving picture's box holds every pixel it draws, at every
// angle and phase: drawn within its box alone, it gives the whole drawing.
TEST_F(DrawListTest, TurnedAndWavingPicturesDrawOnlyWithinTheirBoxes) {
  for (int32_t step = 0; step < 256; step += 5) {
    for (const char kind : {'r', 'w'}) {
      SCOPED_TRACE(std::string(1, kind) + " at " + std::to_string(step));
      const TPut put{kind, step % 7, 40, 30, step};
      TDrawList alone, moved;
      alone.FillRect({0, 0, kW, kH}, colours::Maroon);
      moved.FillRect({0, 0, kW, kH}, colours::Maroon);
      Build(alone, pictures, {put});
      alone.Picture(pictures, 0, 0, 0);  // the list's end, the same in both
      moved.Picture(pictures, 0, 0, 0);
      // Only the picture's box changes from the first list to the second.
      TSurface s = Whole(alone);
      moved.DrawIn(s, moved.ChangedSince(alone, kW, kH));
      ASSERT_TRUE(Same(s, Whole(moved)));
    }
  }
}

// Lists of every kind changed at random: every change drawn as its boxes
// must equal the whole frame.
TEST_F(DrawListTest, RandomChangesWithTurnedAndWavingPicturesGiveTheWholeFrame) {
  std::mt19937 random(11);
  auto any = [&](int32_t below) { return int32_t(random() % uint32_t(below)); };
  auto anyPut = [&]() -> TPut {
    const char kinds[] = {'f', 'p', 'r', 'r', 'w', 'w', 't'};
    const char kind = kinds[any(7)];
    return {kind, kind == 't' ? 8 + any(8) : any(12), any(kW + 40) - 20, any(kH + 40) - 20, any(256)};
  };
  std::vector<TPut> puts;
  for (int32_t k = 0; k < 24; ++k) puts.push_back(anyPut());
  for (int32_t round = 0; round < 300; ++round) {
    std::vector<TPut> next = puts;
    for (int32_t n = any(4); n >= 0; --n) {
      const size_t at = size_t(any(int32_t(next.size())));
      switch (any(6)) {
        case 0: next[at].x += any(7) - 3, next[at].y += any(7) - 3; break;
        case 1: next.erase(next.begin() + std::ptrdiff_t(at)); break;
        case 2: next.insert(next.begin() + std::ptrdiff_t(at), anyPut()); break;
        case 3: std::swap(next[at], next[size_t(any(int32_t(next.size())))]); break;
        case 4: next[at].turn += any(9) - 4; break;
        default: next[at].a = any(12); break;
      }
    }
    if (next.empty()) next.push_back(anyPut());
    TDrawList before, after;
    Build(before, pictures, puts);
    Build(after, pictures, next);
    ASSERT_TRUE(Same(Changed(before, after), Whole(after))) << "round " << round;
    puts = next;
  }
}

// A backdrop with no hole stands for a fill of the whole surface: only what
// changed over it is drawn again. One with a hole lets the pixels before
// show through, so a list beginning with it changes everywhere.
TEST_F(DrawListTest, ABackdropWithoutHolesGroundsTheListLikeAFill) {
  TPictureList backdrops;
  TPicture whole{TSurface(kW, kH, colours::Grey), colours::Black};
  whole.image.FillRect({10, 10, 50, 30}, colours::Yellow);
  backdrops.Add(whole);
  whole.image.SetPixel(kW - 1, kH - 1, colours::Black);  // a hole in the corner
  backdrops.Add(whole);
  TPicture small{TSurface(kW - 1, kH, colours::Grey), colours::Black};
  backdrops.Add(small);
  const struct {
    int32_t backdrop;
    bool grounds;
  } cases[] = {{0, true}, {1, false}, {2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.backdrop);
    TDrawList before, after;
    before.Backdrop(backdrops, c.backdrop, kW, kH);
    before.Picture(pictures, 1, 20, 20);
    after.Backdrop(backdrops, c.backdrop, kW, kH);
    after.Picture(pictures, 1, 22, 20);  // 18 x 14
    const std::vector<TRect> boxes = after.ChangedSince(before, kW, kH);
    if (c.grounds)
      EXPECT_EQ(boxes, (std::vector<TRect>{{20, 20, 40, 34}}));
    else
      EXPECT_EQ(boxes, (std::vector<TRect>{{0, 0, kW, kH}}));
    EXPECT_TRUE(Same(Changed(before, after), Whole(after)));
  }
}
