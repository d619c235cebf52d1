// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decodes a whole Ogg Vorbis file, to check what the build rendered.
#include <string>

#include "tools/audio/pcm.h"

// Throws std::runtime_error naming the file when it is no Ogg Vorbis file.
TPcm ReadOgg(const std::string& path);
