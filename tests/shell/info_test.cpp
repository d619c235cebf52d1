// SPDX-License-Identifier: GPL-3.0-or-later
// The info screen: its six pages, the footer, and the tick counter that only
// the animated pages move on.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/files.h"
#include "shell/main_form.h"
#include "support/test_support.h"

namespace {

// Every page ends with this text. The tests find it as the last record, at (175, 540) in red, and
// the page table below appends it to each expected list.
const char* const kFooter = "Spausk <`> arba <Enter> tęsti; <ESC> išeiti";

// Writes one record per line, in drawing order, so that comparing two strings checks position,
// size, colour and text together, and a mismatch prints both lists readably.
std::string Describe(const std::vector<TTextRecord>& texts) {
  std::ostringstream out;
  for (const TTextRecord& t : texts)
    out << "(" << t.x << "," << t.y << ") " << t.size << " #" << t.colour << " \"" << t.text << "\"\n";
  return out.str();
}

// Each test starts from a fresh world and game folder, then clicks the title menu at (400, 420) to
// open the info screen. The timer assertion fails at once if that click misses, and the record is
// cleared so the title's drawing is not counted.
class Info : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWorld();
    MakeGameFolder();
    StartGame();
    Main.ScreenMouseMove(400, 420);
    Main.ScreenMouseDown(400, 420);
    ASSERT_TRUE(Main.infoTimer.Enabled());
    h.ClearRecord();
  }

  // One tick of the page; the texts it wrote. A frame drawn as a list after
  // a flip of another kind is drawn whole, every text of it written.
  std::vector<TTextRecord> Page(int32_t page) {
    // The page is set directly, without the keys that move between pages. The flip comes before
    // the clear, so only the tick's own present is counted, and the first test expects exactly
    // one.
    Main.info.page = page;
    Main.display.Flip();
    h.ClearRecord();
    Ticks(1);
    return h.texts;
  }

  THeadlessPlatform& h = Headless();
};

}  // namespace

TEST_F(Info, OnlyTheAnimatedPagesMoveTheTickCounterAndTheFooterIsLargerOnTheFirst) {
  const struct {
    int32_t page, step, footerSize;
  } cases[] = {{0, 0, 20}, {1, 0, 15}, {2, 1, 15}, {3, 1, 15}, {4, 1, 15}, {5, 1, 15}, {0, 0, 20}};
  Main.title.animCounter = 40;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    const int32_t before = Main.title.animCounter;
    const std::vector<TTextRecord> texts = Page(c.page);
    EXPECT_EQ(Main.title.animCounter, before + c.step);
    ASSERT_FALSE(texts.empty());
    // The footer is drawn after the page's own texts, so it is always the last record.
    const TTextRecord& footer = texts.back();
    EXPECT_EQ(footer.text, kFooter);
    EXPECT_EQ(footer.x, 175);
    EXPECT_EQ(footer.y, 540);
    EXPECT_EQ(footer.colour, colours::Red);
    EXPECT_EQ(footer.size, c.footerSize);
    EXPECT_EQ(h.presents, 1);
  }
  EXPECT_EQ(Main.title.animCounter, 44);
}

TEST_F(Info, TheCreditsNameTheProjectInLargeLimeLetters) {
  const std::vector<TTextRecord> texts = Page(0);
  ASSERT_EQ(texts.size(), 5u) << Describe(texts);
  // These are the places of the four credit lines. The fifth record is the footer, which is why
  // five texts are expected.
  const int32_t places[4][2] = {{283, 240}, {290, 270}, {304, 340}, {260, 370}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(texts[i].x, places[i][0]);
    EXPECT_EQ(texts[i].y, places[i][1]);
    EXPECT_EQ(texts[i].size, 20);
    EXPECT_EQ(texts[i].colour, colours::Lime);
    EXPECT_FALSE(texts[i].text.empty());
  }
  // Only the first and third lines carry the team name; the second and fourth are checked only for
  // being non-empty.
  EXPECT_NE(texts[0].text.find("Pelnorat"), std::string::npos);
  EXPECT_NE(texts[2].text.find("Pelnorat"), std::string::npos);
}

// The makers are named as the team they are, not as persons.
TEST_F(Info, TheCreditsNameTheTeamForTheProgramAndThePictures) {
  const std::vector<TTextRecord> texts = Page(0);
  ASSERT_EQ(texts.size(), 5u) << Describe(texts);
  EXPECT_EQ(texts[0].text, "Programavo: Pelnorat komanda");
  EXPECT_EQ(texts[2].text, "Piešė: Pelnorat komanda");
}

