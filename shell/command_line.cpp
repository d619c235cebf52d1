#include "shell/command_line.h"

#include <algorithm>
#include <string_view>

namespace {

#ifndef PELNORAT_VERSION
#define PELNORAT_VERSION "0"
#endif

// A command line that cannot be used, as the usual tools end on it.
constexpr int kUsageStatus = 2;

struct TOption {
  const char* name;
  const char* shortName;  // nullptr when there is none
  const char* help;
  void (*apply)(TCommandLine& line);
};

void ShowHelp(TCommandLine& line);

void ShowVersion(TCommandLine& line) {
  line.run = false;
  line.out = std::string("pelnorat ") + PELNORAT_VERSION + "\n";
}

constexpr TOption kOptions[] = {
    {"--help", "-h", "show this help and end", ShowHelp},
    {"--version", nullptr, "show the version and end", ShowVersion},
};

std::string Usage() {
  std::string text = "Usage: pelnorat [OPTION]\n";
  for (const TOption& o : kOptions) {
    std::string names = std::string("  ") + o.name;
    if (o.shortName) names += std::string(", ") + o.shortName;
    names.resize(std::max<size_t>(names.size() + 2, 20), ' ');
    text += names + o.help + "\n";
  }
  return text;
}

void ShowHelp(TCommandLine& line) {
  line.run = false;
  line.out = "Pelnorat: a 2-D action game with a room editor.\n\n" + Usage() +
             "\nWithout options the game starts. See pelnorat(6) for the keys, files and folders.\n";
}

const TOption* OptionNamed(std::string_view arg) {
  for (const TOption& o : kOptions)
    if (arg == o.name || (o.shortName && arg == o.shortName)) return &o;
  return nullptr;
}

}  // namespace

const char* GameVersion() { return PELNORAT_VERSION; }

TCommandLine ParseCommandLine(int argc, const char* const* argv) {
  // Every argument is checked before any acts, so that a mistyped one is
  // said even after --help.
  for (int i = 1; i < argc; ++i)
    if (!OptionNamed(argv[i]))
      return {false, kUsageStatus, "", std::string("pelnorat: unknown option '") + argv[i] + "'\n" + Usage()};
  TCommandLine line;
  for (int i = 1; i < argc && line.run; ++i) OptionNamed(argv[i])->apply(line);
  return line;
}
