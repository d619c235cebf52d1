// SPDX-License-Identifier: GPL-3.0-or-later
// A libFuzzer target; FUZZ_ENTRY names the reader it feeds (fuzz/entries.h).
#include "fuzz/entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FUZZ_ENTRY(data, size);
  return 0;
}
