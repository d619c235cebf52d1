// SPDX-License-Identifier: GPL-3.0-or-later
// Levels one rendering of a music track: cut to the track's own length (its
// ringing tail folded onto its start, so the loop has no seam), brought to one
// loudness, and its peaks held under a ceiling, so that every track sounds
// equally loud and leaves the sound effects room above it.
//
//   musiclevel IN.wav TRACK.mid OUT.wav LOUDNESS_DB CEILING_DB
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/errors.h"
#include "platform/media_player.h"
#include "platform/text_file.h"
#include "tools/audio/pcm.h"

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: musiclevel IN.wav TRACK.mid OUT.wav LOUDNESS_DB CEILING_DB\n");
    return 2;
  }
  try {
    TPcm pcm = ReadWav(argv[1]);
    const int32_t ms = MidiLengthMs(ReadFileBytes(argv[2]), argv[2]);
    const double loudness = std::atof(argv[4]), ceiling = std::atof(argv[5]);
    FoldTail(pcm, size_t((int64_t(ms) * pcm.rate + 500) / 1000));
    // Twice: the limiter takes a little off the loudest passages, which the
    // second pass gives back.
    for (int pass = 0; pass < 2; ++pass) {
      ApplyGain(pcm, loudness - GatedLoudnessDb(pcm));
      LimitPeaks(pcm, ceiling);
    }
    WriteWav(argv[3], pcm);
    std::printf("%s: %d ms, loudness %.2f dBFS, peak %.2f dBFS\n", argv[3], ms, GatedLoudnessDb(pcm),
                PeakDb(pcm));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "musiclevel: %s\n", e.what());
    return 1;
  }
  return 0;
}
