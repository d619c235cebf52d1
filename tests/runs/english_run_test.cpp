// SPDX-License-Identifier: GPL-3.0-or-later
// A run in English plays exactly as the same run in the game's own words:
// only what the game says differs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "platform/messages.h"
#include "support/scripted_run.h"

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The summaries with the dialogs' words left out.
std::string WithoutWords(const std::string& summaries) {
  return std::regex_replace(summaries, std::regex("(  dialog \\w+) \".*\""), "$1");
}

}  // namespace

TEST(EnglishRun, PlaysAsTheRunInLithuanianAndSaysItInEnglish) {
  const fs::path folder = fs::path(PELNORAT_SOURCE_DIR) / "tests/runs/english_quit_question_and_room";
  const std::string script = ReadText(folder / "script");
  ASSERT_NE(script.find("lang en\n"), std::string::npos);
  std::string lithuanian = script;
  lithuanian.replace(lithuanian.find("lang en\n"), 8, "");

  const std::string inEnglish = RunScript(script, folder.string());
  const std::string inLithuanian = RunScript(lithuanian, folder.string());
  EXPECT_NE(inEnglish.find("dialog Warning \"Do you really want to quit?\""), std::string::npos) << inEnglish;
  EXPECT_NE(inLithuanian.find("dialog Warning \"Ar tikrai išeinate?\""), std::string::npos) << inLithuanian;
  EXPECT_EQ(WithoutWords(inEnglish), WithoutWords(inLithuanian));
  // The run leaves the game speaking its own words.
  EXPECT_FALSE(CatalogueInUse());
  EXPECT_EQ(Tr("Ar tikrai išeinate?"), "Ar tikrai išeinate?");
}

TEST(EnglishRun, ALanguageWithNoCatalogueIsRefused) {
  EXPECT_THROW(RunScript("lang xx\n1 show\n", (fs::path(PELNORAT_SOURCE_DIR) / "tests/runs/english_quit_question_and_room").string()),
               std::runtime_error);
  EXPECT_FALSE(CatalogueInUse());
}
