// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: help and version end the program at once, an option it
// does not know ends it with the usage, and none starts the game.
#include <gtest/gtest.h>

#include <vector>

#include "shell/command_line.h"

namespace {

// Puts the program's name in front as the first argument, so each test lists only the options, and
// passes the count and pointers as a real command line would.
TCommandLine Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "pelnorat");
  return ParseCommandLine(int(args.size()), args.data());
}

TEST(CommandLine, NoOptionsStartsTheGame) {
  const TCommandLine line = Parse({});
  EXPECT_TRUE(line.run);
  EXPECT_EQ(line.out, "");
  EXPECT_EQ(line.err, "");
}

TEST(CommandLine, HelpAndVersionPrintAndEndWell) {
  for (const char* arg : {"--help", "-h"}) {
    const TCommandLine line = Parse({arg});
    EXPECT_FALSE(line.run);
    EXPECT_EQ(line.exitStatus, 0);
    EXPECT_NE(line.out.find("Usage: pelnorat"), std::string::npos);
    EXPECT_NE(line.out.find("--version"), std::string::npos);
    EXPECT_EQ(line.err, "");
  }
  const TCommandLine line = Parse({"--version"});
  EXPECT_FALSE(line.run);
  EXPECT_EQ(line.exitStatus, 0);
  EXPECT_EQ(line.out, std::string("pelnorat ") + GameVersion() + "\n");
  // The printed version must be a real one, not "0".
  EXPECT_STRNE(GameVersion(), "0");
}

// Each case's last argument is the one reported as unknown. In {"--version", "--nope"} that is
// "--nope", so a help or version option earlier on the line still gives status two rather than
// ending well.
TEST(CommandLine, AnythingElseGivesTheUsageOnStandardErrorAndStatusTwo) {
  const std::vector<std::vector<const char*>> cases = {
      {"--fly"}, {"-x"}, {"room.MG"}, {"--help=1"}, {""}, {"--version", "--nope"}, {"-h", "--fly"}};
  for (const auto& args : cases) {
    const TCommandLine line = Parse(args);
    const std::string unknown = args.back();
    EXPECT_FALSE(line.run) << unknown;
    EXPECT_EQ(line.exitStatus, 2) << unknown;
    EXPECT_EQ(line.out, "");
    EXPECT_NE(line.err.find("unknown option '" + unknown + "'"), std::string::npos) << line.err;
    EXPECT_NE(line.err.find("Usage: pelnorat"), std::string::npos);
  }
}

// The name keeps its Lithuanian letters unchanged in either form.
TEST(CommandLine, RoomTakesTheNameAfterItOrAfterAnEqualsSign) {
  for (const auto& args : std::vector<std::vector<const char*>>{{"--room", "Trečias"}, {"--room=Trečias"}}) {
    const TCommandLine line = Parse(args);
    EXPECT_TRUE(line.run);
    EXPECT_EQ(line.room, "Trečias");
    EXPECT_EQ(line.err, "");
  }
  // "--room" as the last argument and "--room=" with nothing after the sign both count as a
  // missing name.
  for (const auto& args : std::vector<std::vector<const char*>>{{"--room"}, {"--room="}}) {
    const TCommandLine line = Parse(args);
    EXPECT_FALSE(line.run) << args.back();
    EXPECT_EQ(line.exitStatus, 2);
    EXPECT_NE(line.err.find("--room needs NAME"), std::string::npos) << line.err;
  }
}

TEST(CommandLine, TheRoomToolsTakeARoomAndTheSolverAFileToWrite) {
  const TCommandLine check = Parse({"--check", "Pirmi žingsniai"});
  EXPECT_TRUE(check.run);
  EXPECT_EQ(check.check, "Pirmi žingsniai");
  // The equals form and the separate-argument form can be mixed on one line.
  const TCommandLine solve = Parse({"--solve=rooms/a.MG", "--out", "run.rec"});
  EXPECT_TRUE(solve.run);
  EXPECT_EQ(solve.solve, "rooms/a.MG");
  EXPECT_EQ(solve.outFile, "run.rec");
  // Each of these options given alone, with nothing after it, ends with status two.
  for (const char* option : {"--check", "--solve", "--out"}) {
    const TCommandLine line = Parse({option});
    EXPECT_FALSE(line.run) << option;
    EXPECT_EQ(line.exitStatus, 2) << option;
  }
  // The help text must name each option together with what it takes.
  const TCommandLine help = Parse({"--help"});
  for (const char* option : {"--check ROOM", "--solve ROOM", "--out FILE"})
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
}

}  // namespace
