// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/language.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/messages.h"
#include "shell/command_line.h"
#include "shell/settings_file.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Opens in binary mode so that the bytes compare exactly with SettingsText, with no newline
// translation on any platform.
std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

// The expected codes drop the encoding after the dot and the modifier after '@', and turn '-' into
// '_'. "C", "C.UTF-8", "POSIX" and the empty name give an empty code, which means no translation.
TEST(Language, CodesOfLocaleNames) {
  const struct {
    const char* locale;
    const char* code;
  } cases[] = {{"en_US.UTF-8", "en_US"}, {"en", "en"},   {"lt-LT", "lt_LT"}, {"de_DE@euro", "de_DE"},
               {"C", ""},                {"C.UTF-8", ""}, {"POSIX", ""},      {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(LanguageCode(c.locale), c.code) << c.locale;
}

// The wanted names come in priority order: the command line's, the settings', then the system's.
// Empty entries are skipped, and the first name with a catalogue wins. "en_US" falls back to "en"
// when only the language has one. An untranslated locale or Lithuanian ends the search with ""
// even when a later name has a catalogue, as {"C.UTF-8", "en_US"} shows.
TEST(Language, TheFirstWantedWithACatalogueIsSpoken) {
  const std::set<std::string> catalogues = {"en", "en_GB", "de"};
  // Stands in for a look into the data folder. It only tells whether a catalogue for the code
  // exists.
  const auto has = [&](const std::string& code) { return catalogues.count(code) != 0; };
  const struct {
    std::vector<std::string> wanted;
    const char* spoken;
  } cases[] = {
      {{}, ""},                                  // no language at all: the game's own
      {{"", "", "en_US.UTF-8"}, "en"},           // nothing chosen: the system's
      {{"en_GB"}, "en_GB"},                      // a country's own catalogue before its language's
      {{"de-DE", "en"}, "de"},                   // a browser's name
      {{"fr_FR", "en_US"}, "en"},                // one without a catalogue is passed over
      {{"C.UTF-8", "en_US"}, ""},                // the untranslated locale
      {{"POSIX", "en"}, ""},
      {{"lt_LT.UTF-8", "en"}, ""},               // Lithuanian is the game's own words
      {{"lt", "en"}, ""},
      {{"en", "lt"}, "en"},                      // the command line's over the settings' and the system's
      {{"", "de", "en_US"}, "de"},               // the settings' over the system's
      {{"xx", "yy"}, ""},
  };
  for (const auto& c : cases) {
    std::string names;
    // Quotes each name so that empty entries show in a failure message.
    for (const std::string& w : c.wanted) names += "'" + w + "' ";
    EXPECT_EQ(ChooseLanguage(c.wanted, has), c.spoken) << names;
  }
}

TEST(Language, SpeakingTakesTheCatalogueOfTheDataFolder) {
  TTempFolder folder{"language"};
  // Ends in '/', because CataloguePath joins the folder directly with "locale/<code>.mo".
  const std::string data = folder.Path().string() + "/";
  fs::create_directories(folder.Path() / "locale");
  fs::copy_file(fs::path(PELNORAT_GAME_DIR) / "locale" / "en.mo", folder.Path() / "locale" / "en.mo");
  EXPECT_EQ(CataloguePath(data, "en"), data + "locale/en.mo");

  // SpeakLanguage loads the chosen catalogue into state shared with Tr, so each call replaces what
  // the one before it loaded. The order of these steps is therefore part of the test.
  EXPECT_EQ(SpeakLanguage({"en_US.UTF-8"}, data), "en");
  EXPECT_EQ(Tr("Ar tikrai išeinate?"), "Do you really want to quit?");
  // A choice of "" also drops the catalogue loaded before it, so Tr returns its argument
  // unchanged.
  EXPECT_EQ(SpeakLanguage({"C.UTF-8", "en"}, data), "");
  EXPECT_EQ(Tr("Ar tikrai išeinate?"), "Ar tikrai išeinate?");
  EXPECT_EQ(SpeakLanguage({"en"}, data), "en");
  EXPECT_EQ(SpeakLanguage({"lt"}, data), "");
  EXPECT_EQ(Tr("Ar tikrai išeinate?"), "Ar tikrai išeinate?");
  // A name that would lead out of the folder names no catalogue.
  fs::create_directories(folder.Path() / "x");
  // Puts a real catalogue where "../x/en" would reach it. The empty result then shows the name
  // itself is refused, not a missing file.
  fs::copy_file(folder.Path() / "locale" / "en.mo", folder.Path() / "x" / "en.mo");
  EXPECT_EQ(SpeakLanguage({"../x/en"}, data), "");
  // A catalogue that cannot be read leaves the game's own words.
  std::ofstream(folder.Path() / "locale" / "de.mo") << "no catalogue";
  // A de.mo that is not a catalogue gives "", and Tr falls back to the source text.
  EXPECT_EQ(SpeakLanguage({"de"}, data), "");
  EXPECT_EQ(Tr("Taip"), "Taip");
  // Clears the shared catalogue so that later tests start untranslated.
  UseNoCatalogue();
}

// Lines are trimmed of spaces and "\r", lines starting with '#' are ignored, and the last language
// line wins. A value that is not a code, or that is empty, yields "".
TEST(SettingsLanguage, TheLanguageLineOfASettingsText) {
  const struct {
    const char* text;
    const char* language;
  } cases[] = {
      {"", ""},
      {"difficulty=1\n", ""},
      {"language=en\n", "en"},
      {"difficulty=1\r\n  language = en_GB \r\nmusicOn=0\n", "en_GB"},
      {"# language=de\n", ""},                       // a comment
      {"language=de\nlanguage=en\n", "en"},           // the last line counts
      {"language=../../etc\n", ""},                   // no code
      {"language=\n", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(SettingsLanguage(c.text), c.language) << c.text;
  // The settings themselves read past it.
  TSettings settings = kStartSettings;
  // An empty result means no error: the language key does not stop ParseSettings, which still
  // reads the musicOn after it.
  EXPECT_EQ(ParseSettings("language=en\nmusicOn=0\n", settings), "");
  EXPECT_EQ(settings.musicOn, 0);
}

// Load remembers the file's language line, and Keep writes SettingsText followed by that line. The
// settings text itself never carries the language.
TEST(SettingsLanguage, TheOptionsScreensSavesKeepTheLanguageLine) {
  TTempFolder folder{"settings-language"};
  const std::string file = (folder.Path() / "settings.txt").string();
  std::ofstream(file) << "language=en\nmusicOn=1\n";
  TSettingsKeeper keeper;
  keeper.SetFile(file);
  const TSettingsLoad load = keeper.Load();
  EXPECT_EQ(load.source, TSettingsSource::Loaded);
  EXPECT_EQ(load.language, "en");
  TSettings changed = load.settings;
  changed.musicOn = 0;
  EXPECT_EQ(keeper.Keep(changed), "");
  EXPECT_EQ(Read(file), SettingsText(changed) + "language=en\n");
  EXPECT_EQ(LoadSettings(file).language, "en");

  // A file broken elsewhere still names its language, and the rewrite keeps it.
  std::ofstream(file, std::ios::trunc) << "musicOn=9\nlanguage=de\n";
  const TSettingsLoad broken = keeper.Load();
  EXPECT_EQ(broken.source, TSettingsSource::Broken);
  EXPECT_EQ(broken.language, "de");
  EXPECT_EQ(keeper.Keep(changed), "");
  EXPECT_EQ(Read(file), SettingsText(changed) + "language=de\n");

  // Without the line, nothing is added.
  std::ofstream(file, std::ios::trunc) << "musicOn=1\n";
  // The result is discarded on purpose: reloading alone replaces the remembered language with
  // none.
  keeper.Load();
  EXPECT_EQ(keeper.Keep(changed), "");
  EXPECT_EQ(Read(file), SettingsText(changed));
}

TEST(LanguageOption, TheCommandLineNamesTheLanguage) {
  const struct {
    std::vector<const char*> args;
    const char* language;
  } cases[] = {{{"pelnorat"}, ""}, {{"pelnorat", "--lang", "en"}, "en"}, {{"pelnorat", "--lang=lt_LT"}, "lt_LT"},
               {{"pelnorat", "--room", "Tolyn", "--lang", "en"}, "en"}};
  for (const auto& c : cases) {
    // The vector's data() serves as the argv array, and its size as argc.
    const TCommandLine line = ParseCommandLine(int(c.args.size()), c.args.data());
    EXPECT_TRUE(line.run);
    EXPECT_EQ(line.language, c.language);
  }
  // "--lang" as the last argument has no code after it. The parse is refused with exit status 2
  // and an error naming the option.
  const char* noCode[] = {"pelnorat", "--lang"};
  const TCommandLine refused = ParseCommandLine(2, noCode);
  EXPECT_FALSE(refused.run);
  EXPECT_EQ(refused.exitStatus, 2);
  EXPECT_NE(refused.err.find("--lang needs CODE"), std::string::npos) << refused.err;
  const char* help[] = {"pelnorat", "--help"};
  EXPECT_NE(ParseCommandLine(2, help).out.find("--lang CODE"), std::string::npos);
}
