// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Music sources: note lists written out as Standard MIDI Files (format 1, one
// track per instrument after a track of tempo and metre).
//
//   tempo 120                    quarter notes per minute
//   meter 4 4
//   bars 16                      every track fills exactly this many bars
//   define NAME ... end          a phrase that tracks can play
//   track "Name" channel C program P [volume V] [pan P] [reverb R] [gate G]
//     ... notes ... end
//
// Notes: C4:4 (middle C, a quarter), F#3:8. (dotted eighth), Bb2:2+8 (tied
// half and eighth), E4:8t (triplet eighth), C4+E4+G4:2 (a chord), r:4 (rest),
// kick:8 and the other drum names on channel 9. v100 sets the loudness of
// the notes after it; | checks that a bar ends there; play NAME [x N]
// [shift SEMITONES] plays a defined phrase. The tracks end together on the
// last bar line, so the piece loops without a gap or a stumble.
#include <cstdint>
#include <string>
#include <vector>

// Throws TAssetError with file and line for a bad source or a track that does
// not fill the bars.
std::vector<uint8_t> CompileMusic(const std::string& path);
