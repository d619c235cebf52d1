// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up measurement's mark: the first frame writes the wall clock of
// that moment into the file named, and no later frame writes it again.
#include "platform/first_frame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/temp_folder.h"

namespace fs = std::filesystem;

TEST(FirstFrame, OnlyTheFirstFrameWritesItsMoment) {
  TTempFolder folder{"first_frame"};
  const fs::path mark = folder.Path() / "first_frame";
  ASSERT_EQ(setenv("PELNORAT_FIRST_FRAME", mark.c_str(), 1), 0);
  const int64_t before = WallClockNanoseconds();
  MarkFirstFrame();
  const int64_t after = WallClockNanoseconds();
  long long written = 0;
  {
    std::ifstream in(mark);
    ASSERT_TRUE(in >> written) << "no moment written";
  }
  EXPECT_GE(written, before);
  EXPECT_LE(written, after);
  fs::remove(mark);
  MarkFirstFrame();
  EXPECT_FALSE(fs::exists(mark)) << "a later frame wrote the mark again";
  unsetenv("PELNORAT_FIRST_FRAME");
}
