// SPDX-License-Identifier: GPL-3.0-or-later
// The faults the readers and the room store find are said in the language the
// player speaks: English with "en", and with "lt" (or no language) the game's
// own Lithuanian words, exactly as they have always been.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/media_player.h"
#include "platform/messages.h"
#include "platform/picture_list.h"
#include "platform/sound_list.h"
#include "rooms/room_file.h"
#include "rooms/room_store.h"
#include "shell/language.h"

namespace {

// Each char of the string becomes one byte, so the escapes and the little- and big-endian pieces
// built below reach the readers exactly as written.
std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// Every line, the last one too, ends in CRLF: Lines({"a", "b"}) gives "a\r\nb\r\n".
std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

// Least significant byte first: Le32(1) gives the bytes 01 00 00 00.
std::string Le32(uint32_t v) {
  return {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char(v >> 24)};
}
std::string Le16(uint16_t v) { return {char(v & 0xff), char(v >> 8)}; }
// Most significant byte first, as the MIDI header below needs: Be16(96) gives 00 60.
std::string Be16(uint16_t v) { return {char(v >> 8), char(v & 0xff)}; }

// What the action says when it fails: the message of its exception.
std::string Said(const std::function<void()>& action) {
  // Only EGameError is caught, so any other exception escapes and fails the test on its own.
  try {
    action();
  } catch (const EGameError& e) {
    return e.what();
  }
  // An action that returns normally yields this text, which matches no expected message, so the
  // case fails and shows it.
  return "(nothing failed)";
}

// The room is always read under the name "Mano.MG", the name both expected texts quote.
std::string ReadRoom(const std::string& text) {
  return Said([&] {
    TRoom room;
    ReadRoomBytes(Bytes(text), "Mano.MG", room);
  });
}

// The cut-short case puts ten of these rows between the size line and the sections that follow.
const std::string kEmptyRow(39, ' ');

// The label goes into the failure output, said runs the fault in whatever language is current, and
// the two texts are what each language must give.
struct TFaultCase {
  const char* what;
  std::function<std::string()> said;
  const char* lithuanian;
  const char* english;
};

const TFaultCase kFaults[] = {
    {"a room file's wrong value, with its line",
     [] { return ReadRoom(Lines({"[kambario dydis]", "xx10"})); },
     "Kambario faile „Mano.MG“ neteisinga kambario pločio reikšmė: „xx“ nėra sveikasis skaičius (eilutė 2).",
     "In the room file “Mano.MG”, the value of the room width is wrong: “xx” is not a whole number (line 2)."},
    {"a room file cut short in a creature's section",
     [] {
       std::vector<std::string> lines{"[kambario dydis]", "1310"};
       for (int r = 0; r < 10; ++r) lines.push_back(kEmptyRow);
       for (const char* line : {"[zmones]", " 125 480", "[tortai]", "1"}) lines.push_back(line);
       return ReadRoom(Lines(lines));
     },
     "Kambario faile „Mano.MG“ trūksta vieno iš tortų padėties: failas baigiasi per anksti (eilutė 17).",
     "In the room file “Mano.MG”, the position of one of the cakes is missing: the file ends too early (line 17)."},
    {"a room file's block out of its range",
     [] { return ReadRoom(Lines({"[kambario dydis]", "1310", "f  t-1"})); },
     "Kambario faile „Mano.MG“ 1-osios eilės 2-ojo stulpelio bloko numeris -1 netinka: jis negali būti "
     "neigiamas (eilutė 3).",
     "In the room file “Mano.MG”, the block number -1 at row 1, column 2 does not fit: it cannot be negative "
     "(line 3)."},
    {"a save under the name of a file of the game",
     [] { return SaveRoomFiles({.fileName = "Mano.MG.tmp", .roomText = "x"}).message; },
     "Vardu „Mano.MG.tmp“ kambario įrašyti negalima: tai žaidimo failas.",
     "A room cannot be saved under the name “Mano.MG.tmp”: it is a file of the game."},
    {"a room read from outside the rooms folder",
     [] { return Said([] { ReadRoomStoreFile("../Mano.MG", 100); }); },
     "Kambario failo vardas „../Mano.MG“ netinka: kambariai skaitomi tik iš aplanko „Kambariai“, todėl jame "
     "negali būti ženklų / ir \\, o vardas negali būti „.“ ar „..“.",
     "The room file name “../Mano.MG” cannot be used: rooms are read only from the folder “Kambariai”, so it "
     "cannot hold the characters / and \\, and the name cannot be “.” or “..”."},
    {"a sound list cut short",
     [] { return Said([] { TSoundList().LoadFromBytes(Bytes("DXW1" + Le32(1)), "garsas.dxw"); }); },
     "Failas „garsas.dxw“ sugadintas: jis baigiasi per anksti, trūksta diskretizavimo dažnio.",
     "The file “garsas.dxw” is damaged: it ends too early: the sample rate is missing."},
    {"a picture of no width",
     [] {
       // The size fields 0 and 5 come back in both messages as "0x5".
       return Said([] {
         TPictureList().LoadFromBytes(Bytes("DXG1" + Le32(1) + Le16(0) + Le16(5) + Le16(0)), "siena.dxg");
       });
     },
     "Failas „siena.dxg“ sugadintas: paveikslėlio Nr. 0 dydis 0x5 netinka.",
     "The file “siena.dxg” is damaged: the size 0x5 of picture no. 0 does not fit."},
    {"a MIDI file of an unknown format",
     [] {
       // In the standard MIDI header, the first field after the length 6 is the format, here 2,
       // which is the number both messages name.
       const std::string header = "MThd" + std::string("\0\0\0\6", 4) + Be16(2) + Be16(1) + Be16(96);
       return Said([&] { MidiLengthMs(Bytes(header), "Game1.mid"); });
     },
     "Failas „Game1.mid“ sugadintas: nežinomas MIDI formatas 2.",
     "The file “Game1.mid” is damaged: an unknown MIDI format 2."},
};

// The game's data folder, with the catalogues the build made.
const std::string kData = std::string(PELNORAT_GAME_DIR) + "/";

class FaultMessages : public ::testing::Test {
 protected:
  // Drops any catalogue a test took, so the next test's messages start from the game's own words.
  void TearDown() override { UseNoCatalogue(); }
};

}  // namespace

TEST_F(FaultMessages, AreSaidInEnglishWithEn) {
  // The language list and the data folder that holds the built catalogues are given, and "en" must
  // be the language chosen.
  ASSERT_EQ(SpeakLanguage({"en"}, kData), "en");
  for (const TFaultCase& c : kFaults) EXPECT_EQ(c.said(), c.english) << c.what;
}

TEST_F(FaultMessages, AreTheGamesOwnWordsWithLt) {
  // English first, so that "lt" is seen to drop it.
  ASSERT_EQ(SpeakLanguage({"en"}, kData), "en");
  // With "lt" the result is empty, and the English chosen just before must be gone from every
  // message.
  ASSERT_EQ(SpeakLanguage({"lt"}, kData), "");
  for (const TFaultCase& c : kFaults) EXPECT_EQ(c.said(), c.lithuanian) << c.what;
  // The Lithuanian catalogue, if it is ever taken, says them the same.
  ASSERT_EQ(LoadCatalogue(kData + "locale/lt.mo"), "");
  for (const TFaultCase& c : kFaults) EXPECT_EQ(c.said(), c.lithuanian) << c.what;
}
