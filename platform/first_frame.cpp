// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/first_frame.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

int64_t WallClockNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// `marked` is set before the variable is read, so only the first call ever does anything, even
// when no file is named. If the file cannot be opened, nothing is reported.
void MarkFirstFrame() {
  static bool marked = false;
  if (marked) return;
  marked = true;
  const char* path = std::getenv("PELNORAT_FIRST_FRAME");
  if (!path || !*path) return;
  if (std::FILE* file = std::fopen(path, "w")) {
    std::fprintf(file, "%lld\n", static_cast<long long>(WallClockNanoseconds()));
    std::fclose(file);
  }
}
