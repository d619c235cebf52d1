// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/audio/ogg.h"

#include <vorbis/vorbisfile.h>

#include <stdexcept>

// Decodes through libvorbisfile, up to 4096 frames per ov_read_float call, until it returns 0. A
// negative return is a decode error and releases the file before throwing.
TPcm ReadOgg(const std::string& path) {
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) throw std::runtime_error(path + ": not an Ogg Vorbis file");
  const vorbis_info* info = ov_info(&file, -1);
  TPcm pcm;
  pcm.rate = uint32_t(info->rate);
  pcm.channels = uint16_t(info->channels);
  for (;;) {
    float** channels = nullptr;
    int section = 0;
    const long frames = ov_read_float(&file, &channels, 4096, &section);
    if (frames < 0) {
      ov_clear(&file);
      throw std::runtime_error(path + ": damaged Ogg Vorbis data");
    }
    if (frames == 0) break;
    for (long f = 0; f < frames; ++f)
      for (int c = 0; c < pcm.channels; ++c) pcm.samples.push_back(channels[c][f]);
  }
  ov_clear(&file);
  return pcm;
}
