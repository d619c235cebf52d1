// SPDX-License-Identifier: GPL-3.0-or-later
// The game tick: where the camera goes, what is drawn where on the back
// surface, the pile of items left, the pause, nets earned and the numbers.
#include <string>

#include "weapons/nets.h"
#include "world/world_fixture.h"

namespace {

// Runs the whole play tick through Main.play over a 40 x 40 room of '.' cells. The item count and
// the collected count start at zero, so no pile is drawn and no pickup is counted unless a test
// adds items.
class GameTick : public WorldTest {
 protected:
  // The base set-up runs first; the room and counters laid here then hold for every test.
  void SetUp() override {
    WorldTest::SetUp();
    Room(std::vector<std::string>(40, std::string(40, '.')));
    Main.world.itemCount = 0;
    Main.world.collected = 0;
  }

  // The hero in the middle of a standing tick: it neither decides nor moves,
  // so the camera follows exactly this place.
  static void HeroAt(int32_t x, int32_t y) {
    Main.world.hero.Init(x, y);
    Main.world.hero.step = 0;
  }

  // One call runs a full tick: camera, drawing of the back surface, texts and counters, as the
  // tests below read them back.
  static void Tick() { Main.play.Tick(); }
};

}  // namespace

// The camera stays at 0 until the hero passes 360 across or 240 down, then follows one for one:
// hero 361,245 gives camera 1,5, and hero 1500,1000 gives 1140,760. It stops at the room size in
// pixels less the view, 780 x 600. For 40 x 40 cells that is 2400 - 780 = 1620 and 2400 - 600 =
// 1800. A 13 x 10 room is exactly one view, so its camera never leaves 0,0.
TEST_F(GameTick, CameraKeepsTheHeroInViewAndTheViewInTheRoom) {
  const struct {
    int32_t width, height, x, y, cameraX, cameraY;
  } cases[] = {
      {40, 40, 300, 200, 0, 0},         {40, 40, 360, 240, 0, 0},
      {40, 40, 361, 245, 1, 5},         {40, 40, 1500, 1000, 1140, 760},
      {40, 40, 1979, 2039, 1619, 1799}, {40, 40, 1980, 2040, 1620, 1800},
      {40, 40, 2340, 2340, 1620, 1800}, {13, 10, 360, 240, 0, 0},
      {13, 10, 720, 540, 0, 0},         {99, 99, 5880, 5880, 5160, 5340},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " hero " << c.x << "," << c.y);
    // A room of 99 still fits the uint8_t size fields.
    Main.world.roomWidth = uint8_t(c.width);
    Main.world.roomHeight = uint8_t(c.height);
    HeroAt(c.x, c.y);
    Tick();
    EXPECT_EQ(Main.world.cameraX, c.cameraX);
    EXPECT_EQ(Main.world.cameraY, c.cameraY);
  }
}

// With camera 5,5, column 14 starts at 13 * 60 - 5 = 775 on screen and row 11 at 10 * 60 - 5 =
// 595. Cell 2,3 lands at 60 - 5 = 55 and 120 - 5 = 115.
TEST_F(GameTick, PartlyShownColumnAndRowFollowTheCameraButNotTheirCorner) {
  for (int32_t r = 1; r <= 40; ++r) At(14, r) = TCell{1, 1, 0, 0};
  for (int32_t c = 1; c <= 40; ++c) At(c, 11) = TCell{2, 1, 0, 0};
  At(14, 11) = TCell{3, 1, 0, 0};
  At(2, 3) = TCell{0, 1, 0, 0};
  At(3, 3) = TCell{0, 0, 0, 0};  // a block erased in the editor is not drawn
  HeroAt(365, 245);              // camera 5, 5
  Tick();
  EXPECT_EQ(Pixel(775, 10), Colour(kBlocksBase, 1));  // the 14th column at x = 775
  EXPECT_EQ(Pixel(774, 10), colours::Black);
  EXPECT_EQ(Pixel(10, 595), Colour(kBlocksBase, 2));  // the 11th row at y = 595
  EXPECT_EQ(Pixel(10, 594), colours::Black);
  EXPECT_EQ(Pixel(777, 597), colours::Black);        // their corner cell is left out
  EXPECT_EQ(Pixel(55, 115), Colour(kBlocksBase, 0));  // cell 2,3 at (55, 115)
  EXPECT_EQ(Pixel(54, 115), colours::Black);
  EXPECT_EQ(Pixel(115, 115), colours::Black);
  // The hero at 365,245 is drawn from 360,240, so 390,270 is the middle of its standing picture,
  // figure 10.
  EXPECT_EQ(Pixel(390, 270), Colour(kFiguresBase, 10));  // the standing hero
}

