// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Placeholders are numbered from 1, and any that cannot be filled stay as written: an out-of-range
// number, {0}, an empty pair of braces, a non-number or an unclosed brace; numbers may have more
// than one digit.
TEST(Messages, FillPutsEachValueWhereItsNumberStands) {
  const struct {
    const char* pattern;
    std::initializer_list<std::string_view> values;
    const char* filled;
  } cases[] = {
      {"Kambarys {1} iš {2}", {"3", "50"}, "Kambarys 3 iš 50"},
      {"Room {2} of {1}", {"50", "3"}, "Room 3 of 50"},      // a translation may turn the order
      {"{1}{1}", {"ab"}, "abab"},
      {"{{1}} stays", {"x"}, "{1}} stays"},                   // "{{" is a brace
      {"{3} and {0} and {} and {x}", {"a", "b"}, "{3} and {0} and {} and {x}"},  // no such value
      {"an open {1", {"a"}, "an open {1"},
      {"ąčęėįšųūž {1}", {"Ž"}, "ąčęėįšųūž Ž"},
      {"{10}", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten"},
  };
  // SCOPED_TRACE adds the pattern to any failure message, since the cases have no labels of their
  // own.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(Fill(c.pattern, c.values), c.filled);
  }
}

namespace {

// The bytes of a .mo file holding `entries` (original, translation; plural
// forms are joined by zero bytes), in little- or big-endian words.
std::string MoBytes(std::vector<std::pair<std::string, std::string>> entries, bool bigEndian = false) {
  // Sorting by original text keeps the originals table in order, as the .mo format lists them, and
  // the empty original holding the catalogue header comes first.
  std::sort(entries.begin(), entries.end());
  const uint32_t n = uint32_t(entries.size());
  std::string out;
  // Writes a 32-bit word in the chosen byte order, so the same entries can be checked as a
  // little-endian and as a big-endian catalogue.
  auto word = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out += char(bigEndian ? (v >> (24 - 8 * i)) & 0xff : (v >> (8 * i)) & 0xff);
  };
  // The layout is seven header words (28 bytes), then the originals table and the translations
  // table of 8 bytes each per entry, then the strings; with 2 entries the tables start at 28 and
  // 44 and the strings at 60.
  const uint32_t originals = 28, translations = originals + 8 * n;
  uint32_t at = translations + 8 * n;
  // The words are the .mo magic, revision 0, the entry count, the offsets of the two tables, a
  // hash table size of 0, and the hash offset set to where the strings begin.
  word(0x950412de), word(0), word(n), word(originals), word(translations), word(0), word(at);
  std::string strings;
  std::vector<std::pair<uint32_t, uint32_t>> places;
  // Each table entry records the string's length without its terminating zero byte and its file
  // offset, which is found by adding the bytes of strings written so far to at.
  for (const auto& e : entries) places.push_back({uint32_t(e.first.size()), at + uint32_t(strings.size())}),
                                strings += e.first + '\0';
  for (const auto& e : entries) places.push_back({uint32_t(e.second.size()), at + uint32_t(strings.size())}),
                                strings += e.second + '\0';
  // All originals' pairs come before all translations' pairs, which matches the two offsets
  // written into the header.
  for (const auto& [length, offset] : places) word(length), word(offset);
  return out + strings;
}

// Plural forms as a catalogue holds them: one after the other, between zero bytes.
std::string Forms(std::initializer_list<std::string> forms) {
  std::string joined;
  // Zero bytes go only between forms, never before the first or after the last; for example
  // Forms({"a", "b"}) is the three bytes a, zero, b.
  for (const std::string& form : forms) joined += (joined.empty() ? "" : std::string(1, '\0')) + form;
  return joined;
}

// A gettext rule with three forms: 0 for 1, 21 and 101; 1 for 2 to 9 and 22; 2 for 0, 10 to 20 and
// multiples of 10.
const std::string kLithuanianRule =
    "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && (n%100<10 || n%100>=20) ? 1 : 2);";

// Each test leaves the game speaking its own words, as every other test expects.
class Catalogue : public ::testing::Test {
 protected:
  // UseNoCatalogue resets the state that Tr and TrN share, so a catalogue loaded by one test
  // cannot change the results of another.
  void TearDown() override { UseNoCatalogue(); }
};

}  // namespace

