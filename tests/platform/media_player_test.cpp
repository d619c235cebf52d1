// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/errors.h"
#include "platform/media_player.h"
#include "platform/text_file.h"
#include "support/test_support.h"

namespace {
using TBytes = std::vector<uint8_t>;

// Appends the low `bytes` bytes of v, most significant first, as MIDI files store numbers; for
// example Be(b, 480, 2) pushes 0x01 then 0xE0.
void Be(TBytes& b, uint32_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) b.push_back(uint8_t(v >> (8 * i)));
}

// Builds an MThd chunk with the fixed header length of 6, followed by format, track count and
// division as 16-bit big-endian values; a division of 480 means 480 ticks a quarter note.
TBytes Header(uint16_t format, uint16_t tracks, uint16_t division) {
  TBytes b = {'M', 'T', 'h', 'd'};
  Be(b, 6, 4);
  Be(b, format, 2);
  Be(b, tracks, 2);
  Be(b, division, 2);
  return b;
}

// Prefixes body with the four-character tag and its 4-byte big-endian length, so tag must point to
// at least four chars; the tests use this to make both MTrk and foreign chunks.
TBytes Chunk(const char* tag, const TBytes& body) {
  TBytes b(tag, tag + 4);
  Be(b, uint32_t(body.size()), 4);
  b.insert(b.end(), body.begin(), body.end());
  return b;
}

