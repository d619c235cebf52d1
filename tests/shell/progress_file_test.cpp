// SPDX-License-Identifier: GPL-3.0-or-later
// How far the player got in a room list: kept in a file across runs, found
// again in a list that changed or became shorter.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "shell/progress_file.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// A room list as the world keeps it: names 1..count, entry 0 unused.
TRoomNames List(std::initializer_list<const char*> names) {
  TRoomNames files;
  files[0] = "";
  size_t i = 0;
  for (const char* n : names) files[++i] = n;
  return files;
}

TEST(ProgressFile, TheFurthestRoomIsKeptInTheFileAndReadByANewRun) {
  TTempFolder folder("progress-kept");
  const std::string path = (folder.Path() / "progress.txt").string();
  const TRoomNames list = List({"Pirmi žingsniai.MG", "Kritimas žemyn.MG", "Trečias.MG", "Ketvirtas.MG"});
  const std::string key = RoomListKey(list, 4);
  EXPECT_EQ(key, "Pirmi žingsniai.MG");
  EXPECT_EQ(KeepFurthestRoom(path, key, {3, "Trečias.MG"}), "");
  // A room before it does not step the kept one back.
  EXPECT_EQ(KeepFurthestRoom(path, key, {2, "Kritimas žemyn.MG"}), "");
  // What a later run reads, from the file alone.
  const TProgressLoad load = LoadProgress(path);
  EXPECT_EQ(load.problem, "");
  EXPECT_EQ(ContinueRoom(load.progress, list, 4), 3);
  // Another list (another first room) has nothing kept.
  EXPECT_EQ(ContinueRoom(load.progress, List({"Kitas.MG", "Trečias.MG"}), 2), 0);
}

TEST(ProgressFile, AListThatChangedOrBecameShorterGoesOnWhereItCan) {
  TProgress progress;
  progress["A.MG"] = {4, "D.MG"};
  const struct {
    const char* what;
    TRoomNames list;
    uint16_t room;
  } cases[] = {
      {"the same list", List({"A.MG", "B.MG", "C.MG", "D.MG", "E.MG"}), 4},
      {"a room put in before it: found by name", List({"A.MG", "X.MG", "B.MG", "C.MG", "D.MG"}), 5},
      {"rooms taken out before it: found by name", List({"A.MG", "D.MG", "E.MG"}), 2},
      {"shorter, the room gone: its last room", List({"A.MG", "B.MG"}), 2},
      {"shorter to one room", List({"A.MG"}), 1},
      {"the room gone, the list long enough: its number", List({"A.MG", "B.MG", "C.MG", "Y.MG", "Z.MG"}), 4},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ContinueRoom(progress, c.list, uint16_t(c.list.Held() - 1)), c.room) << c.what;
  EXPECT_EQ(ContinueRoom(progress, List({}), 0), 0) << "an empty list";
}

TEST(ProgressFile, ABrokenFileIsReportedAndTheNextKeepWritesItAnew) {
  TTempFolder folder("progress-broken");
  const fs::path path = folder.Path() / "progress.txt";
  for (const std::string& bytes : {std::string("nonsense\n"), std::string("Pelnorat progress 1\nfurthest\tx\tB.MG\tA.MG\n"),
                                  std::string("Pelnorat progress 1\nfurthest\t0\tB.MG\tA.MG\n"),
                                  std::string("Pelnorat progress 1\nfurthest\t2\tB.MG\n")}) {
    std::ofstream(path, std::ios::binary) << bytes;
    const TProgressLoad load = LoadProgress(path.string());
    EXPECT_NE(load.problem.find("sugadintas"), std::string::npos) << bytes;
    EXPECT_TRUE(load.progress.empty()) << bytes;
  }
  EXPECT_EQ(KeepFurthestRoom(path.string(), "A.MG", {2, "B.MG"}), "");
  const TProgressLoad load = LoadProgress(path.string());
  EXPECT_EQ(load.problem, "");
  EXPECT_EQ(load.progress.at("A.MG"), (TFurthestRoom{2, "B.MG"}));
}

TEST(ProgressFile, TheTextReadsBackAndKeepsLithuanianLettersAsSingleBytes) {
  TProgress progress;
  progress["Pirmi žingsniai.MG"] = {30, "Ąžuolas.MG"};
  progress["Kitas.MG"] = {2, "Du.MG"};
  TProgress read;
  const std::string text = ProgressText(progress);
  EXPECT_EQ(ParseProgress(text, read), "");
  EXPECT_EQ(read, progress);
  EXPECT_NE(text.find("\xC0\xFEuolas"), std::string::npos);  // Ą and ž in Windows-1257
}

}  // namespace
