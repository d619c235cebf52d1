// SPDX-License-Identifier: GPL-3.0-or-later
// The options screen: its click areas, the presets and the custom values,
// the switches, and what the tick writes and draws.
#include <gtest/gtest.h>

#include <sstream>

#include "shell/main_form.h"
#include "support/test_support.h"

namespace {

// A snapshot of the seven settings the options screen changes, compared field by field through the
// defaulted ==. The first four belong to the presets, the last three are the switches.
struct TOptionValues {
  uint8_t difficulty, lives, respawn, cork, music, background, rooms;
  bool operator==(const TOptionValues&) const = default;
};

// Lets gtest print snapshots in failures. Each uint8_t is cast to int so it prints as a number
// rather than a character, and '|' sets the switches apart.
std::ostream& operator<<(std::ostream& out, const TOptionValues& s) {
  return out << "{" << int(s.difficulty) << " " << int(s.lives) << " " << int(s.respawn) << " "
             << int(s.cork) << " | " << int(s.music) << int(s.background) << int(s.rooms) << "}";
}

TOptionValues Now() {
  const TSettings& s = Main.world.settings;
  return {s.difficulty, s.startLives, s.respawnPerKill, s.corkAllowed, s.musicOn, s.showBackground, s.randomRooms};
}

// Writes every field back so that each case starts from the same values, whatever the previous
// click changed.
void Set(const TOptionValues& s) {
  Main.world.settings.difficulty = s.difficulty;
  Main.world.settings.startLives = s.lives;
  Main.world.settings.respawnPerKill = s.respawn;
  Main.world.settings.corkAllowed = s.cork;
  Main.world.settings.musicOn = s.music;
  Main.world.settings.showBackground = s.background;
  Main.world.settings.randomRooms = s.rooms;
}

// One line per text record, so two lists compared as strings show a readable difference.
std::string Describe(const std::vector<TTextRecord>& texts) {
  std::ostringstream out;
  for (const TTextRecord& t : texts)
    out << "(" << t.x << "," << t.y << ") " << t.size << " #" << t.colour << " \"" << t.text << "\"\n";
  return out.str();
}

// Picture i of each list is filled with base colour + i, so a read pixel minus the base tells
// which picture was drawn.
constexpr TColor16 kFiguresColour = 3000, kWeaponPicturesColour = 4000;

TPictureList FlatList(int32_t count, int32_t w, int32_t h, TColor16 first) {
  TPictureList list;
  for (int32_t i = 0; i < count; ++i) list.Add({TSurface(w, h, TColor16(first + i)), 0});
  return list;
}

class Options : public ::testing::Test {
 protected:
  // Starting the game shows the title. A click at (400,350) there opens the options screen, which
  // the enabled options timer confirms. ClearRecord then drops the title's records, so each test
  // sees only its own.
  void SetUp() override {
    ResetWorld();
    MakeGameFolder();
    StartGame();
    Main.ScreenMouseMove(400, 350);
    Main.ScreenMouseDown(400, 350);
    ASSERT_TRUE(Main.optionsTimer.Enabled());
    h.ClearRecord();
  }
  THeadlessPlatform& h = Headless();
};

}  // namespace

TEST_F(Options, SwitchesAnswerWithinTheirRowsOnly) {
  enum Which { None, Music, Background, Rooms };
  const struct {
    int32_t x, y;
    Which which;
  } cases[] = {
      {381, 435, Music},      {382, 435, None},       {130, 420, Music}, {129, 420, None},
      {250, 450, Music},      {250, 419, None},       {200, 455, None},  {200, 459, None},
      {200, 451, None},       {200, 460, Background}, {381, 490, Background},
      {200, 491, None},       {200, 499, None},       {130, 500, Rooms}, {381, 530, Rooms},
      {200, 531, None},       {382, 510, None},
  };
  const TOptionValues start{1, 10, 1, 1, 1, 1, 0};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << "," << c.y << ")");
    Set(start);
    TOptionValues expected = start;
    if (c.which == Music) expected.music = 0;
    if (c.which == Background) expected.background = 0;
    if (c.which == Rooms) expected.rooms = 1;
    Main.ScreenMouseDown(c.x, c.y);
    EXPECT_EQ(Now(), expected);
    EXPECT_TRUE(Main.optionsTimer.Enabled());
  }
}