// Concatenates the parts in the order given, so a file is written as header first, then chunks,
// and a track as its events in order.
TBytes Join(std::initializer_list<TBytes> parts) {
  TBytes out;
  for (const TBytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Event bytes: 0x83 0x60 is a time of 480 ticks.
const TBytes kEnd = {0xFF, 0x2F, 0x00};
// Builds a set-tempo meta event with a 3-byte big-endian microseconds-per-quarter value; 500000
// gives 500 ms a quarter, which is also the length the tests expect when no tempo is set.
TBytes Tempo(uint32_t microsecondsPerQuarter) {
  TBytes b = {0xFF, 0x51, 0x03};
  Be(b, microsecondsPerQuarter, 3);
  return b;
}

// One quarter note at 120 beats a minute (480 ticks a quarter): 500 ms.
TBytes OneNote() {
  // 0x90 starts note 60, and 480 ticks later 0x80 ends it; the end-of-track event follows with a
  // delta of 0, so the file lasts exactly one quarter.
  return Join({Header(0, 1, 480),
               Chunk("MTrk", Join({{0x00, 0x90, 60, 100}, {0x83, 0x60, 0x80, 60, 0}, {0x00}, kEnd}))});
}
}  // namespace

TEST(MidiLength, TimeOfTheLastEventAtTheTempoInForce) {
  struct TCase {
    const char* what;
    TBytes file;
    int32_t ms;
  };
  // Worked lengths: the halved tempo gives 480 ticks at 500 ms plus 480 at 250 ms, so 750; 0x87
  // 0x40 is 960 ticks and 0x8B 0x20 is 1440; the running-status track at 96 ticks a quarter sums
  // four deltas of 0x30 (48 ticks) to 192 ticks, so 1000 ms; division 0xE728 is 25 frames of 40
  // ticks, so 1000 ticks a second, and 0x89 0x52 (1234 ticks) gives 1234 ms.
  const TCase cases[] = {
      {"one quarter at the default tempo", OneNote(), 500},
      {"tempo halved after the first quarter", Join({Header(0, 1, 480), Chunk("MTrk", Join({{0x00}, Tempo(500000), {0x00, 0x90, 60, 100}, {0x83, 0x60}, Tempo(250000), {0x83, 0x60, 0x80, 60, 0}, {0x00}, kEnd}))}),
       750},
      {"end-of-track after a pause counts", Join({Header(0, 1, 480), Chunk("MTrk", Join({{0x00, 0x90, 60, 100}, {0x83, 0x60, 0x80, 60, 0}, {0x87, 0x40}, kEnd}))}),
       1500},
      {"running status, also after a meta event and a program change",
       Join({Header(0, 1, 96),
             Chunk("MTrk", Join({{0x00, 0x90, 60, 100}, {0x30, 64, 100}, {0x00, 0xFF, 0x01, 0x02, 'h', 'i'}, {0x30, 60, 0},
                                 {0x00, 0xC0, 5}, {0x30, 7}, {0x30, 0xE0, 0, 64}, {0x00}, kEnd}))}),
       1000},
      {"system exclusive events are passed over",
       Join({Header(0, 1, 480), Chunk("MTrk", Join({{0x00, 0xF0, 0x03, 0x7E, 0x7F, 0xF7}, {0x83, 0x60, 0xF7, 0x01, 0x42}, {0x83, 0x60}, kEnd}))}),
       1000},
      {"format 1: the tempo of one track times the others",
       Join({Header(1, 2, 480), Chunk("MTrk", Join({{0x00}, Tempo(1000000), {0x00}, kEnd})),
             Chunk("MTrk", Join({{0x00, 0x90, 60, 100}, {0x8B, 0x20, 0x80, 60, 0}, {0x00}, kEnd}))}),
       3000},
      {"format 1: a tempo change in a later track counts for the earlier one",
       Join({Header(1, 2, 480), Chunk("MTrk", Join({{0x00, 0x90, 60, 100}, {0x8B, 0x20, 0x80, 60, 0}, {0x00}, kEnd})),
             Chunk("MTrk", Join({{0x83, 0x60}, Tempo(1000000), {0x00}, kEnd}))}),
       500 + 2000},
      {"the longest track decides", Join({Header(1, 2, 480), Chunk("MTrk", Join({{0x87, 0x40}, kEnd})), Chunk("MTrk", Join({{0x83, 0x60}, kEnd}))}),
       1000},
      {"chunks of other kinds are passed over", Join({Header(0, 1, 480), Chunk("XFIH", {1, 2, 3}), Chunk("MTrk", Join({{0x83, 0x60}, kEnd}))}), 500},
      {"frames: 25 a second, 40 ticks a frame", Join({Header(0, 1, 0xE728), Chunk("MTrk", Join({{0x89, 0x52}, kEnd}))}), 1234},
      {"an empty track", Join({Header(0, 1, 480), Chunk("MTrk", Join({{0x00}, kEnd}))}), 0},
  };
  // A thrown EInOutError is reported as a failure with the case's label, so one bad case does not
  // hide the later ones.
  for (const TCase& c : cases) {
    try {
      EXPECT_EQ(MidiLengthMs(c.file, "Music/x.mid"), c.ms) << c.what;
    } catch (const EInOutError& e) {
      ADD_FAILURE() << c.what << ": " << e.what();
    }
  }
}

// Each file breaks exactly one rule of the header, the chunk layout or the event stream, and the
// error message must contain the path passed in.
TEST(MidiLength, MalformedFilesAreRefusedNamingTheFile) {
  const TBytes track = Chunk("MTrk", Join({{0x83, 0x60}, kEnd}));
  const TBytes good = OneNote();
  struct TCase {
    const char* what;
    TBytes file;
  };
  const TCase cases[] = {
      {"empty", {}},
      {"no header mark", Join({{'R', 'I', 'F', 'F', 0, 0, 0, 6, 0, 0, 0, 1, 1, 0xE0}, track})},
      {"header cut short", TBytes(good.begin(), good.begin() + 12)},
      {"header length below 6", Join({{'M', 'T', 'h', 'd', 0, 0, 0, 4, 0, 0, 0, 1}, track})},
      {"format 2", Join({Header(2, 1, 480), track})},
      {"format 0 with two tracks", Join({Header(0, 2, 480), track, track})},
      {"no tracks", Header(1, 0, 480)},
      {"division of zero ticks", Join({Header(0, 1, 0), track})},
      {"unknown frame rate", Join({Header(0, 1, 0xE428), track})},
      {"a track missing", Join({Header(1, 2, 480), track})},
      {"chunk longer than the file", Join({Header(0, 1, 480), {'M', 'T', 'r', 'k', 0, 0, 1, 0, 0x00}, kEnd})},
      {"no end-of-track event", Join({Header(0, 1, 480), Chunk("MTrk", {0x00, 0x90, 60, 100})})},
      {"data byte with no status", Join({Header(0, 1, 480), Chunk("MTrk", Join({{0x00, 60, 100}, {0x00}, kEnd}))})},
      {"time of five bytes", Join({Header(0, 1, 480), Chunk("MTrk", Join({{0x81, 0x81, 0x81, 0x81, 0x01}, kEnd}))})},
      {"tempo of two bytes", Join({Header(0, 1, 480), Chunk("MTrk", Join({{0x00, 0xFF, 0x51, 0x02, 1, 2, 0x00}, kEnd}))})},
      {"tempo of zero", Join({Header(0, 1, 480), Chunk("MTrk", Join({{0x00}, Tempo(0), {0x00}, kEnd}))})},
      {"meta event beyond its track", Join({Header(0, 1, 480), Chunk("MTrk", {0x00, 0xFF, 0x01, 0x7F, 'a'})})},
      {"system exclusive beyond its track", Join({Header(0, 1, 480), Chunk("MTrk", {0x00, 0xF0, 0x7F, 1})})},
      {"system common status", Join({Header(0, 1, 480), Chunk("MTrk", Join({{0x00, 0xF3, 1}, {0x00}, kEnd}))})},
      {"note cut by the track end", Join({Header(0, 1, 480), Chunk("MTrk", {0x00, 0x90, 60})})},
      {"status byte inside a note", Join({Header(0, 1, 480), Chunk("MTrk", Join({{0x00, 0x90, 60, 0x90}, {0x00}, kEnd}))})},
  };
  for (const TCase& c : cases) {
    try {
      MidiLengthMs(c.file, "Music/broken.mid");
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const EInOutError& e) {
      // Only the presence of the path is checked, not the wording, so the message text may change
      // freely.
      EXPECT_NE(std::string(e.what()).find("Music/broken.mid"), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

// The file has two tracks, one with a tempo of 400000 and one with system exclusive data and
// running status, so 480 ticks give 400 ms.
TEST(MidiLength, EveryCutOfAGoodFileIsRefused) {
  const TBytes whole = Join({Header(1, 2, 480), Chunk("MTrk", Join({{0x00}, Tempo(400000), {0x00}, kEnd})),
                             Chunk("MTrk", Join({{0x00, 0xF0, 0x02, 0x10, 0xF7}, {0x00, 0x90, 60, 100}, {0x83, 0x60, 60, 0}, {0x00}, kEnd}))});
  EXPECT_EQ(MidiLengthMs(whole, "whole.mid"), 400);
  // Every prefix shorter than the whole file, from 0 bytes up to one byte short, must throw, so
  // the reader has to check bounds at every field it reads.
  for (size_t n = 0; n < whole.size(); ++n) {
    const TBytes cut(whole.begin(), whole.begin() + long(n));
    EXPECT_THROW(MidiLengthMs(cut, "cut.mid"), EInOutError) << n << " bytes";
  }
}

namespace {
// h refers to the object that Headless() returns, so SetUp resets its call record, its
// open-failure switch and its clock before each test instead of expecting a fresh one.
class MediaPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.ClearRecord();
    h.failMusicOpen = false;
    // A clock starting at 5000 rather than 0 makes the tests show that Position counts from when
    // Play was called, not from when the clock started.
    h.now = 5000;
    // One folder per process: ctest runs the cases of this suite side by side.
    folder = std::filesystem::temp_directory_path() /
             ("pelnorat_media_player_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    song = Write("song.mid", OneNote());
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // Writes bytes under the test's folder and returns the full path, which the tests pass to the
  // player as FileName.
  std::string Write(const std::string& name, const TBytes& bytes) {
    const std::string path = (folder / name).string();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
  }

  // A failed Open must throw an EInOutError that names path and must leave the player closed,
  // which the later calls in the failing-files test rely on.
  void ExpectOpenFails(TMediaPlayer& player, const std::string& path) {
    player.FileName = path;
    try {
      player.Open();
      ADD_FAILURE() << path << " opened";
    } catch (const EInOutError& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
    EXPECT_FALSE(player.IsOpen());
  }

  THeadlessPlatform& h = Headless();
  std::filesystem::path folder;
  std::string song;
};
}  // namespace

// After Play, Position is the clock time since Play was called (320, then 499), and it stays at
// Length, which is 500, once the clock passes the end.
TEST_F(MediaPlayerTest, PositionFollowsTheClockUpToTheLength) {
  TMediaPlayer player;
  player.FileName = song;
  player.Open();
  ASSERT_TRUE(player.IsOpen());
  EXPECT_EQ(h.musicOpened, std::vector<std::string>{song});
  EXPECT_EQ(player.Length(), 500);
  EXPECT_EQ(player.Position(), 0);
  player.Play();
  EXPECT_EQ(h.musicPlays, 1);
  h.now += 320;
  EXPECT_EQ(player.Position(), 320);
  h.now += 179;
  EXPECT_EQ(player.Position(), 499);
  h.now += 1;
  EXPECT_EQ(player.Position(), 500);
  h.now += 10000;
  EXPECT_EQ(player.Position(), 500);
}

// After Stop the position holds at 200 while the clock runs on; a Seek while playing stops the
// platform music, and a seek target is clamped to the range from 0 to Length.
TEST_F(MediaPlayerTest, StopFreezesRewindAndSeekStop) {
  TMediaPlayer player;
  player.FileName = song;
  player.Open();
  player.Play();
  h.now += 200;
  player.Stop();
  EXPECT_EQ(h.musicStops, 1);
  h.now += 100;
  EXPECT_EQ(player.Position(), 200);

  player.Rewind();
  EXPECT_EQ(player.Position(), 0);
  player.Play();
  h.now += 50;
  player.Seek(120);
  EXPECT_FALSE(h.musicPlaying);
  h.now += 50;
  EXPECT_EQ(player.Position(), 120);
  player.Seek(-5);
  EXPECT_EQ(player.Position(), 0);
  player.Seek(99999);
  EXPECT_EQ(player.Position(), 500);
}

// Play at the end position does not restart the music, so a track seeked to its end is not counted
// again as played; only after a Rewind does Play call the platform again.
TEST_F(MediaPlayerTest, ATrackSeekedToItsEndStaysEndedUntilRewound) {
  TMediaPlayer player;
  player.FileName = song;
  player.Open();
  player.Play();
  player.Seek(player.Length());
  EXPECT_EQ(player.Position(), player.Length());
  const int32_t plays = h.musicPlays;
  player.Play();
  EXPECT_EQ(h.musicPlays, plays);
  EXPECT_EQ(player.Position(), player.Length());
  player.Rewind();
  player.Play();
  EXPECT_EQ(h.musicPlays, plays + 1);
  h.now += 30;
  EXPECT_EQ(player.Position(), 30);
}

// Open on a playing player first stops the current music, which is why musicStops is 1, and then
// starts at position 0 with the new file's length of 960 ticks, that is 1000 ms.
TEST_F(MediaPlayerTest, OpeningAnotherTrackClosesThePlayingOne) {
  TMediaPlayer player;
  player.FileName = song;
  player.Open();
  player.Play();
  h.now += 100;
  // 0x87 0x40 is a delta of 960 ticks before the end-of-track event, so at the default tempo this
  // file lasts 1000 ms.
  const std::string other = Write("other.mid", Join({Header(0, 1, 480), Chunk("MTrk", Join({{0x87, 0x40}, kEnd}))}));
  player.FileName = other;
  player.Open();
  EXPECT_EQ(h.musicStops, 1);
  EXPECT_EQ(player.Length(), 1000);
  EXPECT_EQ(player.Position(), 0);
  EXPECT_EQ(h.musicOpened.back(), other);
}

// There are three ways to fail: a missing file, a file that is not MIDI, and a platform that
// refuses to open valid music through failMusicOpen.
TEST_F(MediaPlayerTest, FilesThatCannotBePlayedLeaveThePlayerClosedAndQuiet) {
  TMediaPlayer player;
  ExpectOpenFails(player, (folder / "missing.mid").string());
  ExpectOpenFails(player, Write("text.mid", {'h', 'e', 'l', 'l', 'o'}));
  h.failMusicOpen = true;
  ExpectOpenFails(player, song);
  // A closed player ignores the music operations, so a screen whose music
  // failed goes on without it.
  player.Play();
  player.Rewind();
  player.Seek(100);
  player.Stop();
  EXPECT_EQ(h.musicPlays, 0);
  EXPECT_EQ(h.musicStops, 0);
  EXPECT_EQ(player.Position(), 0);
  EXPECT_EQ(player.Length(), 0);
}

// Position is the clock difference in unsigned 32-bit arithmetic: 0xFFFFFF00 plus 0x150 wraps
// around to 0x50, and 0x50 minus 0xFFFFFF00 modulo 2^32 gives back 0x150, which is 336 ms.
TEST_F(MediaPlayerTest, TheClockMayWrapWhilePlaying) {
  TMediaPlayer player;
  player.FileName = song;
  player.Open();
  h.now = 0xFFFFFF00u;
  player.Play();
  h.now += 0x150;  // past the wrap of the 32-bit millisecond counter
  EXPECT_EQ(player.Position(), 0x150);
}

// Reads the game's real tracks from PELNORAT_GAME_DIR; requiring each to last more than a second
// catches a reader that stops early.
TEST(MidiLength, TheGamesOwnTracksAreRead) {
  for (const char* track : {"Desktop.mid", "Game1.mid", "Game2.mid", "Options.mid", "Info.mid"}) {
    const std::string path = std::string(PELNORAT_GAME_DIR) + "/Music/" + track;
    const std::vector<uint8_t> bytes = ReadFileBytes(path);
    EXPECT_GT(MidiLengthMs(bytes, path), 1000) << track;
  }
}