// The tile's single marked pixel at 5,5 falls on screen 0,0 under camera 5,5. The next tile's
// marked pixel falls at 200,150. That shows the tiles are laid across in steps of 200 and down in
// steps of 150.
TEST_F(GameTick, BackgroundScrollsWithTheRoomWhenShown) {
  TPicture tile{TSurface(200, 150, 0x0777), 0};
  tile.image.SetPixel(5, 5, 0x0999);
  Main.Backgrounds.Add(tile);
  Main.world.backgroundIndex = 0;
  Main.world.backgroundTilesX = 780 / 200;
  Main.world.backgroundTilesY = 600 / 150;
  HeroAt(365, 245);
  // Shown first, then hidden, so the second tick must leave black where the first drew the
  // background.
  for (uint8_t shown : {1, 0}) {
    SCOPED_TRACE(int(shown));
    Main.world.settings.showBackground = shown;
    Tick();
    EXPECT_EQ(Pixel(0, 0), shown ? 0x0999 : colours::Black);
    EXPECT_EQ(Pixel(200, 150), shown ? 0x0999 : colours::Black);
    EXPECT_EQ(Pixel(1, 1), shown ? 0x0777 : colours::Black);
    EXPECT_EQ(Pixel(770, 590), shown ? 0x0777 : colours::Black);
  }
}

TEST_F(GameTick, ItemsLyingInViewAreDrawnAndTakenOnesAreNot) {
  HeroAt(0, 0);
  AddItem(600, 300, 2);
  AddItem(600, 400, 3);
  // An item lying on the last screen row, y 599, is still drawn.
  AddItem(700, 599, 4);
  Main.world.items[2].taken = 1;
  Tick();
  EXPECT_EQ(Pixel(605, 305), Colour(kItemPicturesBase, 2));
  EXPECT_EQ(Pixel(605, 405), colours::Black);
  EXPECT_EQ(Pixel(705, 599), Colour(kItemPicturesBase, 4));
}

// Each creature is set on a floor of walls one row below, so it stands while the tick runs. It is
// drawn from figure picture frame + offset: 12 for cakes, 27 for fake heroes, 16 for cups. A
// netted cup shows weapon picture 11 at its middle.
TEST_F(GameTick, CreaturesAreDrawnWithTheirKindsPicturesAndTheirNets) {
  HeroAt(0, 0);
  const struct {
    TCreatureList* list;
    int32_t row, offset;
    bool netted;
  } cases[] = {{&Main.world.Creatures(TCreatureKind::Cake), 3, 12, false}, {&Main.world.Creatures(TCreatureKind::FakeHero), 5, 27, false}, {&Main.world.Creatures(TCreatureKind::Cup), 7, 16, true}};
  for (const auto& c : cases) {
    for (int32_t column = 1; column <= 13; ++column) At(column, c.row + 1) = TCell{0, 1, 0, 0};
    c.list->count = 1;
    c.list->Add(Px(10), Px(c.row), 1);
    c.list->slots[1].frame = 2;
    c.list->slots[1].netted = c.netted ? 1 : 0;
  }
  Tick();
  for (const auto& c : cases) {
    // The middle of the picture: a creature moves at most a few pixels a tick.
    const TCreature& creature = c.list->slots[1];
    const TColor16 expected = c.netted ? Colour(kWeaponPicturesBase, 11) : Colour(kFiguresBase, creature.frame + c.offset);
    EXPECT_EQ(Pixel(creature.x + 30, creature.y + 30), expected) << "row " << c.row;
  }
}

// Block picture 6 frames the selection. Its top edge is at y 558 for weapon 0 and rises 40 pixels
// for each next selection, and the pixel just above is not frame.
TEST_F(GameTick, SideColumnFramesTheSelectedWeapon) {
  HeroAt(0, 0);
  for (int32_t selection = 0; selection < 5; ++selection) {
    SCOPED_TRACE(selection);
    Main.world.weapon = selection;
    Tick();
    EXPECT_EQ(Pixel(781, 558 - 40 * selection), Colour(kBlocksBase, 6));
    EXPECT_NE(Pixel(781, 557 - 40 * selection), Colour(kBlocksBase, 6));
  }
}

