// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One entry per reader of outside data. The fuzz targets feed them random
// bytes; the regression tests feed them every input a fuzzer ever broke them
// with. Each returns normally for any input: a file the game refuses raises
// one of its own errors, which is caught here; anything else (a crash, a
// hang, a sanitizer report, a broken promise checked below) is a fault.
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

void RoomFile(const uint8_t* data, size_t size);
void RoomList(const uint8_t* data, size_t size);
void PictureList(const uint8_t* data, size_t size);
void SoundList(const uint8_t* data, size_t size);
void TextFile(const uint8_t* data, size_t size);
void Midi(const uint8_t* data, size_t size);

// The entry of a target by its name ("room_file", "room_list", ...), or null.
using TEntry = void (*)(const uint8_t*, size_t);
TEntry EntryByName(const std::string& name);

}  // namespace fuzz