// With no backgrounds loaded, a click in the background row leaves the setting at 0, and the next
// tick still writes "NE" at (340,460).
TEST_F(Options, TheBackgroundSwitchIgnoresClicksWithoutBackgrounds) {
  Main.Backgrounds.Clear();
  Main.world.settings.showBackground = 0;
  Main.ScreenMouseDown(200, 470);
  EXPECT_EQ(Main.world.settings.showBackground, 0);
  Ticks(1);
  const auto& texts = h.texts;
  const bool saysNo = std::any_of(texts.begin(), texts.end(), [](const TTextRecord& t) {
    return t.x == 340 && t.y == 460 && t.text == "NE";
  });
  EXPECT_TRUE(saysNo) << Describe(texts);
}

// Every preset sets its three values, also when it was already chosen.
TEST_F(Options, PresetRowsMeetWithoutGaps) {
  // Rows span x 100..280 and are 30 pixels high: y 20..50 is preset 0, 51..80 preset 1, 81..110
  // preset 2 and 111..140 preset 3. Each row begins one pixel below the last. Preset 3, the custom
  // one, sets 255 lives, respawn 0 and cork 1.
  const TOptionValues presets[4] = {{0, 25, 0, 1, 1, 1, 0}, {1, 10, 1, 1, 1, 1, 0},
                                {2, 2, 2, 0, 1, 1, 0},  {3, 255, 0, 1, 1, 1, 0}};
  const struct {
    int32_t x, y, preset;
  } cases[] = {
      {100, 20, 0}, {280, 50, 0}, {150, 51, 1}, {150, 80, 1}, {150, 81, 2}, {150, 110, 2},
      {150, 111, 3}, {150, 140, 3}, {150, 19, -1}, {150, 141, -1}, {99, 30, -1}, {281, 30, -1},
  };
  // Differs from every preset in lives and respawn, so any preset applied by a click shows in the
  // snapshot.
  const TOptionValues changed{1, 77, 4, 0, 1, 1, 0};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << "," << c.y << ")");
    Set(changed);
    Main.ScreenMouseDown(c.x, c.y);
    EXPECT_EQ(Now(), c.preset < 0 ? changed : presets[c.preset]);
  }
}

// Under the custom preset, each click on the lives box (x 130..160, y 180..200) adds one,
// whichever part of the box is hit. The uint8_t wraps, so 255 goes to 0, then 1, then 2.
TEST_F(Options, CustomValuesChangeByClicksOnlyUnderTheCustomPreset) {
  Main.ScreenMouseDown(150, 125);
  ASSERT_EQ(Now(), (TOptionValues{3, 255, 0, 1, 1, 1, 0}));
  Main.ScreenMouseDown(145, 190);
  EXPECT_EQ(Main.world.settings.startLives, 0);  // 255 wraps
  Main.ScreenMouseDown(130, 180);
  Main.ScreenMouseDown(160, 200);
  EXPECT_EQ(Main.world.settings.startLives, 2);

  // Each click at (220,270) inside x 200..240, y 260..280 steps the respawn value. After 4 it goes
  // back to 0.
  const uint8_t respawns[] = {1, 2, 3, 4, 0, 1};
  for (const uint8_t r : respawns) {
    Main.ScreenMouseDown(220, 270);
    EXPECT_EQ(Main.world.settings.respawnPerKill, r);
  }
  // The cork box, x 130..160 and y 340..360, toggles between 0 and 1.
  Main.ScreenMouseDown(145, 350);
  EXPECT_EQ(Main.world.settings.corkAllowed, 0);
  Main.ScreenMouseDown(160, 360);
  EXPECT_EQ(Main.world.settings.corkAllowed, 1);

  // Just outside each control.
  const TOptionValues before = Now();
  // Each point lies one pixel outside an edge of the lives, respawn or cork box.
  const int32_t misses[][2] = {{129, 190}, {161, 190}, {145, 179}, {145, 201}, {199, 270},
                               {241, 270}, {220, 259}, {220, 281}, {129, 350}, {145, 339},
                               {145, 361}, {161, 350}};
  for (const auto& m : misses) {
    Main.ScreenMouseDown(m[0], m[1]);
    EXPECT_EQ(Now(), before) << m[0] << "," << m[1];
  }

  // Under the other presets the same clicks change nothing.
  for (const int32_t presetY : {35, 65, 95}) {
    // Chooses presets 0, 1 and 2 in turn. The custom controls then ignore the same clicks that
    // changed them above.
    Main.ScreenMouseDown(150, presetY);
    const TOptionValues preset = Now();
    for (const auto& hit : {std::pair{145, 190}, std::pair{220, 270}, std::pair{145, 350}}) {
      Main.ScreenMouseDown(hit.first, hit.second);
      EXPECT_EQ(Now(), preset) << presetY;
    }
  }
}