// The 31 items lie out of view at 2000,2000, so only the pile in the side column shows them. Each
// group is drawn with the picture one past its item's kind: kind 1 gives picture 2.
TEST_F(GameTick, ItemsLeftArePiledInGroupsOfFifteen) {
  HeroAt(0, 0);
  for (int i = 1; i <= 31; ++i) AddItem(2000, 2000, 0);
  Main.world.items[15].kind = 1;  // the first group shows the kind of item 15,
  Main.world.items[30].kind = 3;  // the second that of item 30,
  Main.world.items[31].kind = 5;  // the third, of one picture, that of item 31
  Tick();
  const TColor16 first = Colour(kItemPicturesBase, 2), second = Colour(kItemPicturesBase, 4),
                 third = Colour(kItemPicturesBase, 6);
  const struct {
    int32_t y;
    TColor16 colour;
  } pixels[] = {{1, first}, {4, second}, {5, second}, {6, third}, {25, third},
                {26, second}, {299, second}, {302, second}};
  for (const auto& p : pixels) EXPECT_EQ(Pixel(790, p.y), p.colour) << "y " << p.y;
  EXPECT_NE(Pixel(790, 303), second);
  EXPECT_NE(Pixel(790, 303), first);

  Main.world.collected = 31;  // none left: no pile
  Tick();
  EXPECT_NE(Pixel(790, 1), first);
}

// With Right held, the paused tick still leaves the hero at 300 and draws no room or side column.
// It writes only the one text and presents the frame once.
TEST_F(GameTick, APausedTickShowsOnlyThePause) {
  HeroAt(300, 300);
  Hold({vk::Right});
  Main.world.paused = 1;
  h.ClearRecord();
  Tick();
  ASSERT_EQ(h.texts.size(), 1u);
  EXPECT_EQ(h.texts[0].text, "Pauzė");
  EXPECT_EQ(h.texts[0].x, 285);
  EXPECT_EQ(h.texts[0].y, 270);
  EXPECT_EQ(h.texts[0].size, 60);
  EXPECT_EQ(h.texts[0].colour, Rgb(255, 0, 0));
  EXPECT_EQ(Main.world.hero.x, 300);
  EXPECT_EQ(Pixel(790, 10), colours::Black);
  EXPECT_EQ(Pixel(330, 330), colours::Black);
  EXPECT_EQ(h.presents, 1);
}

// Three kills give one net and reset kills to 0. Four kills also end at 0, so the kill past three
// is not kept.
TEST_F(GameTick, EveryThreeKillsEarnANet) {
  HeroAt(0, 0);
  const struct {
    uint16_t kills;
    uint8_t netsAfter;
    uint16_t killsAfter;
  } cases[] = {{2, 0, 2}, {3, 1, 0}, {4, 1, 0}};
  for (const auto& c : cases) {
    Main.world.netsEarned = 0;
    Main.world.kills = c.kills;
    Tick();
    EXPECT_EQ(Main.world.netsEarned, c.netsAfter) << c.kills;
    EXPECT_EQ(Main.world.kills, c.killsAfter) << c.kills;
  }
}

// The texts come in this order: lives in yellow, kills in red, then the nets at hand in small red.
// The nets at hand are 3 earned less the 1 already out, which gives "2". The net out lies at
// 9000,9000, far outside the 2400-pixel room, so it is not drawn.
TEST_F(GameTick, NumbersOfTheSideColumn) {
  HeroAt(0, 0);
  Main.world.lives = 7;
  Main.world.kills = 2;
  Main.world.netsEarned = 3;
  Main.world.nets.count = 1;
  Main.world.nets.x[1] = Main.world.nets.y[1] = 9000;
  h.ClearRecord();
  Tick();
  ASSERT_EQ(h.texts.size(), 3u);
  const struct {
    std::string text;
    int32_t x, y, size;
    TColor16 colour;
  } expected[] = {{"7", 720, 560, 20, Rgb(255, 255, 0)},
                  {"2", 720, 40, 20, Rgb(255, 0, 0)},
                  {"2", 785, 417, 10, Rgb(255, 0, 0)}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(h.texts[i].text, expected[i].text) << i;
    EXPECT_EQ(h.texts[i].x, expected[i].x) << i;
    EXPECT_EQ(h.texts[i].y, expected[i].y) << i;
    EXPECT_EQ(h.texts[i].size, expected[i].size) << i;
    EXPECT_EQ(h.texts[i].colour, expected[i].colour) << i;
  }
  EXPECT_EQ(h.presents, 1);
}
