#pragma once
// Sound sources: each sound effect is a few synthesised voices mixed together.
//
//   sounds 8                    how many the list must hold
//   rate 22050                  samples per second of every sound
//   sound 0 "soft blip"         then voice lines, then end
//   voice WAVE FREQ [to F] [start MS] [length MS] [volume V] [attack MS]
//         [decay MS] [release MS] [duty D] [lowpass HZ] [vibrato HZ]
//         [depth SEMITONES] [seed N]
//
// WAVE is sine, square, triangle, saw or noise. The pitch glides from FREQ to
// `to` along the voice; for noise FREQ is how often a new random value is
// drawn, so a low FREQ gives a dull rumble. `decay` is the time in which the
// voice falls to a third of its level; `release` fades its last milliseconds.
#include <string>

#include "platform/sound_list.h"

// Throws TAssetError with file and line for a bad source, and when a sound's
// mix would clip.
TSoundList CompileSounds(const std::string& path);
