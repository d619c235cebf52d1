// SPDX-License-Identifier: GPL-3.0-or-later
// The title's own pictures: held while the title shows, let go when it is
// left, read again when it shows again; an item's glow frames made when the
// pointer first highlights it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <tuple>

#include "platform/catalogue_language.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "shell/main_form.h"
#include "shell/screens.h"
#include "shell/title_frame.h"
#include "support/test_support.h"

namespace {

class TitlePictures : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWorld();
    MakeGameFolder();
    StartGame();
    h.ClearRecord();
  }

  // The title frame a tick draws at a given moment of its animation.
  TSurface TitleFrame(uint32_t now, int32_t counter, int32_t hover) {
    h.now = now;
    Main.title.animCounter = counter;
    Main.title.hoverItem = hover;
    Main.title.Tick();
    return Main.display.Surface;
  }

  THeadlessPlatform& h = Headless();
};

// The title's pictures as the game speaking `language` reads them at start-up:
// "" for no catalogue, else the built catalogue of that code.
class TitlePicturesInALanguage : public TitlePictures {
 protected:
  void TearDown() override { UseNoCatalogue(); }
  void Speak(const std::string& language) {
    UseNoCatalogue();
    if (!language.empty())
      ASSERT_EQ(LoadCatalogue(std::string(PELNORAT_GAME_DIR) + "/locale/" + language + ".mo"), "");
  }
  void StartIn(const std::string& language) {
    ResetWorld();
    MakeGameFolder();
    Speak(language);
    StartGame();
    h.ClearRecord();
  }
};

TPictureList Built(const char* file) {
  TPictureList list;
  list.LoadFromFile(GamePath(file));
  return list;
}

bool SamePicture(const TPicture& a, const TPicture& b) {
  const TSurface& x = a.image;
  const TSurface& y = b.image;
  return a.transparent == b.transparent && x.Width() == y.Width() && x.Height() == y.Height() &&
         std::equal(x.Pixels(), x.Pixels() + size_t(x.Width()) * size_t(x.Height()), y.Pixels());
}

// Whether (x, y) lies in the box a menu item (plain or highlighted) is drawn in.
bool InAnItemBox(int32_t x, int32_t y) {
  for (int32_t item = 1; item <= kMenuItems; ++item)
    if (x >= kMenuLeft && x < kMenuRight + kHighlightShift && y >= MenuItemTop(item) && y < MenuItemTop(item) + 70)
      return true;
  return false;
}

bool Same(const TSurface& a, const TSurface& b) {
  return a.Width() == b.Width() && a.Height() == b.Height() &&
         std::equal(a.Pixels(), a.Pixels() + size_t(a.Width()) * size_t(a.Height()), b.Pixels());
}

}  // namespace

TEST_F(TitlePictures, AnItemGlowsFromItsFirstHighlight) {
  ASSERT_EQ(Main.MenuPictures.Count(), 67);
  for (int32_t frame = 7; frame < 17; ++frame) EXPECT_GT(Main.MenuPictures.Width(frame), 0) << "logo frame " << frame;
  for (int32_t frame = 17; frame < 67; ++frame) EXPECT_EQ(Main.MenuPictures.Width(frame), 0) << frame;
  Main.ScreenMouseMove(400, 350);  // item 3
  Ticks(1);
  for (int32_t frame = 17; frame < 67; ++frame)
    EXPECT_EQ(Main.MenuPictures.Width(frame) > 0, frame >= 37 && frame < 47) << frame;
}

