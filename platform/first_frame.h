// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The moment the first title frame was shown, for the start-up measurement:
// when PELNORAT_FIRST_FRAME names a file, the first call writes the wall clock
// into it (nanoseconds since 1970, one line) and later calls do nothing.
// Without the variable nothing is written.
#include <cstdint>

void MarkFirstFrame();
// The wall clock the mark writes, in nanoseconds since 1970.
int64_t WallClockNanoseconds();
