// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the resources, the settings' start values, the glow frames, the
// room list read at each activation, and the music every screen starts.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/files.h"
#include "platform/media_player.h"
#include "platform/text_file.h"
#include "shell/main_form.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

// Each test begins with a world reset to its start values and a fresh game folder; the test itself
// then calls StartGame, so it can first remove or break a file.
class Startup : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWorld();
    MakeGameFolder();
  }
  // Enough title ticks for the title track to have ended.
  static int TicksPastTheTitleTrack() {
    // Integer division drops part of a tick, so three ticks are added. Were the track 3000 ms and
    // the interval 25 ms, this gives 120 + 3 = 123 ticks. It reads the track file, so callers must
    // call it before they delete that file.
    const std::string path = GamePath("Music/Desktop.mid");
    return MidiLengthMs(ReadFileBytes(path), path) / int(TTimer::kInterval) + 3;
  }

  // The headless platform records dialogs, sounds, music calls, the pointer and presented frames,
  // and the tests read those records.
  THeadlessPlatform& h = Headless();
};

bool SamePixels(const TSurface& a, const TSurface& b) {
  // Sizes are compared first so that std::equal never reads past the end of the smaller buffer.
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  // The size_t casts make the multiplication happen in size_t, so a large width times height
  // cannot overflow int32.
  return std::equal(a.Pixels(), a.Pixels() + size_t(a.Width()) * size_t(a.Height()), b.Pixels());
}

// The picture a bitmap becomes once it joins a list.
TSurface AsPicture(const TBitmap24& bitmap) {
  // Adding the bitmap to a scratch list converts it the way any list converts its pictures, so it
  // can be compared pixel for pixel with MenuPictures.
  TPictureList scratch;
  scratch.AddBitmap24(bitmap);
  return scratch[0].image;
}

}  // namespace

TEST_F(Startup, LoadsEveryListAndSetsTheStartValues) {
  StartGame();
  EXPECT_TRUE(h.dialogsAsked.empty());
  EXPECT_FALSE(Application.Terminated());
  EXPECT_EQ(Main.Backdrops.Count(), 4);
  EXPECT_EQ(Main.Figures.Count(), 31);
  EXPECT_EQ(Main.Blocks.Count(), 11);
  EXPECT_EQ(Main.WeaponPictures.Count(), 12);
  EXPECT_EQ(Main.ItemPictures.Count(), 2);
  // There are seven pictures and then ten glow frames for each of six title pictures, which makes
  // 67.
  EXPECT_EQ(Main.MenuPictures.Count(), 7 + 6 * 10);
  EXPECT_GE(Main.Backgrounds.Count(), 1);
  EXPECT_EQ(Main.soundEffects.Count(), 8);
  ASSERT_FALSE(h.soundsPlayed.empty());
  // The first sound played is effect 7; the failure test below shows that it comes only after
  // every list has loaded.
  EXPECT_EQ(h.soundsPlayed.front(), 7);

  EXPECT_EQ(Main.title.shows, TTitleShows::Menu);
  EXPECT_EQ(Main.world.roomNumber, 0);
  EXPECT_EQ(Main.world.settings.difficulty, 1);
  EXPECT_EQ(Main.world.settings.startLives, 10);
  EXPECT_EQ(Main.world.settings.respawnPerKill, 1);
  EXPECT_EQ(Main.world.netsEarned, 0);
  EXPECT_EQ(Main.world.settings.corkAllowed, 1);
  EXPECT_EQ(Main.world.settings.randomRooms, 0);
  EXPECT_EQ(Main.world.settings.musicOn, 1);
  EXPECT_EQ(Main.world.settings.showBackground, 1);

  EXPECT_TRUE(Main.titleTimer.Enabled());
  // The title timer is the application's hook, so it is the title's ticks that run.
  EXPECT_EQ(Application.Hook(), &Main.titleTimer);
  EXPECT_EQ(h.pointer, TPointer::Hand);
  ASSERT_EQ(h.musicOpened.size(), 1u);
  EXPECT_EQ(h.musicOpened[0], GamePath("Music/Desktop.mid"));
  EXPECT_EQ(Main.MediaPlayer.FileName, GamePath("Music/Desktop.mid"));
  EXPECT_TRUE(h.musicPlaying);
}

