// SPDX-License-Identifier: GPL-3.0-or-later
// Room files and the room list: the bytes the writers produce, what the
// reader takes and what it refuses, and that writing never loses a file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "creatures/creature_list.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "rooms/room_file.h"
#include "rooms/room_store.h"
#include "shell/main_form.h"
#include "support/test_support.h"
#include "world/hero.h"

namespace fs = std::filesystem;

namespace {

// Concatenates n copies of s; for n of zero or less the loop never runs and the result is empty.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Ends every line with CR LF, the last line included, which is the layout the writer must produce
// for room files and the room list.
std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

// Gives the raw bytes that ReadRoomBytes and ReadRoomList take, one byte per char, with no change
// of encoding.
std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// The small room of these tests, as the writer must store it: 13 x 10, a
// floor of green walls, a ladder, icicles and bricks in row 9, the hero off
// the grid at x 125, a cake, two cups and two collectibles.
const std::string kEmptyRow = Repeat("f  ", 13);
// Layout traced: "1310" is width 13 then height 10, two digits each; a grid entry is three
// characters, "f  " for an empty cell or "t" plus a two-character block number, so "t 3" is block
// 3; rows run top to bottom, so row 9 is the eleventh line; a position is two four-character
// numbers, " 125 480" being 125, 480; a collectible adds its kind right after, so "  60  603" is
// 60, 60, kind 3.
const std::string kSmallRoom = Lines({
    "[kambario dydis]", "1310",
    kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow,
    "t 3t 1" + Repeat("f  ", 10) + "t 2",
    Repeat("t 0", 13),
    "[zmones]", " 125 480",
    "[tortai]", "1", " 120 480",
    "[kazkas]", "0",
    "[puodukai]", "2", " 300 480", " 360  60",
    "[deimantai]", "2", "  60  603", " 720 4807",
});

// Each test builds on its own World, set up after ResetWorld and Headless have run.
class RoomFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWorld();
    Headless();
  }

  // The world the rooms are written from and read into: the test's own.
  std::unique_ptr<World> own = std::make_unique<World>();
  // Members are initialised in declaration order, so w binds to the World that own already holds;
  // moving w above own would bind it to nothing.
  World& w = *own;

  // The small room put into the world the way the editor leaves it: the cell
  // erased at column 5, row 5 is no longer solid but keeps its tile.
  static void BuildSmallRoom(World& w) {
    // Only the room's extent is set here; cells beyond column 13 or row 10 keep whatever they
    // held.
    w.roomWidth = 13;
    w.roomHeight = 10;
    // Row 10 is the floor: tile 0 and solid in all 13 columns, which the writer stores as "t 0"
    // thirteen times.
    for (int32_t c = 1; c <= 13; ++c) w.cells[c][10] = TCell{0, 1, 0, 0};
    w.cells[1][9] = TCell{3, 1, 0, 0};
    w.cells[2][9] = TCell{1, 1, 0, 0};
    w.cells[13][9] = TCell{2, 1, 0, 0};
    // Tile 2 but not solid: kSmallRoom stores row 5 as an empty row, so this tile does not survive
    // writing and reading back.
    w.cells[5][5] = TCell{2, 0, 0, 0};
    // 125 is not a multiple of 60, unlike every other position here, so the round trip can show
    // that the hero's place is kept unrounded.
    w.hero.x = 125;
    w.hero.y = 480;
    w.Creatures(TCreatureKind::Cake).count = 1;
    w.Creatures(TCreatureKind::Cake).slots[1].x = 120;
    w.Creatures(TCreatureKind::Cake).slots[1].y = 480;
    w.Creatures(TCreatureKind::Cup).count = 2;
    w.Creatures(TCreatureKind::Cup).slots[1].x = 300;
    w.Creatures(TCreatureKind::Cup).slots[1].y = 480;
    w.Creatures(TCreatureKind::Cup).slots[2].x = 360;
    w.Creatures(TCreatureKind::Cup).slots[2].y = 60;
    w.itemCount = 2;
    // The last field of item 1, 1 here, is not among what the file holds (x, y and kind); the
    // round-trip test expects taken 0 after reading.
    w.items[1] = TItem{60, 60, 3, 1};
    w.items[2] = TItem{720, 480, 7, 0};
  }

  // Parses text as the bytes of a file called name, which is the name the reader's error messages
  // quote; reader exceptions pass through to the caller.
  static TRoom Read(const std::string& text, const std::string& name = "room.MG") {
    TRoom room;
    ReadRoomBytes(Bytes(text), name, room);
    return room;
  }

  // Two rooms are the same when everything a file stores is the same.
  static void ExpectSameRoom(const TRoom& a, const TRoom& b) {
    // Asserting on the size first stops the test before the loop below could index tiles past the
    // smaller room.
    ASSERT_EQ(a.width, b.width);
    ASSERT_EQ(a.height, b.height);
    for (int32_t c = 1; c <= a.width; ++c)
      for (int32_t r = 1; r <= a.height; ++r) EXPECT_EQ(a.tiles[c][r], b.tiles[c][r]) << c << "," << r;
    EXPECT_EQ(a.hero.x, b.hero.x);
    EXPECT_EQ(a.hero.y, b.hero.y);
    // Only x and y are compared, so any other field of TRoomPoint may differ between the two
    // rooms.
    auto points = [](const std::vector<TRoomPoint>& v) {
      std::vector<std::pair<int32_t, int32_t>> out;
      for (const TRoomPoint& p : v) out.emplace_back(p.x, p.y);
      return out;
    };
    // The creature lists are indexed by each kind's numeric value; these three kinds are the ones
    // a room file holds.
    for (TCreatureKind k : {TCreatureKind::Cake, TCreatureKind::FakeHero, TCreatureKind::Cup})
      EXPECT_EQ(points(a.creatures[size_t(k)]), points(b.creatures[size_t(k)]));
    // Collectibles must match in count and in file order, by x, y and kind.
    ASSERT_EQ(a.items.size(), b.items.size());
    for (size_t i = 0; i < a.items.size(); ++i) {
      EXPECT_EQ(a.items[i].x, b.items[i].x);
      EXPECT_EQ(a.items[i].y, b.items[i].y);
      EXPECT_EQ(a.items[i].kind, b.items[i].kind);
    }
  }
};