// A result of -1 marks a rule that cannot be used: it divides by zero, is cut off, lacks nplurals,
// has trailing text, is empty, or picks a form index of nplurals or above, as plural=5 does when
// nplurals=2.
TEST(Messages, PluralRulesPickTheirForm) {
  const struct {
    const char* rule;
    int64_t n;
    int32_t form;
  } cases[] = {
      {kLithuanianRule.c_str(), 1, 0},   {kLithuanianRule.c_str(), 21, 0},  {kLithuanianRule.c_str(), 101, 0},
      {kLithuanianRule.c_str(), 2, 1},   {kLithuanianRule.c_str(), 9, 1},   {kLithuanianRule.c_str(), 22, 1},
      {kLithuanianRule.c_str(), 0, 2},   {kLithuanianRule.c_str(), 10, 2}, {kLithuanianRule.c_str(), 11, 2},
      {kLithuanianRule.c_str(), 12, 2},  {kLithuanianRule.c_str(), 111, 2}, {kLithuanianRule.c_str(), 1000, 2},
      {"nplurals=2; plural=(n != 1);", 1, 0}, {"nplurals=2; plural=(n != 1);", 0, 1},
      {"nplurals=2; plural=n != 1;", 7, 1},  {"nplurals=1; plural=0;", 5, 0},
      {"nplurals=2; plural=n>1;", 1, 0},     {"nplurals=2; plural=n>1;", 2, 1},
      {"nplurals=3; plural=n==1 ? 0 : !(n<=4) ? 2 : 1;", 3, 1}, {"nplurals=3; plural=n==1 ? 0 : !(n<=4) ? 2 : 1;", 5, 2},
      // Rules that cannot be read, or that give a form the rule has not.
      {"nplurals=2; plural=n/0;", 3, -1},    {"nplurals=2; plural=(n;", 3, -1},
      {"plural=n != 1;", 3, -1},             {"nplurals=2; plural=5;", 1, -1},
      {"nplurals=2; plural=n != 1 junk;", 1, -1}, {"", 1, -1},
  };
  // Example: for 12 the Lithuanian rule fails n%10==1, and although n%10 is 2, n%100 is 12, so it
  // falls through to form 2.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.rule) + " n=" + std::to_string(c.n));
    EXPECT_EQ(PluralForm(c.rule, c.n), c.form);
  }
}

TEST_F(Catalogue, TextsAreLookedUpByTheirLithuanianWords) {
  for (const bool bigEndian : {false, true}) {
    SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
    // The entry with an empty original holds the header, and its Plural-Forms line gives the rule
    // that TrN applies to the catalogue's plural forms.
    const std::string mo = MoBytes({{"", "Plural-Forms: nplurals=2; plural=(n != 1);\n"},
                                    {"Ar tikrai išeinate?", "Do you really want to quit?"},
                                    {"Kambarys {1} iš {2}", "Room {1} of {2}"},
                                    {Forms({"{1} taškas", "{1} taškų"}), Forms({"{1} point", "{1} points"})}},
                                   bigEndian);
    // UseCatalogue returns an empty string on success and an error message otherwise.
    ASSERT_EQ(UseCatalogue(mo), "");
    EXPECT_EQ(Tr("Ar tikrai išeinate?"), "Do you really want to quit?");
    EXPECT_EQ(Fill(Tr("Kambarys {1} iš {2}"), {"3", "50"}), "Room 3 of 50");
    EXPECT_EQ(Tr("Pauzė"), "Pauzė");  // a text the catalogue lacks stands as written
    // A plural entry is found by its singular and plural joined by a zero byte, and the
    // catalogue's rule gives form 0 for 1 and form 1 for 7.
    EXPECT_EQ(TrN("{1} taškas", "{1} taškų", 1), "{1} point");
    EXPECT_EQ(TrN("{1} taškas", "{1} taškų", 7), "{1} points");
    // When the catalogue has no such entry, TrN falls back to the given words, taking the second
    // one for any n other than 1.
    EXPECT_EQ(TrN("{1} obuolys", "{1} obuolių", 7), "{1} obuolių");
    UseNoCatalogue();
    EXPECT_EQ(Tr("Ar tikrai išeinate?"), "Ar tikrai išeinate?");
    EXPECT_EQ(TrN("{1} taškas", "{1} taškų", 1), "{1} taškas");
    EXPECT_EQ(TrN("{1} taškas", "{1} taškų", 3), "{1} taškų");
  }
}