// A list the screens cannot do without, missing or broken: one message that
// names it, and the program ends before it shows anything.
TEST_F(Startup, AMissingOrBrokenRequiredFileEndsTheProgramWithOneMessage) {
  // Each case either removes a required file or overwrites it with a few bytes that are not a
  // whole list.
  const struct {
    const char* file;
    bool broken;
  } cases[] = {
      {"Music/garsas.dxw", false}, {"Image/desk.dxg", false},     {"Image/zmogai.dxg", false},
      {"Image/siena.dxg", false},  {"Image/ginklai.dxg", false},  {"Image/rinkimui.dxg", false},
      {"Image/pradziai.dxg", false}, {"Image/desk.dxg", true},    {"Music/garsas.dxw", true},
      {"Image/pradziai.dxg", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + (c.broken ? " broken" : " missing"));
    // The world and folder are rebuilt for each case so that exactly one file differs from a good
    // start.
    ResetWorld();
    MakeGameFolder();
    if (c.broken)
      WriteGameFile(c.file, "DXG1\x05");
    else
      fs::remove(GamePath(c.file));
    StartGame();
    ASSERT_EQ(h.dialogsAsked.size(), 1u);
    EXPECT_EQ(h.dialogsAsked[0].kind, TDialogRequest::Error);
    // Only the file name is looked for, without its folder, since that is what the message is
    // required to name.
    EXPECT_NE(h.dialogsAsked[0].text.find(fs::path(c.file).filename().string()), std::string::npos)
        << h.dialogsAsked[0].text;
    EXPECT_TRUE(Application.Terminated());
    EXPECT_FALSE(Main.titleTimer.Enabled());
    EXPECT_TRUE(h.musicOpened.empty());
    EXPECT_TRUE(h.soundsPlayed.empty());  // the start-up sound comes after the lists
  }
}

TEST_F(Startup, WithoutBackgroundsTheBackgroundSwitchStaysOff) {
  // Backgrounds are optional: with none loaded, the background setting is forced to 0 instead of
  // its start value of 1.
  fs::remove(GamePath("Image/fonai.dxg"));
  StartGame();
  EXPECT_TRUE(h.dialogsAsked.empty());
  EXPECT_FALSE(Application.Terminated());
  EXPECT_EQ(Main.Backgrounds.Count(), 0);
  EXPECT_EQ(Main.world.settings.showBackground, 0);
  EXPECT_TRUE(Main.titleTimer.Enabled());
}

// Backgrounds are optional: a broken file is reported and the game goes on
// without them.
TEST_F(Startup, ABrokenBackgroundFileIsReportedAndTheGameGoesOn) {
  WriteGameFile("Image/fonai.dxg", "not a picture list");
  StartGame();
  ASSERT_EQ(h.dialogsAsked.size(), 1u);
  EXPECT_NE(h.dialogsAsked[0].text.find("fonai.dxg"), std::string::npos);
  EXPECT_FALSE(Application.Terminated());
  EXPECT_EQ(Main.Backgrounds.Count(), 0);
  EXPECT_EQ(Main.world.settings.showBackground, 0);
  // The title's 67 pictures are all still there, so the broken background file stopped nothing
  // else from loading.
  EXPECT_EQ(Main.MenuPictures.Count(), 67);
  EXPECT_TRUE(Main.titleTimer.Enabled());
}

TEST_F(Startup, WithoutTheTitleMusicTheTitleIsSilentAndNothingLoops) {
  // The track's length is taken before the file is deleted, since TicksPastTheTitleTrack reads it.
  const int ticks = TicksPastTheTitleTrack();
  fs::remove(GamePath("Music/Desktop.mid"));
  StartGame();
  EXPECT_TRUE(h.dialogsAsked.empty());
  EXPECT_TRUE(h.musicOpened.empty());
  EXPECT_TRUE(Main.MediaPlayer.FileName.empty());
  // Running past the track's end shows that LoopMusic starts nothing when no track is set, while
  // frames are still presented.
  Ticks(ticks);
  EXPECT_EQ(h.musicPlays, 0);
  EXPECT_TRUE(h.musicOpened.empty());
  EXPECT_GT(h.presents, 0);
}

TEST_F(Startup, MusicThatCannotBePlayedIsReportedAndTheScreenRunsSilent) {
  const int ticks = TicksPastTheTitleTrack();
  // The flag makes the headless player fail to open the track. After it is cleared, no retry and
  // no second dialog follow, because the failure left no file name to loop.
  h.failMusicOpen = true;
  StartGame();
  ASSERT_EQ(h.dialogsAsked.size(), 1u);
  EXPECT_EQ(h.dialogsAsked[0].kind, TDialogRequest::Error);
  EXPECT_NE(h.dialogsAsked[0].text.find("Desktop.mid"), std::string::npos);
  EXPECT_TRUE(Main.MediaPlayer.FileName.empty());
  EXPECT_TRUE(Main.titleTimer.Enabled());
  EXPECT_FALSE(Application.Terminated());
  h.failMusicOpen = false;
  Ticks(ticks);
  EXPECT_EQ(h.dialogsAsked.size(), 1u);
  EXPECT_EQ(h.musicPlays, 0);
  EXPECT_GT(h.presents, 0);
}

