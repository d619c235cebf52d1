// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The packed form of a picture's pixels, as the browser's picture lists keep
// them (docs/formats.md): runs of pixels written out, each followed by a copy
// of pixels already unpacked (the row above, the pixel before, a repeat seen
// earlier). Backdrops of smooth colour pack to a small part of their size.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/byte_stream.h"
#include "platform/surface.h"

// The packed bytes of n pixels laid out in rows of the given width. Never
// more than MaxPackedSize(n) bytes.
std::vector<uint8_t> PackPixels(const TColor16* pixels, size_t n, int32_t width);

// The most bytes n packed pixels may take (all written out as one run).
constexpr size_t MaxPackedSize(size_t n) { return 2 * n + 8; }

// Unpacks exactly n pixels from the size bytes at `packed` into `out`. Bytes
// that do not unpack to exactly n pixels (cut short, a copy reaching before
// the first pixel or past the last, bytes left over) are refused through
// `file`'s Fail, naming the file they came from; `out` is then partly written.
void UnpackPixels(const uint8_t* packed, size_t size, TColor16* out, size_t n, const TByteReader& file);