// The catalogue's three-form rule overrides the English two-form key: 21 takes form 0, 3 takes
// form 1, and 11 and 20 take form 2.
TEST_F(Catalogue, ThreeFormsFollowTheCataloguesRule) {
  const std::string forms = Forms({"{1} obuolys", "{1} obuoliai", "{1} obuolių"});
  ASSERT_EQ(UseCatalogue(MoBytes({{"", "Plural-Forms: " + kLithuanianRule + "\n"},
                                  {Forms({"{1} apple", "{1} apples"}), forms}})),
            "");
  const struct {
    int64_t n;
    const char* text;
  } cases[] = {{1, "{1} obuolys"}, {21, "{1} obuolys"}, {3, "{1} obuoliai"}, {11, "{1} obuolių"}, {20, "{1} obuolių"}};
  for (const auto& c : cases) EXPECT_EQ(TrN("{1} apple", "{1} apples", c.n), c.text) << c.n;
}

// A load that fails returns a message and keeps the previous catalogue, so "Taip" still translates
// and "Ne" stays untranslated.
TEST_F(Catalogue, BytesThatAreNoCatalogueLeaveTheOneInUse) {
  ASSERT_EQ(UseCatalogue(MoBytes({{"Taip", "Yes"}})), "");
  std::string cut = MoBytes({{"Ne", "No"}});
  cut.resize(cut.size() - 4);  // the last text runs past the end
  std::string wrongMagic = MoBytes({{"Ne", "No"}});
  wrongMagic[0] = 'x';
  std::string tableOutside = MoBytes({{"Ne", "No"}});
  tableOutside[12] = char(0xf0);  // the originals' table far past the end
  // Byte 12 is the low byte of the little-endian originals-offset word, so the table is moved from
  // 28 to 0xf0, which is past the end of the file.
  for (const std::string& bytes : {std::string("short"), cut, wrongMagic, tableOutside}) {
    EXPECT_NE(UseCatalogue(bytes), "");
    EXPECT_EQ(Tr("Taip"), "Yes");
    EXPECT_EQ(Tr("Ne"), "Ne");
  }
  // A file that cannot be read fails just as bad bytes do, and it too leaves the loaded catalogue
  // in place.
  EXPECT_NE(LoadCatalogue("/no/such/folder/en.mo"), "");
  EXPECT_EQ(Tr("Taip"), "Yes");
}

// The catalogues the build compiles from po/.
TEST_F(Catalogue, TheEnglishCatalogueTranslatesTheGamesTexts) {
  // Loads the English catalogue that the build compiled; the top-ten text is given as both
  // singular and plural, and the catalogue supplies English forms chosen by the count.
  ASSERT_EQ(LoadCatalogue(std::string(PELNORAT_GAME_DIR) + "/locale/en.mo"), "");
  EXPECT_EQ(Tr("Ar tikrai išeinate?"), "Do you really want to quit?");
  EXPECT_EQ(Tr("Taip"), "Yes");
  EXPECT_EQ(Fill(Tr("Kambarys {1} iš {2}"), {"2", "9"}), "Room 2 of 9");
  const char* kTopTen = "Jūsų žaidimas pateko į geriausių dešimtuką: {1} vieta, {2} taškų. Įrašykite savo vardą:";
  EXPECT_EQ(Fill(TrN(kTopTen, kTopTen, 1), {"3", "1"}), "Your game made the top ten: place 3, 1 point. Enter your name:");
  EXPECT_EQ(Fill(TrN(kTopTen, kTopTen, 40), {"3", "40"}),
            "Your game made the top ten: place 3, 40 points. Enter your name:");
}

// The Lithuanian catalogue must give back each source text unchanged, including the top-ten text
// for every sampled count, since the source texts are already Lithuanian.
TEST_F(Catalogue, TheLithuanianCatalogueGivesTodaysTexts) {
  const char* kTopTen = "Jūsų žaidimas pateko į geriausių dešimtuką: {1} vieta, {2} taškų. Įrašykite savo vardą:";
  const char* texts[] = {"Ar tikrai išeinate?", "Pauzė", "Kambarys {1} iš {2}", "Atšaukti", "Spausk <`> arba <Enter> tęsti; <ESC> išeiti"};
  ASSERT_EQ(LoadCatalogue(std::string(PELNORAT_GAME_DIR) + "/locale/lt.mo"), "");
  for (const char* text : texts) EXPECT_EQ(Tr(text), text);
  for (const int64_t n : {0, 1, 2, 5, 11, 21, 22, 100}) EXPECT_EQ(TrN(kTopTen, kTopTen, n), kTopTen) << n;
}