// The track repeats the moment it ends, and only while music is on.
TEST_F(Startup, LoopMusicRestartsATrackThatHasEnded) {
  StartGame();
  Main.world.settings.musicOn = 1;
  Main.PlayMusic("Music\\Options.mid");
  const int32_t length = Main.MediaPlayer.Length();
  ASSERT_GT(length, 0);
  const int32_t playsAtStart = h.musicPlays;

  // With length L, at L − 1 ms the track has not ended yet, so there is no replay. One more
  // millisecond reaches L, and the track restarts from position 0.
  h.now += uint32_t(length) - 1;
  Main.LoopMusic();
  EXPECT_EQ(h.musicPlays, playsAtStart);

  h.now += 1;
  Main.LoopMusic();
  EXPECT_EQ(h.musicPlays, playsAtStart + 1);
  EXPECT_EQ(Main.MediaPlayer.Position(), 0);

  h.now += uint32_t(length);
  // Even a track that has ended is not restarted once music is off.
  Main.world.settings.musicOn = 0;
  Main.LoopMusic();
  EXPECT_EQ(h.musicPlays, playsAtStart + 1);
}

TEST_F(Startup, PlayMusicWithMusicOffOrAMissingFileOnlyForgetsTheTrack) {
  StartGame();
  ASSERT_FALSE(Main.MediaPlayer.FileName.empty());
  const struct {
    uint8_t music;
    const char* name;
  } cases[] = {{0, "Music\\Game1.mid"}, {1, "Music\\Nera.mid"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with a track set, so the empty FileName afterwards proves the track was
    // forgotten.
    Main.PlayMusic("Music\\Desktop.mid");
    h.ClearRecord();
    Main.world.settings.musicOn = c.music;
    Main.PlayMusic(c.name);
    EXPECT_TRUE(Main.MediaPlayer.FileName.empty());
    EXPECT_TRUE(h.musicOpened.empty());
    EXPECT_EQ(h.musicStops, 0);
    EXPECT_TRUE(h.dialogsAsked.empty());
    Main.world.settings.musicOn = 1;
  }
}

TEST(TurnCos, UsesOnlyTheLowestEightBits) {
  EXPECT_EQ(turnCos(0), 1.0);
  EXPECT_EQ(turnCos(128), -1.0);
  // A quarter-turn cosine is not exactly zero in floating point, hence the tolerance.
  EXPECT_NEAR(turnCos(64), 0.0, 1e-15);
  EXPECT_NEAR(turnCos(32), std::sqrt(0.5), 1e-15);
  const struct {
    int32_t i, same;
  } wraps[] = {{-1, 255}, {256, 0}, {-256, 0}, {257, 1}, {-129, 127}, {INT_MIN, 0}, {INT_MAX, 255}};
  for (const auto& w : wraps) EXPECT_EQ(turnCos(w.i), turnCos(w.same)) << w.i;
  EXPECT_NE(turnCos(1), turnCos(0));
}

// Picture 7 + 10 i + (j - 1) is title picture i after j glows, each glow
// working on the one before. The logo's are made at start-up, an item's
// once the pointer has highlighted it.
TEST_F(Startup, GlowFramesAccumulateTheirBlurs) {
  StartGame();
  for (int32_t item = 1; item <= 5; ++item) {
    // Rows at y = 80·item + 90 (170, 250, …, 490) highlight items 1 to 5. One tick after each
    // makes that item's glow frames.
    Main.ScreenMouseMove(400, 80 * item + 90);
    Ticks(1);
  }
  ASSERT_EQ(Main.MenuPictures.Count(), 67);
  for (int32_t i = 0; i < 6; ++i) {
    TBitmap24 copy = Main.MenuPictures.Bitmap24(i);
    for (int32_t j = 1; j <= 10; ++j) {
      // The same copy is glowed again each time, with strength 2 for frames 1–4, 3 for frames 5–9
      // and 4 for frame 10. Item 2's frames are therefore 27 (one glow) through 36 (ten glows).
      copy.Glow(j <= 4 ? 2 : j <= 9 ? 3 : 4);
      const int32_t frame = 7 + 10 * i + (j - 1);
      EXPECT_TRUE(SamePixels(Main.MenuPictures[frame].image, AsPicture(copy))) << "frame " << frame;
      EXPECT_EQ(Main.MenuPictures[frame].transparent, colours::Black);
    }
  }
  TBitmap24 once = Main.MenuPictures.Bitmap24(2);
  once.Glow(2);
  EXPECT_TRUE(SamePixels(Main.MenuPictures[27].image, AsPicture(once)));
  // Frame 36 carries ten glows, not one, so it must differ from a single glow; 27 against 28 shows
  // that neighbouring frames differ.
  EXPECT_FALSE(SamePixels(Main.MenuPictures[36].image, AsPicture(once)));
  EXPECT_FALSE(SamePixels(Main.MenuPictures[27].image, Main.MenuPictures[28].image));
}

// ---- the room list --------------------------------------------------------

class RoomList : public Startup {};

TEST_F(RoomList, EndsAtTheFirstEmptyLineAndKeepsBlanks) {
  const struct {
    const char* name;
    std::string bytes;
    std::vector<std::string> rooms;
  } cases[] = {
      {"empty file", "", {}},
      {"first line empty", "\r\npirmas.MG\r\n", {}},
      {"two names, a gap, a third", "a.MG\r\nb.MG\r\n\r\nc.MG\r\n", {"a.MG", "b.MG"}},
      {"blanks kept", "  tarpai.MG \r\n", {"  tarpai.MG "}},
      {"no line end at the end", "a.MG\r\nb.MG", {"a.MG", "b.MG"}},
      {"a line of blanks is a name", "a.MG\r\n \r\nb.MG\r\n", {"a.MG", " ", "b.MG"}},
      {"Baltic letters", "\xe0\xeb\xf0.MG\r\n", {"ąėš.MG"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteGameFile("Kambariai/info.MG", c.bytes);
    // The count is set to 7 first, so a result of 0 proves the count was reset rather than left
    // alone.
    Main.world.roomCount = 7;
    Main.FormActivate();
    ASSERT_EQ(Main.world.roomCount, c.rooms.size());
    // roomFiles is indexed from 1, matching room numbers.
    for (size_t i = 0; i < c.rooms.size(); ++i) EXPECT_EQ(Main.world.roomFiles[i + 1], c.rooms[i]);
  }
  EXPECT_TRUE(h.dialogsAsked.empty());
}

TEST_F(RoomList, AMissingListIsCreatedEmpty) {
  ASSERT_FALSE(FileExists(GamePath("Kambariai/info.MG")));
  // A missing list is written as an empty file, and the count drops to 0 with no dialog.
  Main.world.roomCount = 3;
  Main.FormActivate();
  EXPECT_EQ(Main.world.roomCount, 0);
  EXPECT_TRUE(FileExists(GamePath("Kambariai/info.MG")));
  EXPECT_EQ(ReadGameFile("Kambariai/info.MG"), "");
  EXPECT_TRUE(h.dialogsAsked.empty());
}

TEST_F(RoomList, AMissingRoomsFolderIsCreatedWithTheList) {
  fs::remove_all(GamePath("Kambariai"));
  Main.FormActivate();
  EXPECT_EQ(Main.world.roomCount, 0);
  EXPECT_TRUE(fs::is_directory(GamePath("Kambariai")));
  EXPECT_TRUE(FileExists(GamePath("Kambariai/info.MG")));
  EXPECT_TRUE(h.dialogsAsked.empty());
}

// A file standing where the rooms folder should be: the list stays empty
// and nothing is reported.
TEST_F(RoomList, AListThatCannotBeCreatedLeavesTheListEmptySilently) {
  fs::remove_all(GamePath("Kambariai"));
  // A file with the folder's name blocks both the folder and the list, yet the game stays silent.
  WriteGameFile("Kambariai", "a file, not a folder");
  Main.world.roomCount = 2;
  Main.FormActivate();
  EXPECT_EQ(Main.world.roomCount, 0);
  EXPECT_TRUE(h.dialogsAsked.empty());
}

TEST_F(RoomList, IsReadAgainAtEveryActivation) {
  WriteGameFile("Kambariai/info.MG", "a.MG\r\n");
  Main.FormActivate();
  EXPECT_EQ(Main.world.roomCount, 1);
  // The list file is rewritten between activations, and the second read replaces the first count
  // rather than adding to it.
  WriteGameFile("Kambariai/info.MG", "a.MG\r\nb.MG\r\nc.MG\r\n");
  Main.FormActivate();
  EXPECT_EQ(Main.world.roomCount, 3);
  EXPECT_EQ(Main.world.roomFiles[3], "c.MG");
}

TEST_F(RoomList, StopsAtTheListsCapacity) {
  std::string bytes;
  // 65537 names are written, two more than the list keeps. The surplus is dropped without a
  // message, and name 65535 is the last kept.
  for (int i = 1; i <= 65537; ++i) bytes += "k" + std::to_string(i) + ".MG\r\n";
  WriteGameFile("Kambariai/info.MG", bytes);
  Main.FormActivate();
  EXPECT_EQ(Main.world.roomCount, 65535);
  EXPECT_EQ(Main.world.roomFiles[65535], "k65535.MG");
  EXPECT_TRUE(h.dialogsAsked.empty());
}
