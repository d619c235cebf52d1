// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound sources: each sound effect is a few synthesised voices mixed together.
//
//   sounds 8                    how many the list must hold
//   rate 22050                  samples per second of every sound
//   sound 0 "soft blip" name Blip
//                               then voice lines, then end; the name is the
//                               sound's in the generated header
//   voice WAVE FREQ [to F] [start MS] [length MS] [volume V] [attack MS]
//         [decay MS] [release MS] [duty D] [lowpass HZ] [vibrato HZ]
//         [depth SEMITONES] [seed N]
//
// WAVE is sine, square, triangle, saw or noise. The pitch glides from FREQ to
// `to` along the voice; for noise FREQ is how often a new random value is
// drawn, so a low FREQ gives a dull rumble. `decay` is the time in which the
// voice falls to a third of its level; `release` fades its last milliseconds.
#include <string>
#include <vector>

#include "platform/sound_list.h"

// Throws TAssetError with file and line for a bad source, and when a sound's
// mix would clip. `names` receives the sounds' names in index order.
TSoundList CompileSounds(const std::string& path, std::vector<std::string>& names);