// The small room with one line replaced (0-based line number).
std::string WithLine(size_t index, const std::string& line) {
  std::vector<std::string> lines;
  size_t start = 0;
  // Every line of kSmallRoom ends with CR LF, so no fragment is left and each index is the 0-based
  // line: 0 the size title, 1 the size, 2 to 9 grid rows 1 to 8, 10 row 9, 13 the hero, 16 the
  // cake, 25 and 26 the collectibles.
  for (size_t end; (end = kSmallRoom.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(kSmallRoom.substr(start, end - start));
  // at throws std::out_of_range for an index past the last line, so a wrong line constant fails
  // the test instead of reading past the vector.
  lines.at(index) = line;
  return Lines(lines);
}

// Line numbers of the small room's fields.
constexpr size_t kSizeLine = 1, kRow5 = 6, kRow9 = 10, kHeroLine = 13, kCakeCount = 15, kCake = 16,
                 kCupCount = 20, kItemCount = 24, kItem1 = 25, kItem2 = 26;

}  // namespace

TEST_F(RoomFiles, WriterStoresTheRoomByteForByte) {
  BuildSmallRoom(w);
  // Exact equality: padding, entry widths and CR LF line ends must all match kSmallRoom.
  EXPECT_EQ(RoomFileText(w), kSmallRoom);
}

TEST_F(RoomFiles, SizeLineHoldsFourDigits) {
  BuildSmallRoom(w);
  // 40 and 30 fill both two-digit halves of the size line.
  w.roomWidth = 40;
  w.roomHeight = 30;
  const std::string text = RoomFileText(w);
  // The title is 16 characters plus CR LF, so searching from 18 finds the CR LF after "4030" at
  // 22, and the prefix ends at 24, where the first grid row starts.
  EXPECT_EQ(text.substr(0, text.find("\r\n", 18) + 2), "[kambario dydis]\r\n4030\r\n");
  // 30 rows of 40 entries of 3 characters follow.
  EXPECT_EQ(text.find("\r\n", 24) - 24, 120u);
}

TEST_F(RoomFiles, RoomWrittenAndReadBackIsTheSame) {
  BuildSmallRoom(w);
  const std::string text = RoomFileText(w);
  // The text is kept while the world is reset, so what the checks below see has to come from
  // reading it.
  ResetWorld();
  w.cells[14][1] = TCell{2, 1, 1, 1};  // outside the room: never touched
  w.cells[3][3] = TCell{0, 1, 1, 1};   // inside: replaced, marks cleared
  ApplyRoom(w, Read(text));

  EXPECT_EQ(w.roomWidth, 13);
  EXPECT_EQ(w.roomHeight, 10);
  for (int32_t c = 1; c <= 13; ++c)
    for (int32_t r = 1; r <= 10; ++r) {
      const TCell& cell = w.cells[c][r];
      SCOPED_TRACE(testing::Message() << "cell " << c << "," << r);
      // Expected tile per cell: every cell of row 10 is 0, row 9 holds 3, 1 and 2 at columns 1, 2
      // and 13, and every other cell is -1, the value an "f  " entry reads as.
      const int32_t tile = r == 10 ? 0 : r == 9 && c == 1 ? 3 : r == 9 && c == 2 ? 1 : r == 9 && c == 13 ? 2 : -1;
      EXPECT_EQ(cell.tile, tile);  // the erased cell at 5,5 comes back with -1
      // A cell is solid exactly when the file gave it a block.
      EXPECT_EQ(cell.solid, tile >= 0 ? 1 : 0);
      EXPECT_EQ(cell.occupied, 0);
      EXPECT_EQ(cell.weaponHere, 0);
    }
  EXPECT_EQ(w.cells[14][1].tile, 2);
  EXPECT_EQ(w.cells[14][1].occupied, 1);

  EXPECT_EQ(w.hero.x, 125);  // the hero's place is not rounded
  EXPECT_EQ(w.hero.y, 480);
  EXPECT_EQ(w.hero.step, 12);
  EXPECT_EQ(w.Creatures(TCreatureKind::Cake).count, 1);
  EXPECT_EQ(w.Creatures(TCreatureKind::Cake).slots[1].x, 120);
  // The section after the cakes has a count of 0, and FakeHero is expected to come back with none.
  EXPECT_EQ(w.Creatures(TCreatureKind::FakeHero).count, 0);
  ASSERT_EQ(w.Creatures(TCreatureKind::Cup).count, 2);
  EXPECT_EQ(w.Creatures(TCreatureKind::Cup).slots[2].x, 360);
  EXPECT_EQ(w.Creatures(TCreatureKind::Cup).slots[2].y, 60);
  ASSERT_EQ(w.itemCount, 2);
  EXPECT_EQ(w.items[1].x, 60);
  EXPECT_EQ(w.items[1].kind, 3);
  // Item 1 was built with a last field of 1; the file does not hold it, so it comes back 0.
  EXPECT_EQ(w.items[1].taken, 0);
  EXPECT_EQ(w.items[2].y, 480);
  EXPECT_EQ(w.items[2].kind, 7);

  // Writing the applied world again must give the same text, so nothing the writer stores is lost
  // on reading.
  EXPECT_EQ(RoomFileText(w), text);  // and written again, the same bytes
}

TEST_F(RoomFiles, ReaderToleratesWhatDoesNotChangeTheRoom) {
  const TRoom original = Read(kSmallRoom);
  std::string stripped;  // every line's trailing blanks gone
  for (size_t start = 0, end; (end = kSmallRoom.find("\r\n", start)) != std::string::npos; start = end + 2) {
    std::string line = kSmallRoom.substr(start, end - start);
    // find_last_not_of returns npos on an all-blank line and npos + 1 wraps to 0, so such a line
    // becomes empty; kEmptyRow loses its last two blanks, 39 characters becoming 37.
    line.erase(line.find_last_not_of(' ') + 1);
    stripped += line + "\r\n";
  }
  std::string renamedSections = kSmallRoom;
  // Each title occurs once, so replacing its first occurrence replaces it; the reader must not
  // depend on what the title lines say.
  for (const char* title : {"[kambario dydis]", "[zmones]", "[tortai]", "[kazkas]", "[puodukai]", "[deimantai]"})
    renamedSections.replace(renamedSections.find(title), std::strlen(title), "anything at all");
  std::string crOnly, lfOnly;
  for (char ch : kSmallRoom)
    if (ch != '\n') crOnly += ch;
  for (char ch : kSmallRoom)
    if (ch != '\r') lfOnly += ch;

  // Each case is kSmallRoom altered in one way that must not change the room read from it.
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"trailing blanks stripped", stripped},
      {"section lines edited", renamedSections},
      {"an empty line for a section line", WithLine(0, "")},
      {"no line end after the last line", kSmallRoom.substr(0, kSmallRoom.size() - 2)},
      {"lines ended by CR alone", crOnly},
      {"lines ended by LF alone", lfOnly},
      {"LF alone with trailing blanks stripped", [&] {
         // Combines two tolerated changes: LF-only line ends on the already stripped text.
         std::string t;
         for (char ch : stripped)
           if (ch != '\r') t += ch;
         return t;
       }()},
      {"Ctrl+Z and more after the end", kSmallRoom + "\x1a" + "garbage"},
      {"lines after the last collectible", kSmallRoom + "more\r\nlines\r\n"},
      {"a grid row longer than the room", WithLine(kRow5, kEmptyRow + "t 0t 0")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TRoom room;
    // An ASSERT inside the loop ends the whole test at the first case that throws, and
    // SCOPED_TRACE names that case.
    ASSERT_NO_THROW(room = Read(c.text));
    ExpectSameRoom(room, original);
  }
}

