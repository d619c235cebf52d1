// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A look at the compiled pictures: a contact sheet of a picture list written
// as a PNG, every picture on a checkerboard (where its transparent colour
// shows) with its index above it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/picture_list.h"

// Writes 8-bit RGB pixels (RGBA with `channels` 4), row by row, as a PNG
// file. Throws TAssetError.
void WritePng(const std::string& path, int32_t width, int32_t height, const std::vector<uint8_t>& rgb,
              int32_t channels = 3);

// Pictures enlarged `scale` times, in index order, rows at most `maxWidth` wide.
void WriteContactSheet(const TPictureList& list, const std::string& path, int32_t scale, int32_t maxWidth = 1400);
