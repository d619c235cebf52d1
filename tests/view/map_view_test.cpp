// SPDX-License-Identifier: GPL-3.0-or-later
// The map overlay: its size at each scale, the dots and their colours, and
// the outline of the view.
#include "world/world_fixture.h"

namespace {

// Any pixel still equal to this was not touched by the map.
constexpr TColor16 kBefore = 0x0101;  // what the surface held before the map

class MapView : public WorldTest {
 protected:
  // A 13 by 10 room of empty cells, the hero at cell 7,5 and the camera at the origin, so the
  // view's outline starts at (0,0).
  void SetUp() override {
    WorldTest::SetUp();
    Room(std::vector<std::string>(10, std::string(13, '.')));
    Main.display.Surface.Fill(kBefore);
    Main.world.hero.Init(Px(7), Px(5));
    Main.world.cameraX = Main.world.cameraY = 0;
  }
};

}  // namespace

// Neither the whole map nor a single dot may change any pixel when the scale is 0.
TEST_F(MapView, HiddenAtScaleZero) {
  Main.world.mapScale = 0;
  Main.play.DrawMapNow(true);
  Main.play.MapDotNow(5, 5, colours::Red);
  for (int32_t y = 0; y < 20; ++y)
    for (int32_t x = 0; x < 20; ++x) ASSERT_EQ(Pixel(x, y), kBefore) << x << "," << y;
}

TEST_F(MapView, DotsAreScaleSquares) {
  for (uint8_t s = 1; s <= 3; ++s) {
    SCOPED_TRACE(int(s));
    Main.display.Surface.Fill(kBefore);
    Main.world.mapScale = s;
    Main.play.MapDotNow(10, 20, colours::Red);
    // The window reaches two pixels past the dot on each side: at scale 3 the dot covers x 10–12
    // and y 20–22, and every other pixel must keep kBefore.
    for (int32_t y = 18; y < 26; ++y)
      for (int32_t x = 8; x < 16; ++x) {
        const bool inDot = x >= 10 && x < 10 + s && y >= 20 && y < 20 + s;
        EXPECT_EQ(Pixel(x, y), inDot ? colours::Red : kBefore) << x << "," << y;
      }
  }
}

// At scale 1 the 13-wide, 10-high room ends its frame at x 13 and y 10, and the outline one pixel
// inside, at x 12 and y 9.
TEST_F(MapView, SmallestRoomAtScaleOne) {
  Main.world.mapScale = 1;
  Main.play.DrawMapNow(false);
  // Black inside a grey frame from (0,0) to (14,11), edges exclusive; the
  // view's outline from (0,0) to (13,10) over it.
  EXPECT_EQ(Pixel(13, 5), colours::Grey);
  EXPECT_EQ(Pixel(5, 10), colours::Grey);
  EXPECT_EQ(Pixel(14, 5), kBefore);
  EXPECT_EQ(Pixel(5, 11), kBefore);
  EXPECT_EQ(Pixel(12, 5), colours::Lime);
  EXPECT_EQ(Pixel(5, 9), colours::Lime);
  EXPECT_EQ(Pixel(0, 0), colours::Lime);
  EXPECT_EQ(Pixel(5, 5), colours::Black);
  // The frame's corner lies outside the outline, so it stays grey.
  EXPECT_EQ(Pixel(13, 10), colours::Grey);
}

// 99 cells at scale 3 reach 297, so pixels 0 to 297 are covered and 298 is left as it was.
TEST_F(MapView, LargestRoomAtScaleThreeCovers298Pixels) {
  Room(std::vector<std::string>(99, std::string(99, '.')));
  Main.world.mapScale = 3;
  Main.play.DrawMapNow(true);
  EXPECT_EQ(Pixel(297, 150), colours::Grey);
  EXPECT_EQ(Pixel(150, 297), colours::Grey);
  EXPECT_EQ(Pixel(298, 150), kBefore);
  EXPECT_EQ(Pixel(150, 298), kBefore);
  EXPECT_EQ(Pixel(296, 296), colours::Black);
}

TEST_F(MapView, BlocksAreDottedByKind) {
  // Tiles 0–3 that are solid get their own colour; tile 4, tile -1 and a non-solid tile 2 are
  // drawn like empty cells.
  const struct {
    int32_t tile;
    uint8_t solid;
    TColor16 colour;
  } cases[] = {
      {0, 1, colours::Green}, {1, 1, colours::White}, {2, 1, colours::Maroon}, {3, 1, colours::Grey},
      {4, 1, colours::Black}, {-1, 1, colours::Black}, {2, 0, colours::Black},
  };
  Main.world.mapScale = 2;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "tile " << c.tile << " solid " << int(c.solid));
    At(4, 3) = TCell{c.tile, c.solid, 0, 0};
    Main.play.DrawMapNow(false);
    // Column 4, row 3 at ((4 - 1) * 2 + 1, (3 - 1) * 2 + 1).
    EXPECT_EQ(Pixel(7, 5), c.colour);
    EXPECT_EQ(Pixel(8, 6), c.colour);
    // (9, 5) is the dot of the empty column 5, which must stay black.
    EXPECT_EQ(Pixel(9, 5), colours::Black);
  }
}