// The screen writes the four preset names and a "+" at x 90 on the chosen preset's row. Then come
// lives, respawn after "-->", and cork as "+" or "-". These three are red under a fixed preset and
// green under the custom one, and the switches show TAIP or NE from the settings.
TEST_F(Options, TheScreenWritesThePresetAndItsValues) {
  const auto G = colours::Green, R = colours::Red;
  const struct {
    const char* name;
    int32_t clickY;
    std::vector<TTextRecord> texts;
  } cases[] = {
      {"impossible, in red",
       95,
       {{100, 20, 15, G, "Lengva"},
        {100, 50, 15, G, "Normalu"},
        {100, 80, 15, G, "Neįmanoma"},
        {100, 110, 15, G, "Pasirenkamas"},
        {90, 80, 15, G, "+"},
        {130, 180, 15, R, "2"},
        {200, 260, 15, R, "-->2"},
        {140, 340, 15, R, "-"},
        {130, 420, 15, G, "Ar yra muzika?:"},
        {330, 420, 15, G, "TAIP"},
        {130, 460, 15, G, "Ar yra fonas?:"},
        {340, 460, 15, G, "NE"},
        {130, 500, 15, G, "Kambariai atsitiktiniai:"},
        {330, 500, 15, G, "TAIP"}}},
      {"custom, in green",
       125,
       {{100, 20, 15, G, "Lengva"},
        {100, 50, 15, G, "Normalu"},
        {100, 80, 15, G, "Neįmanoma"},
        {100, 110, 15, G, "Pasirenkamas"},
        {90, 110, 15, G, "+"},
        {130, 180, 15, G, "255"},
        {200, 260, 15, G, "-->0"},
        {140, 340, 15, G, "+"},
        {130, 420, 15, G, "Ar yra muzika?:"},
        {330, 420, 15, G, "TAIP"},
        {130, 460, 15, G, "Ar yra fonas?:"},
        {340, 460, 15, G, "NE"},
        {130, 500, 15, G, "Kambariai atsitiktiniai:"},
        {330, 500, 15, G, "TAIP"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Main.world.settings.showBackground = 0;
    Main.world.settings.randomRooms = 1;
    Main.ScreenMouseDown(150, c.clickY);
    Main.display.Flip();  // the frame after it is drawn whole, every text written
    h.ClearRecord();
    Ticks(1);
    EXPECT_EQ(Describe(h.texts), Describe(c.texts));
    // One tick presents exactly one frame.
    EXPECT_EQ(h.presents, 1);
  }
}

// Options Tick adds one to the title's animCounter and draws with the new value. A counter of 0
// gives hero picture 9, cup 16 and next 20, while 20 gives hero 11 with cup 16. In every case
// "next" is cup + 4.
TEST_F(Options, TheValuesPicturesAnimateWithTheTickCounter) {
  Main.Figures = FlatList(31, 60, 60, kFiguresColour);
  Main.WeaponPictures = FlatList(12, 10, 6, kWeaponPicturesColour);
  const struct {
    int32_t before, hero, cup, next;
  } cases[] = {{-1, 9, 16, 20}, {3, 10, 16, 20}, {4, 10, 17, 21}, {11, 9, 18, 22}, {19, 11, 16, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    Main.title.animCounter = c.before;
    Main.options.Tick();
    EXPECT_EQ(Main.title.animCounter, c.before + 1);
    const TSurface& s = Main.display.Surface;
    // (170,160) and (229,219) are opposite corners of one 60×60 picture, so the whole hero picture
    // was drawn.
    EXPECT_EQ(s.Pixel(170, 160), kFiguresColour + c.hero);
    EXPECT_EQ(s.Pixel(229, 219), kFiguresColour + c.hero);
    EXPECT_EQ(s.Pixel(130, 240), kFiguresColour + c.cup);
    EXPECT_EQ(s.Pixel(250, 240), kFiguresColour + c.next);
    // Weapon picture 7, 10×6 pixels, sits at (180,350): (189,355) is its last pixel and (190,355)
    // is already cleared black.
    EXPECT_EQ(s.Pixel(180, 350), kWeaponPicturesColour + 7);
    EXPECT_EQ(s.Pixel(189, 355), kWeaponPicturesColour + 7);
    EXPECT_EQ(s.Pixel(190, 355), colours::Black);
    EXPECT_EQ(s.Pixel(20, 20), colours::Black);
  }
}

// Off stops the track at once; on again leaves it at its end, so that the
// next tick starts it from its beginning.
TEST_F(Options, MusicOffStopsAndOnRestartsFromTheStart) {
  // The title left a track loaded, which the music switch then acts on.
  ASSERT_FALSE(Main.MediaPlayer.FileName.empty());
  // Moves the clock on so that the track has a position to stop from.
  h.now += 500;
  Ticks(3);
  Main.ScreenMouseDown(200, 435);
  EXPECT_EQ(Main.world.settings.musicOn, 0);
  EXPECT_EQ(h.musicStops, 1);
  EXPECT_FALSE(h.musicPlaying);
  Ticks(5);
  EXPECT_EQ(h.musicPlays, 0);

  // Switching on plays nothing at once: it sets the position to the track's length. The next tick
  // finds the track at its end and starts it again from 0, without opening a new file.
  Main.ScreenMouseDown(200, 435);
  EXPECT_EQ(Main.world.settings.musicOn, 1);
  EXPECT_EQ(Main.MediaPlayer.Position(), Main.MediaPlayer.Length());
  EXPECT_EQ(h.musicPlays, 0);
  Ticks(1);
  EXPECT_EQ(h.musicPlays, 1);
  EXPECT_TRUE(h.musicPlaying);
  EXPECT_EQ(Main.MediaPlayer.Position(), 0);
  EXPECT_TRUE(h.musicOpened.empty());
}

// Entered with music off, the screen has no track: switching music on starts
// nothing until the next screen asks for its music.
TEST_F(Options, MusicSwitchedOnWithNoTrackWaitsForTheNextScreen) {
  // Returns to the title and opens the options again with music off, so the screen is entered
  // without loading a track.
  Main.optionsTimer.SetEnabled(false);
  Main.titleTimer.SetEnabled(true);
  Main.world.settings.musicOn = 0;
  Main.ScreenMouseDown(400, 350);
  ASSERT_TRUE(Main.optionsTimer.Enabled());
  EXPECT_TRUE(Main.MediaPlayer.FileName.empty());
  h.ClearRecord();
  Main.ScreenMouseDown(200, 435);
  EXPECT_EQ(Main.world.settings.musicOn, 1);
  Ticks(10);
  EXPECT_EQ(h.musicPlays, 0);
  EXPECT_EQ(h.musicStops, 0);
  // Only a screen asking for its own music plays anything. A single play shows the switch left no
  // pending start behind.
  Main.PlayMusic("Music\\Desktop.mid");
  EXPECT_EQ(h.musicPlays, 1);
}
