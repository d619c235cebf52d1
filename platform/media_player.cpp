// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media_player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/byte_stream.h"
#include "platform/errors.h"
#include "platform/platform.h"
#include "platform/text_file.h"

namespace {
constexpr uint32_t kDefaultTempo = 500000;  // microseconds per quarter note

struct TTempoChange {
  uint64_t tick;
  uint32_t tempo;
};

// A variable-length number: at most four bytes of seven bits each.
uint32_t ReadVarLen(TByteReader& in, const char* what) {
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i) {
    const uint8_t b = in.U8(what);
    value = (value << 7) | (b & 0x7F);
    if ((b & 0x80) == 0) return value;
  }
  in.Fail(std::string("per ilgas ") + what + " skaičius (daugiau nei keturi baitai)");
}

// The data bytes of a channel message; `have` of them were read already.
void SkipChannelData(TByteReader& in, uint8_t status, int have) {
  const uint8_t kind = status & 0xF0;
  const int count = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
  for (int i = have; i < count; ++i)
    if (in.U8("kanalo pranešimo") >= 0x80) in.Fail("kanalo pranešimo viduryje yra būsenos baitas");
}

// Walks one track's events up to its end-of-track event, collecting its
// tempo changes; returns the tick of that last event.
uint64_t ReadTrack(TByteReader& in, std::vector<TTempoChange>& tempos) {
  uint64_t tick = 0;
  uint8_t running = 0;  // the last channel status, which a data byte repeats
  for (;;) {
    if (in.AtEnd()) in.Fail("takelis be pabaigos įvykio");
    tick += ReadVarLen(in, "įvykio laiko");
    const uint8_t first = in.U8("įvykio");
    if (first < 0x80) {
      if (running == 0) in.Fail("duomenų baitas be būsenos baito prieš jį");
      SkipChannelData(in, running, 1);
    } else if (first < 0xF0) {
      running = first;
      SkipChannelData(in, first, 0);
    } else if (first == 0xFF) {
      const uint8_t type = in.U8("metaįvykio");
      const uint32_t length = ReadVarLen(in, "metaįvykio ilgio");
      const uint8_t* data = in.Take(length, "metaįvykio");
      if (type == 0x2F) return tick;
      if (type == 0x51) {
        if (length != 3) in.Fail("tempo įvykio ilgis netinka (baitų: " + std::to_string(length) + ")");
        const uint32_t tempo = (uint32_t(data[0]) << 16) | (uint32_t(data[1]) << 8) | data[2];
        if (tempo == 0) in.Fail("tempas lygus nuliui");
        tempos.push_back({tick, tempo});
      }
    } else if (first == 0xF0 || first == 0xF7) {
      in.Skip(ReadVarLen(in, "sisteminio pranešimo ilgio"), "sisteminio pranešimo");
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "%02X", first);
      in.Fail(std::string("takelyje netinkamas būsenos baitas ") + hex);
    }
  }
}

// Microseconds per tick numerator and denominator of the time division, for
// a quarter note of `tempo` microseconds (frame-based divisions ignore it).
struct TDivision {
  bool frames = false;
  uint32_t ticksPerQuarter = 0;
  double microsecondsPerTick = 0;  // frame-based only
};

TDivision ReadDivision(TByteReader& in) {
  const uint16_t raw = in.U16Be("antraštės");
  TDivision d;
  if ((raw & 0x8000) == 0) {
    if (raw == 0) in.Fail("laiko padalijimas lygus nuliui");
    d.ticksPerQuarter = raw;
    return d;
  }
  const int framesPerSecond = -int(int8_t(raw >> 8));
  const int ticksPerFrame = raw & 0xFF;
  if ((framesPerSecond != 24 && framesPerSecond != 25 && framesPerSecond != 29 && framesPerSecond != 30) ||
      ticksPerFrame == 0)
    in.Fail("nežinomas kadrų laiko padalijimas");
  const double fps = framesPerSecond == 29 ? 30000.0 / 1001.0 : framesPerSecond;
  d.frames = true;
  d.microsecondsPerTick = 1e6 / (fps * ticksPerFrame);
  return d;
}

