// SPDX-License-Identifier: GPL-3.0-or-later
// The room tools of the command line on room files given by their paths.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>

#include "rooms/room_file.h"
#include "shell/room_tools.h"
#include "support/room_picture.h"
#include "support/small_rooms.h"
#include "support/temp_folder.h"

namespace {

// Builds a world from the picture rows and writes its room file text in binary mode, so line
// endings reach the file unchanged. The unnamed ofstream is destroyed at the end of this full
// expression, which flushes and closes it, so the file is complete before the path is returned.
std::string WriteRoom(const TTempFolder& folder, const char* name, const std::vector<std::string>& rows) {
  auto w = PictureWorld(rows);
  const std::string path = (folder.Path() / name).string();
  std::ofstream(path, std::ios::binary) << RoomFileText(*w);
  return path;
}

// What a tool printed on a stream, read back from a temporary file.
std::string Printed(std::FILE* f) {
  // The tool leaves the stream's position after what it wrote, so without the rewind fgetc would
  // hit EOF at once and every text would read as empty.
  std::rewind(f);
  std::string text;
  // ch is an int, so EOF stays apart from a byte such as 0xFF.
  for (int ch; (ch = std::fgetc(f)) != EOF;) text += char(ch);
  return text;
}

// Each case writes its room, runs the check on fresh temporary streams, and expects the case's
// status, a printed text containing the case's phrase, and an empty error stream.
TEST(RoomTools, TheCheckSaysItsAnswerInOneLineAndEndsWithItsStatus) {
  TTempFolder folder("room-check");
  struct TCase {
    const char* file;
    const std::vector<std::string>* rows;
    int status;
    const char* said;
  } cases[] = {
      {"fine.MG", &small_rooms::kWinnable, kRoomWinnable, "winnable: every mug"},
      {"pits.MG", &small_rooms::kMugsInTwoPits, kRoomNotWinnable, "not winnable: the mug at column 3, row 10"},
      {"air.MG", &small_rooms::kMidAirStart, kRoomNotWinnable, "mid-air at column 4, row 4"},
  };
  for (const TCase& c : cases) {
    const std::string path = WriteRoom(folder, c.file, *c.rows);
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    EXPECT_EQ(RunRoomCheck(path, out, err), c.status) << c.file;
    const std::string said = Printed(out);
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    // Exactly one newline means one finished line. A text without a trailing newline would count
    // zero here.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(Printed(err), "");
    std::fclose(out);
    std::fclose(err);
  }
}

TEST(RoomTools, ABadRoomFileEndsTheCheckWithStatusTwo) {
  TTempFolder folder("room-check-bad");
  const std::string path = (folder.Path() / "bad.MG").string();
  // Writes bytes that the room parser rejects, so the check must print nothing on out and
  // something on err.
  std::ofstream(path, std::ios::binary) << "[kambario dydis]\r\nxx10\r\n";
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  EXPECT_EQ(RunRoomCheck(path, out, err), kRoomBadFile);
  EXPECT_EQ(Printed(out), "");
  EXPECT_NE(Printed(err), "");
  std::fclose(out);
  std::fclose(err);
  // A path that names no file gives the same status. The real standard streams are passed because
  // nothing printed here is read back.
  EXPECT_EQ(RunRoomCheck((folder.Path() / "missing.MG").string(), stdout, stderr), kRoomBadFile);
}

}  // namespace