// Every text of the pages, with its leading blanks and Lithuanian letters.
TEST_F(Info, ThePagesWriteTheirTextsWhereTheyBelong) {
  const auto K = colours::Grey;
  const struct {
    int32_t page;
    std::vector<TTextRecord> texts;
  } cases[] = {
      {1,
       {{100, 70, 20, colours::Green, "Mygtukai:"},
        {100, 160, 15, K, "Valdymo mygtukai - kairėn, dešinėn, aukštyn, žemyn"},
        {100, 220, 15, K, " <`> arba <Enter>  - keisti ginklus"},
        {100, 280, 15, K, " <Space>(tarpas)  - numesti pasirinktą ginklą"},
        {100, 340, 15, K, " <M>   arba   <m>  - map`as (kitaip sakant žemėlapis)"},
        {100, 400, 15, K, "  <P>   arba   <p>   - pauzė"},
        {100, 460, 15, K, "  <F>   arba    <f>   - fonas"}}},
      {2,
       {{100, 80, 15, colours::Yellow, "DROMAS, t.y. Jūs."},
        {100, 200, 15, colours::Yellow, "Tortas. Blogietis. Kvailas kaip batų aulas..."},
        {100, 320, 15, colours::Yellow, "DROMAS apsimetelis, t.y. NE Jūs."},
        {100, 440, 15, colours::Yellow, "Puodukas. Ne visiškas idiotas, bet ir ne proto bokštas."}}},
      {3,
       {{100, 60, 15, colours::Olive, "Bomba. Sprogimo galia - maža."},
        {100, 160, 15, colours::Olive, "Dinamitas. Sprogimo galia - didelė."},
        {100, 260, 15, colours::Olive, "Super ginklas. Šauna į abi puses lazerį."},
        {100, 360, 15, colours::Olive, "Korka. Naudojama vietoj kulkos."},
        {100, 460, 15, colours::Olive, "Tinklas. Sugauna ir laiko priešą."}}},
      {4,
       {{100, 80, 15, colours::Silver, "Siena. Iš žalio metalo (arba tik žaliai nudažyta)."},
        {100, 200, 15, colours::Silver, "Siena. Su varvekliais. Nukarusiais."},
        {100, 320, 15, colours::Silver, "Siena. Iš plytų. Rudų."},
        {100, 440, 15, colours::Silver, "Kopėčios. Skirtos lipimui."}}},
      {5, {{100, 260, 15, colours::White, "Bokalas. Alaus bokalas."}}},
  };
  // Each case is taken by copy, so pushing the footer onto its list leaves the table unchanged.
  for (auto c : cases) {
    SCOPED_TRACE(c.page);
    c.texts.push_back({175, 540, 15, colours::Red, kFooter});
    EXPECT_EQ(Describe(Page(c.page)), Describe(c.texts));
  }
}

// The bomb's two pictures alternate every tick, the net's every 50 ticks;
// the ladder stands still.
TEST_F(Info, WeaponPicturesFollowTheTickCounter) {
  // Each picture is filled with its own colour, so a single pixel shows which surface was drawn
  // there.
  constexpr TColor16 kWeaponPicturesBase = 4000, kBlocksColour = 5000;
  Main.WeaponPictures.Clear();
  // The bomb's two frames are pictures 0 and 1, and the net's are 10 and 11; twelve entries reach
  // index 11.
  for (int32_t i = 0; i < 12; ++i) Main.WeaponPictures.Add({TSurface(60, 60, TColor16(kWeaponPicturesBase + i)), 0});
  Main.Blocks.Clear();
  for (int32_t i = 0; i < 11; ++i) Main.Blocks.Add({TSurface(60, 60, TColor16(kBlocksColour + i)), 0});
  const struct {
    int32_t t, bomb, net;
  } cases[] = {{0, 0, 10}, {1, 1, 10}, {49, 1, 10}, {50, 0, 11}, {99, 1, 11}, {100, 0, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t);
    Main.title.animCounter = c.t;
    Page(3);
    // These two points lie inside the bomb's and the net's pictures on page 3.
    EXPECT_EQ(Main.display.Surface.Pixel(60, 70), kWeaponPicturesBase + c.bomb);
    EXPECT_EQ(Main.display.Surface.Pixel(60, 470), kWeaponPicturesBase + c.net);
  }
  Page(4);
  // The ladder is block 3, drawn 60 wide at x 30 to 89 and y 420 to 479. The two corners match it,
  // and x 90 just past the right edge is still black.
  EXPECT_EQ(Main.display.Surface.Pixel(30, 420), kBlocksColour + 3);
  EXPECT_EQ(Main.display.Surface.Pixel(89, 479), kBlocksColour + 3);
  EXPECT_EQ(Main.display.Surface.Pixel(90, 479), colours::Black);
}
