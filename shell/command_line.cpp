// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/command_line.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

#ifndef PELNORAT_VERSION
// When the build defines no version, "0" is what both --version and GameVersion report.
#define PELNORAT_VERSION "0"
#endif

// A command line that cannot be used, as the usual tools end on it.
constexpr int kUsageStatus = 2;

// One row of the option table. OptionNamed finds a row by its long or short name, and Usage builds
// a help line from its name, value word and help. A row with a value word takes the text after '='
// or else the next argument; a row without one takes neither.
struct TOption {
  const char* name;
  const char* shortName;  // nullptr when there is none
  const char* value;      // the word for its value in the help; nullptr when it takes none
  const char* help;
  // Called once for each given option, in command-line order, with its value (empty when it takes
  // none); as each apply only assigns, a repeated option keeps its last value.
  void (*apply)(TCommandLine& line, const std::string& value);
};

// Declared ahead because kOptions names it, while its body needs Usage, which reads kOptions.
void ShowHelp(TCommandLine& line, const std::string&);

void ShowVersion(TCommandLine& line, const std::string&) {
  // Clearing run also stops ParseCommandLine from applying the options after this one; exitStatus
  // stays at its default 0.
  line.run = false;
  line.out = std::string("pelnorat ") + PELNORAT_VERSION + "\n";
}

void StartAtRoom(TCommandLine& line, const std::string& name) { line.room = name; }

void Replay(TCommandLine& line, const std::string& file) { line.replay = file; }

void Check(TCommandLine& line, const std::string& room) { line.check = room; }

void Solve(TCommandLine& line, const std::string& room) { line.solve = room; }

void OutFile(TCommandLine& line, const std::string& file) { line.outFile = file; }

void Language(TCommandLine& line, const std::string& code) { line.language = code; }

// The help lists the options in this order.
constexpr TOption kOptions[] = {
    {"--help", "-h", nullptr, "show this help and end", ShowHelp},
    {"--version", nullptr, nullptr, "show the version and end", ShowVersion},
    {"--room", nullptr, "NAME", "start a game at the room NAME of the room list", StartAtRoom},
    {"--replay", nullptr, "FILE", "play back the recorded game FILE; any key stops it", Replay},
    {"--check", nullptr, "ROOM", "say whether every mug of ROOM (a listed name or a .MG file) can be had, and end",
     Check},
    {"--solve", nullptr, "ROOM", "find a winning run of ROOM and write it as a recording, and end", Solve},
    {"--out", nullptr, "FILE", "where --solve writes the run it found", OutFile},
    {"--lang", nullptr, "CODE", "speak the language CODE (en, lt, ...) whatever the system prefers", Language},
};

std::string Usage() {
  std::string text = "Usage: pelnorat [OPTION]\n";
  for (const TOption& o : kOptions) {
    std::string names = std::string("  ") + o.name;
    if (o.value) names += std::string(" ") + o.value;
    if (o.shortName) names += std::string(", ") + o.shortName;
    // Pads the name column to 20 characters so the help texts line up, keeping at least two
    // spaces: "  --room NAME" (13 characters) grows to 20, while a 25-character column becomes 27.
    names.resize(std::max<size_t>(names.size() + 2, 20), ' ');
    text += names + o.help + "\n";
  }
  return text;
}

void ShowHelp(TCommandLine& line, const std::string&) {
  line.run = false;
  line.out = "Pelnorat: a 2-D action game with a room editor.\n\n" + Usage() +
             "\nWithout options the game starts. See pelnorat(6) for the keys, files and folders.\n";
}

// Only an exact long or short name matches; no abbreviation is taken.
const TOption* OptionNamed(std::string_view arg) {
  for (const TOption& o : kOptions)
    if (arg == o.name || (o.shortName && arg == o.shortName)) return &o;
  return nullptr;
}

// An option with its value, from "--room NAME" or "--room=NAME".
struct TGiven {
  const TOption* option = nullptr;
  std::string value;
};

}  // namespace

const char* GameVersion() { return PELNORAT_VERSION; }

TCommandLine ParseCommandLine(int argc, const char* const* argv) {
  // Every argument is checked before any acts, so that a mistyped one is
  // said even after --help.
  std::vector<TGiven> given;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const size_t equals = arg.find('=');
    // With no '=' the substring is the whole argument; "--room=Hall" looks up "--room".
    TGiven g{OptionNamed(arg.substr(0, equals))};
    // An '=' on an option that takes no value, as in "--help=x", is refused like a name not in the
    // table.
    if (!g.option || (equals != std::string_view::npos && !g.option->value))
      return {false, kUsageStatus, "", std::string("pelnorat: unknown option '") + argv[i] + "'\n" + Usage()};
    if (g.option->value) {
      // The text after the first '=' is taken as it stands. Otherwise the next argument is
      // consumed whatever it looks like: "--room --help" sets the room to "--help".
      if (equals != std::string_view::npos) g.value = arg.substr(equals + 1);
      else if (i + 1 < argc) g.value = argv[++i];
      // "--room=" and a --room as the last argument both end here with status 2; by aggregate
      // order the message fills err and out stays empty.
      if (g.value.empty())
        return {false, kUsageStatus, "",
                std::string("pelnorat: ") + g.option->name + " needs " + g.option->value + "\n" + Usage()};
    }
    given.push_back(g);
  }
  TCommandLine line;
  // The loop stops once an apply clears run, so options after --help or --version are not applied.
  for (size_t i = 0; i < given.size() && line.run; ++i) given[i].option->apply(line, given[i].value);
  return line;
}