TEST_F(MapView, ItemsSitOnTheGridAndWalkersGlide) {
  Main.world.mapScale = 2;
  // Items snap to their cell: gliding would put this one at (2 * 170) / 60 + 1 = 6, not 5.
  AddItem(Px(3) + 50, Px(2) + 50);  // dot of its cell: (5, 3)
  AddItem(Px(5), Px(2));
  // Index 2 is the second item added, so cell 5's dot at (9, 3) must be missing.
  Main.world.items[2].taken = 1;  // a taken item has no dot
  Main.world.Creatures(TCreatureKind::Cake).count = 1;
  Main.world.Creatures(TCreatureKind::Cake).slots[1].x = Px(8) + 30;  // (2 * 450) / 60 + 1 = 16
  Main.world.Creatures(TCreatureKind::Cake).slots[1].y = Px(2);
  Main.world.Creatures(TCreatureKind::Cup).count = 1;
  Main.world.Creatures(TCreatureKind::Cup).slots[1].x = Px(10);
  Main.world.Creatures(TCreatureKind::Cup).slots[1].y = Px(2);
  // (2 * 540) / 60 + 1 = 19, the cup's x checked below.
  Main.world.Creatures(TCreatureKind::Cup).slots[1].netted = 1;  // a netted creature still shows
  Main.world.hero.Init(Px(11) + 45, Px(2));  // (2 * 645) / 60 + 1 = 22
  At(11, 2) = TCell{0, 1, 0, 0};  // the hero's dot covers the block's
  Main.play.DrawMapNow(true);
  EXPECT_EQ(Pixel(5, 3), colours::Red);
  EXPECT_EQ(Pixel(6, 4), colours::Red);
  EXPECT_EQ(Pixel(9, 3), colours::Black);
  EXPECT_EQ(Pixel(16, 3), colours::Yellow);
  // Cell 8 snapped would give (8 - 1) * 2 + 1 = 15; the cake glides to 16, so 15 stays black.
  EXPECT_EQ(Pixel(15, 3), colours::Black);
  EXPECT_EQ(Pixel(19, 3), colours::Yellow);
  EXPECT_EQ(Pixel(22, 3), colours::Lime);
  // The block spans 21–22 and the hero 22–23, so only 21 keeps the block's colour.
  EXPECT_EQ(Pixel(21, 3), colours::Green);  // the block of 11,2 at (21, 3) shows beside it
}

TEST_F(MapView, NoHeroDotWhenNotAsked) {
  Main.world.mapScale = 3;
  // (3 * 240) / 60 + 1 = 13, the pixel checked in both draws.
  Main.world.hero.Init(Px(5), Px(5));
  Main.play.DrawMapNow(false);
  EXPECT_EQ(Pixel(13, 13), colours::Black);
  Main.play.DrawMapNow(true);
  EXPECT_EQ(Pixel(13, 13), colours::Lime);
}

TEST_F(MapView, OutlineFollowsTheCamera) {
  Room(std::vector<std::string>(40, std::string(40, '.')));
  Main.world.mapScale = 3;
  Main.world.cameraX = 130;  // (3 * 130) / 60 = 6
  Main.world.cameraY = 50;   // (3 * 50) / 60 = 2
  // The hero's dot, at (3 * 1740) / 60 + 1 = 88, lies away from every pixel checked here.
  Main.world.hero.Init(Px(30), Px(30));
  Main.play.DrawMapNow(false);
  EXPECT_EQ(Pixel(6, 20), colours::Lime);
  EXPECT_EQ(Pixel(6 + 38, 20), colours::Lime);  // right edge x = 6 + 39 - 1
  EXPECT_EQ(Pixel(6 + 39, 20), colours::Black);
  EXPECT_EQ(Pixel(20, 2), colours::Lime);
  EXPECT_EQ(Pixel(20, 2 + 29), colours::Lime);
  EXPECT_EQ(Pixel(20, 2 + 30), colours::Black);
  // Just left of the outline, inside the map, the background stays black.
  EXPECT_EQ(Pixel(5, 20), colours::Black);
}
