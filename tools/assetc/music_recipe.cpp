// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetc/music_recipe.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

#include "tools/assetc/source_text.h"

namespace {

// A whole note is 4 * 480 = 1920 ticks. The same value is written as the file's division in the
// header.
constexpr int32_t kTicksPerQuarter = 480;

struct TEventAt {
  int32_t tick;
  // Note-offs use 0 and note-ons 1, so a note that ends where the next one starts is turned off
  // before the new one sounds. Track setup uses -5..-3 so it comes before tick-0 notes, and the
  // end of track uses 9.
  int32_t order;  // note-offs before note-ons at the same tick
  std::vector<uint8_t> bytes;
};

struct TPiece {
  int32_t tempo = 120, beats = 4, unit = 4, bars = 0;
  // The bar is beats units of a whole note divided by unit: 4/4 gives 4*1920/4 = 1920 ticks, 6/8
  // gives 1440, and 3/2 gives 2880.
  int32_t BarTicks() const { return beats * kTicksPerQuarter * 4 / unit; }
  // Maps a phrase name to its body lines. Each line keeps its TLine so that errors inside a played
  // phrase point at the phrase's own line.
  std::map<std::string, std::vector<std::pair<TLine, std::vector<std::string>>>> phrases;
};

const std::map<std::string, int32_t>& Drums() {
  static const std::map<std::string, int32_t> drums = {
      {"kick", 36}, {"rim", 37}, {"snare", 38}, {"clap", 39}, {"hat", 42}, {"phat", 44}, {"ohat", 46},
      {"tom1", 50}, {"tom2", 47}, {"tom3", 43}, {"crash", 49}, {"ride", 51}, {"bell", 53},
      {"tamb", 54}, {"cowbell", 56}, {"shaker", 70}, {"wood", 76}, {"triangle", 81}};
  return drums;
}

int32_t Pitch(const TLine& line, const std::string& name) {
  auto drum = Drums().find(name);
  if (drum != Drums().end()) return drum->second;
  // Semitones above C for the letters A to G, indexed by letter minus 'A'.
  static const int32_t steps[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') line.Fail("'" + name + "' is not a note (C4, F#3, Bb2) or drum");
  int32_t pitch = steps[name[0] - 'A'];
  size_t i = 1;
  // A sharp raises the pitch by one semitone and a flat lowers it by one. For example, F#3 gives
  // 5+1 = 6, and then 6 + (3+1)*12 = 54; C4 gives 60.
  if (name[i] == '#') ++pitch, ++i;
  else if (name[i] == 'b') --pitch, ++i;
  char* end = nullptr;
  long octave = std::strtol(name.c_str() + i, &end, 10);
  // For "C#", strtol reads nothing and leaves end at the terminator, so the check i >= size is
  // what rejects a name without an octave.
  if (i >= name.size() || *end != '\0' || octave < -1 || octave > 9) line.Fail("'" + name + "' has no octave -1..9");
  pitch += int32_t(octave + 1) * 12;
  if (pitch < 0 || pitch > 127) line.Fail("'" + name + "' is outside the MIDI range");
  return pitch;
}

// Adds up the '+'-joined lengths. For example, "2+8" is 960+240 = 1200, "8." is 240*3/2 = 360, and
// "8t" is 240*2/3 = 160.
int32_t Duration(const TLine& line, const std::string& text) {
  int32_t total = 0;
  size_t start = 0;
  // The loop runs while start <= size, so a trailing '+' produces an empty part, which is then
  // rejected.
  while (start <= text.size()) {
    size_t plus = text.find('+', start);
    std::string part = text.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
    char* end = nullptr;
    long unit = std::strtol(part.c_str(), &end, 10);
    if (part.empty() || (unit != 1 && unit != 2 && unit != 4 && unit != 8 && unit != 16 && unit != 32))
      line.Fail("'" + text + "' is not a length (1, 2, 4, 8, 16 or 32, with . or t)");
    int32_t ticks = kTicksPerQuarter * 4 / int32_t(unit);
    std::string mark = end;
    if (mark == ".") ticks = ticks * 3 / 2;
    else if (mark == "t") ticks = ticks * 2 / 3;
    else if (!mark.empty()) line.Fail("'" + text + "': after a length only . or t may follow");
    total += ticks;
    if (plus == std::string::npos) break;
    start = plus + 1;
  }
  return total;
}

// Writes a MIDI variable-length number: 7 bits per byte, most significant byte first, with the
// high bit set on every byte but the last. For example, 200 becomes 0x81 0x48. Five bytes are
// enough to hold 32 bits.
void PutVarLen(std::vector<uint8_t>& out, uint32_t v) {
  uint8_t bytes[5];
  int n = 0;
  bytes[n++] = uint8_t(v & 0x7F);
  while (v >>= 7) bytes[n++] = uint8_t(0x80 | (v & 0x7F));
  while (n) out.push_back(bytes[--n]);
}

// Writes the low `bytes` bytes of v, most significant first.
void PutBig(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(uint8_t(v >> (8 * i)));
}

// Builds a meta event: 0xFF, the type, the length as a variable-length number, and the data.
std::vector<uint8_t> Meta(uint8_t type, const std::vector<uint8_t>& data) {
  std::vector<uint8_t> bytes{0xFF, type};
  PutVarLen(bytes, uint32_t(data.size()));
  bytes.insert(bytes.end(), data.begin(), data.end());
  return bytes;
}

// Takes the events by value because it sorts them and appends to them. The stable sort keeps the
// insertion order among equal keys, so volume, pan and reverb stay in that order. A note-off never
// falls after its note's end, because the gate is at most 100, so no delta is negative.
std::vector<uint8_t> TrackChunk(std::vector<TEventAt> events, int32_t endTick) {
  std::stable_sort(events.begin(), events.end(), [](const TEventAt& a, const TEventAt& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  events.push_back({endTick, 9, Meta(0x2F, {})});
  std::vector<uint8_t> body;
  int32_t now = 0;
  for (const TEventAt& e : events) {
    PutVarLen(body, uint32_t(e.tick - now));
    now = e.tick;
    body.insert(body.end(), e.bytes.begin(), e.bytes.end());
  }
  // The chunk is "MTrk", a 4-byte big-endian body length, then the body.
  std::vector<uint8_t> chunk{'M', 'T', 'r', 'k'};
  PutBig(chunk, uint32_t(body.size()), 4);
  chunk.insert(chunk.end(), body.begin(), body.end());
  return chunk;
}

// Plays the words of one line of a track (or of a phrase) from tick `now`.
struct TTrackWriter {
  TTrackWriter(const TPiece& p, int32_t c, int32_t g) : piece(p), channel(c), gate(g) {}
  const TPiece& piece;
  // gate is the percentage of each note's length that sounds.
  int32_t channel, gate;
  // now only moves through notes and rests. velocity carries across lines and into and out of
  // phrases, since a phrase plays on the same writer.
  int32_t now = 0, velocity = 90;
  std::vector<TEventAt> events;

  void Words(const TLine& line, const std::vector<std::string>& words, size_t first, int32_t shift, bool inPhrase);
  void Note(const TLine& line, const std::string& word, int32_t shift);
};

void TTrackWriter::Note(const TLine& line, const std::string& word, int32_t shift) {
  size_t colon = word.find(':');
  if (colon == std::string::npos) line.Fail("'" + word + "' has no length (write it as C4:4)");
  int32_t length = Duration(line, word.substr(colon + 1));
  std::string pitches = word.substr(0, colon);
  if (pitches != "r") {
    // A quarter note at gate 92 sounds for 480*92/100 = 441 ticks. The minimum of 1 keeps the
    // note-off after its note-on.
    int32_t held = std::max(1, length * gate / 100);
    size_t start = 0;
    for (;;) {
      size_t plus = pitches.find('+', start);
      std::string name = pitches.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
      // Drum names are not transposed; note names are moved by the shift in force.
      int32_t pitch = Pitch(line, name) + (Drums().count(name) ? 0 : shift);
      if (pitch < 0 || pitch > 127) line.Fail("'" + name + "' shifted leaves the MIDI range");
      uint8_t ch = uint8_t(channel);
      // Every pitch of a chord starts at the same tick, and time moves once after the chord, by
      // the note's length.
      events.push_back({now, 1, {uint8_t(0x90 | ch), uint8_t(pitch), uint8_t(velocity)}});
      events.push_back({now + held, 0, {uint8_t(0x80 | ch), uint8_t(pitch), 0}});
      if (plus == std::string::npos) break;
      start = plus + 1;
    }
  }
  // A rest adds no events and only moves time on.
  now += length;
}

void TTrackWriter::Words(const TLine& line, const std::vector<std::string>& words, size_t first, int32_t shift,
                         bool inPhrase) {
  for (size_t i = first; i < words.size(); ++i) {
    const std::string& w = words[i];
    if (w == "|") {
      // A bar line emits nothing. For example, in 4/4 at now = 2160 the error reports bar 2, 240
      // ticks into it.
      if (now % piece.BarTicks() != 0)
        line.Fail("bar line in the middle of bar " + std::to_string(now / piece.BarTicks() + 1) + " (" +
                  std::to_string(now % piece.BarTicks()) + " ticks into it, a bar is " +
                  std::to_string(piece.BarTicks()) + ")");
    } else if (w[0] == 'v' && w.size() > 1 && std::isdigit(static_cast<unsigned char>(w[1]))) {
      char* end = nullptr;
      long v = std::strtol(w.c_str() + 1, &end, 10);
      if (*end != '\0' || v < 1 || v > 127) line.Fail("loudness '" + w + "' is not one of v1..v127");
      velocity = int32_t(v);
    } else if (w == "play") {
      // Phrases nest only one level deep, so playing a phrase cannot recurse.
      if (inPhrase) line.Fail("a phrase cannot play another phrase");
      if (i + 1 >= words.size()) line.Fail("play needs a phrase name");
      auto phrase = piece.phrases.find(words[++i]);
      if (phrase == piece.phrases.end()) line.Fail("unknown phrase '" + words[i] + "'");
      int32_t times = 1, by = 0;
      // "x" and "shift" may come in any order and may repeat; the last value of each wins.
      while (i + 1 < words.size() && (words[i + 1] == "x" || words[i + 1] == "shift")) {
        if (i + 2 >= words.size()) line.Fail("'" + words[i + 1] + "' needs a number");
        char* end = nullptr;
        int32_t n = int32_t(std::strtol(words[i + 2].c_str(), &end, 10));
        if (words[i + 2].empty() || *end != '\0') line.Fail("'" + words[i + 2] + "' is not a whole number");
        if (words[i + 1] == "x") times = n;
        else by = n;
        i += 2;
      }
      if (times < 1 || times > 64) line.Fail("a phrase is played 1..64 times");
      // The phrase's shift is added to the shift already in force, and the phrase is played with
      // inPhrase set.
      for (int32_t t = 0; t < times; ++t)
        for (const auto& [phraseLine, phraseWords] : phrase->second) Words(phraseLine, phraseWords, 0, shift + by, true);
    } else {
      Note(line, w, shift);
    }
  }
}

// Called only for tempo, meter and bars lines, so the last branch handles bars. A repeated setting
// replaces the earlier one.
void ReadHeaderLine(TPiece& piece, const TLine& line) {
  if (line.Is(0, "tempo")) {
    line.Expect(2, "tempo QUARTERS_PER_MINUTE");
    piece.tempo = line.Int(1, 20, 300);
  } else if (line.Is(0, "meter")) {
    line.Expect(3, "meter BEATS UNIT");
    piece.beats = line.Int(1, 1, 16);
    piece.unit = line.Int(2, 1, 16);
    // Only 2, 4 and 8 are allowed, because the time signature event stores the unit as a power of
    // two.
    if (piece.unit != 2 && piece.unit != 4 && piece.unit != 8) line.Fail("the beat unit is 2, 4 or 8");
  } else {
    line.Expect(2, "bars N");
    piece.bars = line.Int(1, 1, 1000);
  }
}

}  // namespace

// Each track is finished as soon as its "end" is read. Its bar and length checks therefore use the
// tempo, meter and bars read so far, and a phrase must be defined before a track plays it.
std::vector<uint8_t> CompileMusic(const std::string& path) {
  TSourceFile file(path);
  TPiece piece;
  std::vector<std::vector<uint8_t>> chunks;
  while (!file.AtEnd()) {
    TLine line = file.Next();
    if (line.Is(0, "tempo") || line.Is(0, "meter") || line.Is(0, "bars")) {
      if (!chunks.empty()) line.Fail("tempo, meter and bars come before the first track");
      ReadHeaderLine(piece, line);
    } else if (line.Is(0, "define")) {
      line.Expect(2, "define NAME");
      // operator[] creates the entry on first use. A second definition of the same name finds the
      // entry already filled.
      auto& phrase = piece.phrases[line.Word(1)];
      if (!phrase.empty()) line.Fail("phrase '" + line.Word(1) + "' is defined twice");
      for (;;) {
        file.NotAtEnd("the end of the phrase");
        TLine body = file.Next();
        if (body.Is(0, "end")) break;
        std::vector<std::string> words;
        for (size_t i = 0; i < body.Count(); ++i) words.push_back(body.Word(i));
        phrase.push_back({body, words});
      }
    } else if (line.Is(0, "track")) {
      if (piece.bars == 0) line.Fail("say how many bars the piece has ('bars N') before the first track");
      line.AtLeast(6, "track \"Name\" channel C program P [volume V] [pan P] [reverb R] [gate G]");
      TOptions o(line, 2);
      // Channel and program default to -1, so a track that omits either fails the range check
      // below.
      int32_t channel = o.Int("channel", -1), program = o.Int("program", -1);
      int32_t volume = o.Int("volume", 100), pan = o.Int("pan", 64), reverb = o.Int("reverb", 40);
      int32_t gate = o.Int("gate", 92);
      o.Done();
      if (channel < 0 || channel > 15 || program < 0 || program > 127) line.Fail("channel is 0..15 and program 0..127");
      if (volume < 0 || volume > 127 || pan < 0 || pan > 127 || reverb < 0 || reverb > 127 || gate < 10 || gate > 100)
        line.Fail("volume, pan and reverb are 0..127 and gate 10..100");
      TTrackWriter writer(piece, channel, gate);
      std::string name = line.Word(1);
      // The setup events sit at tick 0 in this order: track name, program change, then controllers
      // 7 (volume), 10 (pan) and 91 (reverb).
      writer.events.push_back({0, -5, Meta(0x03, std::vector<uint8_t>(name.begin(), name.end()))});
      uint8_t ch = uint8_t(channel);
      writer.events.push_back({0, -4, {uint8_t(0xC0 | ch), uint8_t(program)}});
      writer.events.push_back({0, -3, {uint8_t(0xB0 | ch), 7, uint8_t(volume)}});
      writer.events.push_back({0, -3, {uint8_t(0xB0 | ch), 10, uint8_t(pan)}});
      writer.events.push_back({0, -3, {uint8_t(0xB0 | ch), 91, uint8_t(reverb)}});
      for (;;) {
        file.NotAtEnd("the end of the track");
        TLine body = file.Next();
        if (body.Is(0, "end")) break;
        std::vector<std::string> words;
        for (size_t i = 0; i < body.Count(); ++i) words.push_back(body.Word(i));
        writer.Words(body, words, 0, 0, false);
      }
      int32_t total = piece.bars * piece.BarTicks();
      // Every track must end exactly on the last bar line, so all tracks stop together.
      if (writer.now != total)
        line.Fail("track \"" + name + "\" fills " + std::to_string(writer.now / piece.BarTicks()) + " bars and " +
                  std::to_string(writer.now % piece.BarTicks()) + " ticks; the piece has " + std::to_string(piece.bars) +
                  " bars");
      chunks.push_back(TrackChunk(writer.events, total));
    } else {
      line.Fail("unknown block '" + line.Word(0) + "'");
    }
  }
  if (chunks.empty()) throw TAssetError(path + ": the piece has no track");

  int32_t total = piece.bars * piece.BarTicks();
  // The tempo is stored in microseconds per quarter, as 3 big-endian bytes; 120 gives 500000.
  uint32_t microsPerQuarter = uint32_t(60000000 / piece.tempo);
  std::vector<TEventAt> head;
  head.push_back({0, 0, Meta(0x51, {uint8_t(microsPerQuarter >> 16), uint8_t(microsPerQuarter >> 8), uint8_t(microsPerQuarter)})});
  // The unit is written as a power of two, then 24 MIDI clocks per click and 8 thirty-second notes
  // per quarter.
  int32_t unitPower = piece.unit == 2 ? 1 : piece.unit == 4 ? 2 : 3;
  head.push_back({0, 0, Meta(0x58, {uint8_t(piece.beats), uint8_t(unitPower), 24, 8})});

  // The header is "MThd", length 6, format 1, then the track count, which counts the tempo track,
  // and the division of 480.
  std::vector<uint8_t> out{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
  PutBig(out, uint32_t(chunks.size() + 1), 2);
  PutBig(out, kTicksPerQuarter, 2);
  // The tempo track also ends at the total length, so it lasts as long as the note tracks.
  std::vector<uint8_t> tempoTrack = TrackChunk(head, total);
  out.insert(out.end(), tempoTrack.begin(), tempoTrack.end());
  for (const auto& chunk : chunks) out.insert(out.end(), chunk.begin(), chunk.end());
  return out;
}