// The time of `end` ticks in microseconds, through the tempo changes of all
// tracks (a change applies to every track from its tick on).
double TicksToMicroseconds(uint64_t end, const TDivision& d, std::vector<TTempoChange>& tempos) {
  if (d.frames) return double(end) * d.microsecondsPerTick;
  std::stable_sort(tempos.begin(), tempos.end(),
                   [](const TTempoChange& a, const TTempoChange& b) { return a.tick < b.tick; });
  double micro = 0;
  uint64_t at = 0;
  uint32_t tempo = kDefaultTempo;
  for (const TTempoChange& change : tempos) {
    if (change.tick >= end) break;
    micro += double(change.tick - at) * tempo / d.ticksPerQuarter;
    at = change.tick;
    tempo = change.tempo;
  }
  return micro + double(end - at) * tempo / d.ticksPerQuarter;
}
}  // namespace

int32_t MidiLengthMs(const std::vector<uint8_t>& bytes, const std::string& name) {
  TByteReader in(bytes, name);
  if (!in.Tag("MThd", 4)) in.Fail("nėra MIDI antraštės");
  const uint32_t headerLength = in.U32Be("antraštės");
  if (headerLength < 6) in.Fail("antraštė per trumpa (baitų: " + std::to_string(headerLength) + ")");
  const uint16_t format = in.U16Be("antraštės");
  const uint16_t trackCount = in.U16Be("antraštės");
  const TDivision division = ReadDivision(in);
  in.Skip(headerLength - 6, "antraštės");
  if (format > 1) in.Fail("nežinomas MIDI formatas " + std::to_string(format));
  if (trackCount == 0 || (format == 0 && trackCount != 1))
    in.Fail(std::to_string(format) + " formato faile netinkamas takelių skaičius: " + std::to_string(trackCount));

  std::vector<TTempoChange> tempos;
  uint64_t end = 0;
  for (uint32_t found = 0; found < trackCount;) {
    const bool isTrack = in.Tag("MTrk", 4);
    if (!isTrack) in.Skip(4, "bloko");  // chunks of other kinds are passed over
    const uint32_t length = in.U32Be("bloko");
    const uint8_t* data = in.Take(length, "bloko");
    if (!isTrack) continue;
    TByteReader track(data, length, name);
    end = std::max(end, ReadTrack(track, tempos));
    ++found;
  }
  const double ms = std::floor(TicksToMicroseconds(end, division, tempos) / 1000.0 + 0.5);
  if (ms > double(std::numeric_limits<int32_t>::max())) in.Fail("takelis per ilgas grotuvui");
  return int32_t(ms);
}

// ---- the player ----------------------------------------------------------------

void TMediaPlayer::Open() {
  if (open_) {
    Stop();
    open_ = false;
  }
  length_ = 0;
  position_ = 0;
  playing_ = false;
  rounding_ = false;
  const int32_t length = MidiLengthMs(ReadFileBytes(FileName), FileName);
  Platform->MusicOpen(FileName);
  length_ = length;
  open_ = true;
}

void TMediaPlayer::Play() {
  if (!open_ || playing_ || position_ >= length_) return;
  // The synthesiser starts a track only at its beginning.
  position_ = 0;
  playing_ = true;
  if (rounding_) {
    // Rewound the moment it ended: the track's next round begins where the
    // last one ended, whole rounds after it started, if the back end went
    // straight on into it.
    rounding_ = false;
    const uint32_t elapsed = Platform->Milliseconds() - startedAt_;
    const uint32_t rounds = length_ > 0 ? elapsed / uint32_t(length_) : 0;
    if (Platform->MusicRepeat()) {
      startedAt_ += rounds * uint32_t(length_);
      return;
    }
  } else {
    Platform->MusicPlay();
  }
  startedAt_ = Platform->Milliseconds();
}

void TMediaPlayer::Stop() {
  if (rounding_) {
    rounding_ = false;
    Platform->MusicStop();
    return;
  }
  if (!playing_) return;
  position_ = Position();
  playing_ = false;
  Platform->MusicStop();
}

void TMediaPlayer::Rewind() {
  if (open_ && playing_ && Position() >= length_) {
    // A track that has played to its end is not stopped on its way back to
    // the start, so that a back end that repeats it by itself goes on
    // without a gap when it is played again at once.
    playing_ = false;
    position_ = 0;
    rounding_ = true;
    return;
  }
  Seek(0);
}

void TMediaPlayer::Seek(int32_t ms) {
  if (!open_) return;
  Stop();
  position_ = std::clamp(ms, 0, length_);
}

int32_t TMediaPlayer::Position() const {
  if (!playing_) return position_;
  const uint32_t elapsed = Platform->Milliseconds() - startedAt_;
  return elapsed >= uint32_t(length_) ? length_ : int32_t(elapsed);
}