TEST_F(RoomFiles, OnlyALowerCaseTIsABlock) {
  // Column 1 gets an upper-case T and column 13 an x; both must read as empty (-1), while the
  // lower-case t in column 2 still gives block 1.
  const TRoom room = Read(WithLine(kRow9, "T 3t 1" + Repeat("f  ", 10) + "x 2"));
  EXPECT_EQ(room.tiles[1][9], -1);
  EXPECT_EQ(room.tiles[2][9], 1);
  EXPECT_EQ(room.tiles[13][9], -1);
}

TEST_F(RoomFiles, BrokenFilesAreRefusedNamingTheFileAndTheFault) {
  // EInOutError is expected for values that parse but do not fit and for a file that ends early;
  // EConvertError for a field whose text is not a number.
  enum Error { InOut, Convert };
  // Cuts the file where the two empty rows just before row 9 begin, so the grid is incomplete.
  const std::string upToRow5 = kSmallRoom.substr(0, kSmallRoom.find(kEmptyRow + "\r\n" + kEmptyRow + "\r\nt 3"));
  // "a width of one digit" reads " 5" as 5, which is then refused as a size; "cut after the hero's
  // title" keeps the 8-character title and its CR LF (find + 10) and no hero line.
  const struct {
    const char* what;
    std::string text;
    Error error;
    const char* says;
  } cases[] = {
      {"too narrow", WithLine(kSizeLine, "1210"), InOut, "12 x 10"},
      {"too low", WithLine(kSizeLine, "1309"), InOut, "13 x 9"},
      {"a negative width", WithLine(kSizeLine, "-110"), InOut, "-1 x 10"},
      {"a width of one digit", WithLine(kSizeLine, " 510"), InOut, "5 x 10"},
      {"a size that is no number", WithLine(kSizeLine, "ab10"), Convert, "kambario pločio"},
      {"a size line cut short", WithLine(kSizeLine, "13"), Convert, "kambario aukščio"},
      {"256 cakes", WithLine(kCakeCount, "256"), InOut, "tortų skaičius 256"},
      {"a negative count", WithLine(kCupCount, "-1"), InOut, "puodukų skaičius -1"},
      {"300 collectibles", WithLine(kItemCount, "300"), InOut, "renkamų daiktų skaičius 300"},
      {"a count with a blank after it", WithLine(kCakeCount, "1 "), Convert, "tortų skaičiaus"},
      {"a hero x that is no number", WithLine(kHeroLine, "  6a 480"), Convert, "herojaus x"},
      {"a hero y left empty", WithLine(kHeroLine, " 125"), Convert, "herojaus y"},
      {"the hero right of the room", WithLine(kHeroLine, " 780 480"), InOut, "už kambario ribų"},
      {"the hero above the room", WithLine(kHeroLine, " 120 -60"), InOut, "už kambario ribų"},
      {"the hero below the room", WithLine(kHeroLine, " 120 600"), InOut, "už kambario ribų"},
      {"a cake left of the room", WithLine(kCake, " -60 480"), InOut, "už kambario ribų"},
      {"a block number that is no number", WithLine(kRow9, "tab" + Repeat("f  ", 12)), Convert,
       "9-osios eilės 1-ojo stulpelio"},
      {"a negative block number", WithLine(kRow9, "f  t-1" + Repeat("f  ", 11)), InOut, "9-osios eilės 2-ojo stulpelio"},
      {"a collectible kind that is no number", WithLine(kItem1, "  60  60x"), Convert, "rūšies"},
      {"a collectible kind beyond 255", WithLine(kItem2, " 720 480256"), InOut, "rūšis 256"},
      {"a collectible without a kind", WithLine(kItem2, " 720 480"), Convert, "rūšies"},
      {"an empty file", "", InOut, "baigiasi per anksti"},
      {"only the size", Lines({"[kambario dydis]", "1310"}), InOut, "baigiasi per anksti"},
      {"cut in the grid", upToRow5, InOut, "baigiasi per anksti"},
      {"cut after the hero's title", kSmallRoom.substr(0, kSmallRoom.find("[zmones]") + 10), InOut, "baigiasi per anksti"},
      {"one collectible of two", kSmallRoom.substr(0, kSmallRoom.find(" 720 4807")), InOut, "baigiasi per anksti"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each type is caught on its own so the case's expected kind can be checked; either way the
    // message must name broken.MG and hold the case's words, and any other exception type escapes
    // and fails the test.
    try {
      Read(c.text, "broken.MG");
      // Reached only when Read returns without throwing.
      ADD_FAILURE() << "read without an error";
    } catch (const EInOutError& e) {
      EXPECT_EQ(c.error, InOut) << e.what();
      EXPECT_NE(std::string(e.what()).find("broken.MG"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    } catch (const EConvertError& e) {
      EXPECT_EQ(c.error, Convert) << e.what();
      EXPECT_NE(std::string(e.what()).find("broken.MG"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

// Each kind of fault the reader finds is told in the game's own language,
// in letters a Windows-1257 text can hold, and still names the file and the
// line, so that a player can find the fault in the file.
TEST_F(RoomFiles, EveryFaultIsToldInLithuanianWithTheFileAndLine) {
  // Every message must start with the file's name in quotes, hold the words of its kind of fault
  // and end with the 1-based line number in parentheses.
  const struct {
    const char* kind;
    std::string text;
    int32_t line;     // 1-based, as the message counts
    const char* says; // the words of this kind of fault
  } cases[] = {
      {"a file cut short", Lines({"[kambario dydis]"}), 2, "trūksta kambario dydžio: failas baigiasi per anksti"},
      {"a field that is no number", WithLine(kSizeLine, "ab10"), 2,
       "neteisinga kambario pločio reikšmė: „ab“ nėra sveikasis skaičius"},
      {"a size no room has", WithLine(kSizeLine, "1209"), 2, "kambario dydis 12 x 9 netinka"},
      {"a negative block", WithLine(kRow9, "f  t-1" + Repeat("f  ", 11)), 11,
       "9-osios eilės 2-ojo stulpelio bloko numeris -1 netinka"},
      {"the hero outside", WithLine(kHeroLine, " 780 480"), 14, "herojaus padėtis 780, 480 yra už kambario ribų"},
      {"a cake outside", WithLine(kCake, " -60 480"), 17, "vieno iš tortų padėtis -60, 480 yra už kambario ribų"},
      {"too many cakes", WithLine(kCakeCount, "256"), 16, "tortų skaičius 256 netinka"},
      {"a collectible of no kind", WithLine(kItem2, " 720 480256"), 27, "renkamo daikto rūšis 256 netinka"},
  };
  // Common English words that must not occur as whole words in any message, compared in lower
  // case.
  const std::vector<std::string> english = {"the", "of", "a", "in", "at", "is", "line", "room", "file",
                                            "cut", "short", "holds", "valid", "integer", "value", "outside"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    std::string message;
    try {
      Read(c.text, "Sugedęs.MG");
      ADD_FAILURE() << "read without an error";
      // Skips the checks below, which would otherwise run against an empty message.
      continue;
    } catch (const EGameError& e) {
      message = e.what();
    }
    // rfind starting at position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(message.rfind("Kambario faile „Sugedęs.MG“ ", 0), 0u) << message;
    EXPECT_NE(message.find(c.says), std::string::npos) << message;
    const std::string where = " (eilutė " + std::to_string(c.line) + ").";
    // min keeps the start of substr inside the string when a message is shorter than the expected
    // ending, so the comparison fails instead of throwing.
    EXPECT_EQ(message.substr(message.size() - std::min(message.size(), where.size())), where) << message;
    // The whole message must fit Windows-1257, the file name and quote marks included.
    EXPECT_TRUE(FitsCp1257(message)) << message;
    std::string word;
    // The appended blank ends the last word, so it is checked like the others.
    for (const char ch : message + " ") {
      const auto byte = static_cast<unsigned char>(ch);
      if (std::isalpha(byte) || byte >= 0x80) {  // a Lithuanian letter is part of its word
        word += char(std::tolower(byte));
        continue;
      }
      // Whole words are compared, so a Lithuanian word that merely contains "a" or "in" passes; an
      // empty word between two separators matches nothing.
      EXPECT_EQ(std::count(english.begin(), english.end(), word), 0) << "\"" << word << "\" in " << message;
      word.clear();
    }
  }
}

TEST_F(RoomFiles, AMissingFileIsAnInOutErrorNamingIt) {
  MakeGameFolder();
  TRoom room;
  try {
    ReadRoomFile(RoomPath("Nėra.MG"), room);
    ADD_FAILURE() << "read a file that is not there";
  } catch (const EInOutError& e) {
    // The message must hold the path from the room folder down, not only the bare file name.
    EXPECT_NE(std::string(e.what()).find("Kambariai/Nėra.MG"), std::string::npos) << e.what();
  }
}

TEST_F(RoomFiles, RoomPathIsInTheRoomFolderBesideTheProgram) {
  const std::string folder = MakeGameFolder();
  // The expected path is the string MakeGameFolder returns followed directly by Kambariai/ and the
  // name, info.MG included.
  EXPECT_EQ(RoomPath("Žalias.MG"), folder + "Kambariai/Žalias.MG");
  EXPECT_EQ(RoomPath("info.MG"), folder + "Kambariai/info.MG");
}

TEST_F(RoomFiles, RoomListEndsAtItsFirstEmptyLine) {
  // Any of CR LF, CR alone or LF alone ends a line, so LF then CR makes an empty line; the list
  // stops at the first empty line or at Ctrl+Z, and blanks inside names are kept; the last case
  // checks that Windows-1257 bytes come out as the listed names.
  const struct {
    const char* what;
    std::string bytes;
    std::vector<std::string> names;
  } cases[] = {
      {"two names", "a.MG\r\nb.MG\r\n", {"a.MG", "b.MG"}},
      {"an empty first line", "\r\na.MG\r\n", {}},
      {"an empty third line", "a.MG\r\nb.MG\r\n\r\nc.MG\r\n", {"a.MG", "b.MG"}},
      {"no line end after the last name", "a.MG\r\nb.MG", {"a.MG", "b.MG"}},
      {"blanks are kept", "  \r\n x .MG \r\n", {"  ", " x .MG "}},
      {"CR alone ends a line", "a.MG\rb.MG\r", {"a.MG", "b.MG"}},
      {"a lone LF ends a line too", "a.MG\nb.MG\r\n", {"a.MG", "b.MG"}},
      {"LF alone throughout", "a.MG\nb.MG\nc.MG\n", {"a.MG", "b.MG", "c.MG"}},
      {"a line added with LF to a CR LF list", "a.MG\r\nb.MG\r\nc.MG\n", {"a.MG", "b.MG", "c.MG"}},
      {"an empty LF line ends the list", "a.MG\n\nb.MG\n", {"a.MG"}},
      {"an empty first LF line", "\na.MG\n", {}},
      {"LF then CR is two line ends", "a.MG\n\rb.MG\r\n", {"a.MG"}},
      {"an empty file", "", {}},
      {"Ctrl+Z ends the file", "a.MG\r\n\x1a" "b.MG\r\n", {"a.MG"}},
      {"Windows-1257 letters", "\xde" "alias.MG\r\nKel\xeb" "s \xe0\xfe.MG\r\n", {"Žalias.MG", "Kelės ąž.MG"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ReadRoomList(Bytes(c.bytes)), c.names);
  }
}

TEST_F(RoomFiles, RoomListHoldsAtMost65535Names) {
  // 65537 names go in and only the first 65535 come out; the surplus is dropped without an error.
  const std::vector<std::string> names = ReadRoomList(Bytes(Repeat("r.MG\r\n", 65537)));
  EXPECT_EQ(names.size(), 65535u);
}

TEST_F(RoomFiles, RoomListTextIsWindows1257AndReadsBack) {
  // The array is indexed from 1: names[0] is never written, and a count of 3 takes names[1] to
  // names[3].
  const std::string names[] = {"unused", "Žalias.MG", " su tarpais .MG", "b.MG"};
  const std::string text = RoomListText(names, 3);
  // Each name goes out in Windows-1257 followed by CR LF; the text then reads back as the same
  // names, and a count of 0 gives an empty text.
  EXPECT_EQ(text, "\xde" "alias.MG\r\n su tarpais .MG\r\nb.MG\r\n");
  EXPECT_EQ(ReadRoomList(Bytes(text)), (std::vector<std::string>{names[1], names[2], names[3]}));
  EXPECT_EQ(RoomListText(names, 0), "");
}

class RoomWriters : public RoomFiles {
 protected:
  // Every writer test starts with a one-name list held both in memory and in Kambariai/info.MG, so
  // each change can be checked in both places.
  void SetUp() override {
    RoomFiles::SetUp();
    MakeGameFolder();
    Main.CreateComponents();
    Main.world.roomCount = 1;
    Main.world.roomFiles[1] = "Pirmas.MG";
    WriteGameFile("Kambariai/info.MG", "Pirmas.MG\r\n");
  }
};

TEST_F(RoomWriters, NewNameJoinsTheListOnDiskAndInMemory) {
  Main.editor.AddToRoomList("Antras ž.MG");
  EXPECT_EQ(Main.world.roomCount, 2);
  EXPECT_EQ(Main.world.roomFiles[2], "Antras ž.MG");
  // The list file is rewritten in full, the new name in Windows-1257 after the old one, each
  // followed by CR LF.
  EXPECT_EQ(ReadGameFile("Kambariai/info.MG"), "Pirmas.MG\r\nAntras \xfe.MG\r\n");
}

TEST_F(RoomWriters, FailedListWriteKeepsTheOldListAndCount) {
  // A folder where the new list would be written first makes the write fail.
  fs::create_directory(RoomPath("info.MG.tmp"));
  // After the failure, neither the in-memory count, slot 2 nor the file on disk may show the new
  // name.
  EXPECT_THROW(Main.editor.AddToRoomList("Antras.MG"), EInOutError);
  EXPECT_EQ(Main.world.roomCount, 1);
  EXPECT_EQ(Main.world.roomFiles[2], "");
  EXPECT_EQ(ReadGameFile("Kambariai/info.MG"), "Pirmas.MG\r\n");
}

TEST_F(RoomWriters, FullListTakesNoMoreNames) {
  // 65535 is the most names ReadRoomList returns; one more must be refused without touching the
  // count or the file.
  Main.world.roomCount = 65535;
  EXPECT_THROW(Main.editor.AddToRoomList("Dar.MG"), EInOutError);
  EXPECT_EQ(Main.world.roomCount, 65535);
  EXPECT_EQ(ReadGameFile("Kambariai/info.MG"), "Pirmas.MG\r\n");
  // Puts the count back to 1, matching the one name the list file holds.
  Main.world.roomCount = 1;
}

TEST_F(RoomWriters, NamesThatCannotBeOneRoomFileAreRefused) {
  // An empty name, either slash, a line break and characters outside what a room name may hold;
  // both SaveRoomAs and AddToRoomList must refuse each one.
  for (const std::string name : {"", "kitur/a.MG", "kitur\\a.MG", "a\r\nb.MG", "漢字.MG"}) {
    SCOPED_TRACE(name);
    // The room is rebuilt on every pass so that SaveRoomAs always has a room to write and only the
    // name can cause the refusal.
    BuildSmallRoom(Main.world);
    EXPECT_THROW(Main.editor.SaveRoomAs(name), EInOutError);
    EXPECT_THROW(Main.editor.AddToRoomList(name), EInOutError);
    EXPECT_EQ(Main.world.roomCount, 1);
    EXPECT_EQ(ReadGameFile("Kambariai/info.MG"), "Pirmas.MG\r\n");
  }
  // No folder was made for the slashed names, and Kambariai holds only info.MG, so no refused name
  // left a file behind.
  EXPECT_FALSE(fs::exists(GamePath("kitur")));
  EXPECT_EQ(std::distance(fs::directory_iterator(GamePath("Kambariai")), fs::directory_iterator()), 1);
}

TEST_F(RoomWriters, SavedRoomReplacesAFileOfTheSameNameAndLeavesForTheTitle) {
  WriteGameFile("Kambariai/Naujas.MG", "an old file");
  BuildSmallRoom(Main.world);
  Main.editorTimer.SetEnabled(true);
  // The save must overwrite the old file with kSmallRoom's exact bytes, then switch from the
  // editor timer to the title timer.
  Main.editor.SaveRoomAs("Naujas.MG");
  EXPECT_EQ(ReadGameFile("Kambariai/Naujas.MG"), kSmallRoom);
  EXPECT_TRUE(Main.titleTimer.Enabled());
  EXPECT_FALSE(Main.editorTimer.Enabled());
}

TEST_F(RoomWriters, FailedRoomWriteKeepsTheOldFileAndTheEditor) {
  WriteGameFile("Kambariai/Naujas.MG", "an old file");
  // As with the list, a folder at the name the file is first written to makes the save fail; both
  // the old file and the running editor must survive.
  fs::create_directory(RoomPath("Naujas.MG.tmp"));
  BuildSmallRoom(Main.world);
  Main.editorTimer.SetEnabled(true);
  EXPECT_THROW(Main.editor.SaveRoomAs("Naujas.MG"), EInOutError);
  EXPECT_EQ(ReadGameFile("Kambariai/Naujas.MG"), "an old file");
  EXPECT_TRUE(Main.editorTimer.Enabled());
}