// Of the four backdrops only those the title screen showing draws are held:
// the menu's at start, the game-over picture and its overlay after a game
// over, the menu's again when the title goes back to its menu; each drawn
// as the whole list would draw it.
TEST_F(TitlePictures, OnlyTheBackdropsTheTitleDrawsAreHeld) {
  TPictureList whole;
  whole.LoadFromFile(GamePath("Image\\desk.dxg"));
  ASSERT_EQ(whole.Count(), 4);
  auto held = [&] {
    std::string which;
    for (int32_t i = 0; i < Main.Backdrops.Count(); ++i) which += Main.Backdrops.Width(i) > 0 ? '1' : '0';
    return which;
  };
  EXPECT_EQ(held(), "1000");
  const struct {
    uint8_t screen;
    int32_t counter;
    const char* held;
  } cases[] = {{1, 10, "0101"}, {2, 10, "0010"}, {0, 10, "1000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.screen));
    Main.title.shows = TTitleShows::Kind(c.screen);
    const TSurface frame = TitleFrame(50000, c.counter, 0);
    EXPECT_EQ(held(), c.held);
    if (c.screen != 0) EXPECT_TRUE(Same(frame, whole[c.screen].image));
  }
  EXPECT_TRUE(h.dialogsAsked.empty());
}

// Every other screen shows without the title's pictures, and the title
// shown again draws what it drew before, glowing items too.
TEST_F(TitlePictures, LetGoWhenTheTitleIsLeftAndReadAgainTheSame) {
  for (const TScreen away : {TScreen::Options, TScreen::Info, TScreen::Editor, TScreen::Play}) {
    SCOPED_TRACE(int(away));
    SwitchScreen(TScreen::Title);
    const TSurface plain = TitleFrame(50000, 30, 0);
    const TSurface glowing = TitleFrame(50400, 31, 2);
    SwitchScreen(away);
    EXPECT_EQ(Main.Backdrops.Count(), 0);
    EXPECT_EQ(Main.MenuPictures.Count(), 0);
    EXPECT_GT(Main.Figures.Count(), 0);
    SwitchScreen(TScreen::Title);
    EXPECT_EQ(Main.Backdrops.Count(), 4);
    EXPECT_EQ(Main.MenuPictures.Count(), 67);
    EXPECT_TRUE(Same(TitleFrame(50000, 30, 0), plain));
    EXPECT_TRUE(Same(TitleFrame(50400, 31, 2), glowing));
  }
  EXPECT_TRUE(h.dialogsAsked.empty());
}

// Lists put together by other means than the title's own reading are
// never let go (a test's flat pictures, say).
TEST_F(TitlePictures, ListsPutTogetherOtherwiseStay) {
  Main.Backdrops.Clear();
  Main.Backdrops.Add(TPicture{TSurface(800, 600, 7), 0});
  SwitchScreen(TScreen::Options);
  EXPECT_EQ(Main.Backdrops.Count(), 1);
  EXPECT_EQ(Main.MenuPictures.Count(), 0);
  SwitchScreen(TScreen::Title);
  EXPECT_EQ(Main.Backdrops.Count(), 1);
  EXPECT_EQ(Main.Backdrops[0].image.Pixel(5, 5), 7);
  EXPECT_EQ(Main.MenuPictures.Count(), 67);
}

// A file gone while the game ran is reported once when the title shows
// again; the title runs on without it.
TEST_F(TitlePictures, AFileGoneSinceStartUpIsReportedAndTheTitleGoesOn) {
  SwitchScreen(TScreen::Options);
  std::filesystem::remove(GamePath("Image/desk.dxg"));
  SwitchScreen(TScreen::Title);
  ASSERT_EQ(h.dialogsAsked.size(), 1u);
  EXPECT_NE(h.dialogsAsked[0].text.find("desk.dxg"), std::string::npos) << h.dialogsAsked[0].text;
  EXPECT_TRUE(Main.titleTimer.Enabled());
  EXPECT_FALSE(Application.Terminated());
  EXPECT_EQ(Main.Backdrops.Count(), 0);
  EXPECT_EQ(Main.MenuPictures.Count(), 67);
  Ticks(2);
  SwitchScreen(TScreen::Options);
  SwitchScreen(TScreen::Title);
  EXPECT_EQ(h.dialogsAsked.size(), 1u);
}

// A screen chosen that never starts leaves the title running: its next tick
// reads the pictures again and draws what it drew before.
TEST_F(TitlePictures, AChoiceThatNeverStartsLeavesTheTitleWhole) {
  const TSurface before = TitleFrame(50000, 30, 1);
  ChooseScreen(TScreen::Editor);
  EXPECT_EQ(Main.Backdrops.Count(), 0);
  ASSERT_TRUE(Main.titleTimer.Enabled());
  EXPECT_TRUE(Same(TitleFrame(50000, 30, 1), before));
  EXPECT_EQ(Main.Backdrops.Count(), 4);
  EXPECT_TRUE(h.dialogsAsked.empty());
}

// The game speaking English draws its five menu items in their English
// lettering, plain and glowing, read again the same when the title shows
// again; the logo, the emblem and every pixel outside the items' boxes are
// drawn as in Lithuanian.
TEST_F(TitlePicturesInALanguage, InEnglishTheItemsAreTheEnglishLettering) {
  const TSurface plainLt = TitleFrame(50000, 30, 0);
  const TSurface glowingLt = TitleFrame(50400, 31, 2);
  const TPictureList lithuanian = Main.MenuPictures;

  StartIn("en");
  ASSERT_TRUE(h.dialogsAsked.empty());
  const TPictureList own = Built("Image\\pradziai.dxg");
  const TPictureList english = Built("Image\\pradziai-en.dxg");
  ASSERT_EQ(english.Count(), 5);
  ASSERT_EQ(Main.MenuPictures.Count(), 67);
  EXPECT_TRUE(SamePicture(Main.MenuPictures[0], own[0])) << "the logo";
  EXPECT_TRUE(SamePicture(Main.MenuPictures[6], own[6])) << "the emblem";
  for (int32_t item = 1; item <= 5; ++item) {
    EXPECT_TRUE(SamePicture(Main.MenuPictures[item], english[item - 1])) << item;
    EXPECT_FALSE(SamePicture(Main.MenuPictures[item], own[item])) << item;
  }
  for (int32_t frame = 7; frame < 17; ++frame)
    EXPECT_TRUE(SamePicture(Main.MenuPictures[frame], lithuanian[frame])) << "logo glow " << frame;

  const TSurface plain = TitleFrame(50000, 30, 0);
  const TSurface glowing = TitleFrame(50400, 31, 2);
  // Item 2 glows from its English lettering.
  for (int32_t frame = 27; frame < 37; ++frame) {
    ASSERT_GT(Main.MenuPictures.Width(frame), 0) << frame;
    EXPECT_FALSE(SamePicture(Main.MenuPictures[frame], lithuanian[frame])) << "item glow " << frame;
  }
  for (const auto& [en, lt, highlighted] :
       {std::tuple{&plain, &plainLt, 0}, std::tuple{&glowing, &glowingLt, 2}}) {
    SCOPED_TRACE(highlighted);
    int32_t outsideDiffers = 0, insideDiffers = 0;
    for (int32_t y = 0; y < 600; ++y)
      for (int32_t x = 0; x < 800; ++x) {
        const bool differs = en->Pixel(x, y) != lt->Pixel(x, y);
        (InAnItemBox(x, y) ? insideDiffers : outsideDiffers) += differs;
      }
    EXPECT_EQ(outsideDiffers, 0);
    EXPECT_GT(insideDiffers, 0);
    // Every plain item shows its English letters where they are drawn.
    for (int32_t item = 1; item <= 5; ++item) {
      if (item == highlighted) continue;
      const TPicture& word = english[item - 1];
      int32_t letters = 0, wrong = 0;
      for (int32_t y = 0; y < word.image.Height(); ++y)
        for (int32_t x = 0; x < word.image.Width(); ++x) {
          if (word.image.Pixel(x, y) == word.transparent) continue;
          ++letters;
          wrong += en->Pixel(kMenuLeft + x, MenuItemTop(item) + y) != word.image.Pixel(x, y);
        }
      EXPECT_GT(letters, 0) << item;
      EXPECT_EQ(wrong, 0) << item;
    }
  }

  SwitchScreen(TScreen::Options);
  EXPECT_EQ(Main.MenuPictures.Count(), 0);
  SwitchScreen(TScreen::Title);
  EXPECT_TRUE(Same(TitleFrame(50000, 30, 0), plain));
  EXPECT_TRUE(Same(TitleFrame(50400, 31, 2), glowing));
  EXPECT_TRUE(h.dialogsAsked.empty());
}

// With no language chosen, and with the Lithuanian catalogue in use, the
// title draws its own Lithuanian items, pixel for pixel the same.
TEST_F(TitlePicturesInALanguage, InLithuanianTheItemsAreTodays) {
  const TSurface plain = TitleFrame(50000, 30, 0);
  const TSurface glowing = TitleFrame(50400, 31, 4);
  const TPictureList own = Built("Image\\pradziai.dxg");
  for (int32_t item = 1; item <= 5; ++item) EXPECT_TRUE(SamePicture(Main.MenuPictures[item], own[item])) << item;
  StartIn("lt");
  ASSERT_EQ(CatalogueLanguage(), "lt");
  EXPECT_TRUE(Same(TitleFrame(50000, 30, 0), plain));
  EXPECT_TRUE(Same(TitleFrame(50400, 31, 4), glowing));
  EXPECT_TRUE(h.dialogsAsked.empty());
}

// The glow frames are held cut to their glowing pixels: each, placed where it
// was cut from and waved as its rows were there, draws every pixel the whole
// frame draws, at every step and every phase of the wave (highlighted items
// likewise, unwaved).
TEST_F(TitlePictures, AGlowFrameCutToItsPixelsDrawsAsTheWholeFrame) {
  TPictureList& menu = Main.MenuPictures;
  Main.ScreenMouseMove(400, 350);  // item 3 glows too
  Ticks(1);
  for (int32_t source : {int32_t(MenuPictures::Logo), 3}) {
    TBitmap24 copy = menu.Bitmap24(source);
    for (int32_t j = 1; j <= 10; ++j) {
      SCOPED_TRACE(testing::Message() << "picture " << source << " after " << j << " glows");
      copy.Glow(j / 5 + 2);
      TPictureList whole;
      whole.Add(PictureOf(copy));
      const TPicture& cut = menu[7 + 10 * source + j - 1];
      EXPECT_LT(size_t(cut.image.Width()) * size_t(cut.image.Height()), size_t(copy.width) * size_t(copy.height));
      for (int32_t phase : {0, 5, 77, 130, 201}) {
        TSurface a(800, 600, colours::Grey), b(800, 600, colours::Grey);
        const TRect all{0, 0, 800, 600};
        DrawWavyIn(a, whole, 0, 151, 5, copy.width, copy.height, 20, 73, phase, TWaveMix::Copy, 255, all);
        DrawWavyIn(b, menu, 7 + 10 * source + j - 1, 151 + cut.left, 5 + cut.top, cut.image.Width(),
                   cut.image.Height(), 20, 73, phase, TWaveMix::Copy, 255, all, cut.top);
        EXPECT_TRUE(Same(a, b)) << "phase " << phase;
      }
    }
  }
}
